#!/usr/bin/env bash
# Takes the user guide's pictures from the real program: a small store of sample contracts, the
# program started on it in a virtual X display, driven by keys like a user, each window taken
# with ImageMagick's `import`. A throwaway CUPS scheduler with one printer that prints nowhere
# lets the print dialog show.
# Usage: screenshots.sh PROGRAM OUTPUT_FOLDER   (bash scripts/setup.sh screenshots runs it)
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "$2")

if [ -z "${SCREENSHOTS_DISPLAY:-}" ]; then
  # Again inside a virtual display of a fixed size, so every picture has the same frame.
  exec env SCREENSHOTS_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
chmod 755 "$work"
cupsd_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# --- sample data --------------------------------------------------------------------------
data=$work/data
mkdir "$data"
"$program" --data-dir "$data" init >/dev/null
sqlite3 "$data/rental.db" <<'SQL'
UPDATE dwm SET a1 = '城南建筑材料租赁站';
-- The windows show their add, edit and delete buttons to the entry right only.
UPDATE sbpass SET popedoma = '录入';
INSERT INTO sp1 (namea, dj, kc, kc1, nowkc, numsb) VALUES
  ('钢管', 0.02, 20000, 0, 0, 0), ('扣件', 0.008, 50000, 0, 0, 0),
  ('木模板', 0.15, 3000, 0, 0, 0), ('顶托', 0.01, 8000, 0, 0, 0);
INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2, bz) VALUES
  ('华建第三工程公司', 'HT2026001', '否', '2026-03-01', '2026-12-31', '其它', 0, ''),
  ('远大路桥有限公司', 'HT2026002', '否', '2026-04-15', '2026-11-30', '其它', 0, ''),
  ('新城置业项目部', 'HT2026003', '否', '2026-05-10', '2026-12-31', '其它', 0, ''),
  ('东方市政工程队', 'HT2025017', '是', '2025-06-01', '2025-12-31', '其它', 0, '');
INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10) VALUES
  ('华建第三工程公司', 'HT2026001', '2026-03-01', '钢管', 1000, 1000, 0, 0.02, 0, 0, 0, 0, 0, 0),
  ('华建第三工程公司', 'HT2026001', '2026-03-01', '扣件', 3000, 3000, 0, 0.008, 0, 0, 0, 0, 0, 0),
  ('华建第三工程公司', 'HT2026001', '2026-03-11', '钢管', -400, -400, 0, 0.02, 0, 0, 0, 0, 0, 0),
  ('华建第三工程公司', 'HT2026001', '2026-04-02', '扣件', 1500, 1500, 0, 0.008, 0, 0, 0, 0, 0, 0),
  ('华建第三工程公司', 'HT2026001', '2026-05-20', '钢管', 800, 800, 0, 0.02, 0, 0, 0, 5, 0, 0),
  ('华建第三工程公司', 'HT2026001', '2026-07-08', '扣件', -2000, -2000, 0, 0.008, 0, 0, 0, 0, 0, 0),
  ('远大路桥有限公司', 'HT2026002', '2026-04-15', '木模板', 600, 600, 0, 0.15, 0, 0, 0, 0, 0, 0),
  ('远大路桥有限公司', 'HT2026002', '2026-04-15', '顶托', 1200, 1200, 0, 0.01, 0, 0, 0, 0, 0, 0),
  ('远大路桥有限公司', 'HT2026002', '2026-06-30', '木模板', -250, -250, 0, 0.15, 0, 0, 0, 0, 0, 0),
  ('新城置业项目部', 'HT2026003', '2026-05-10', '钢管', 2500, 2500, 0, 0.02, 0, 0, 0, 0, 0, 0),
  ('新城置业项目部', 'HT2026003', '2026-05-10', '扣件', 6000, 6000, 0, 0.008, 0, 0, 0, 0, 0, 0);
INSERT INTO sp3 (khm, numa, datea, lx, a1) VALUES
  ('华建第三工程公司', 'HT2026001', '2026-03-01', '现金', 5000),
  ('远大路桥有限公司', 'HT2026002', '2026-04-15', '银行', 8000);
INSERT INTO sp4 (khm, numa, datea, lx, a1) VALUES
  ('华建第三工程公司', 'HT2026001', '2026-06-30', '银行', 1200);
SQL

# --- a printer for the print dialog -------------------------------------------------------
mkdir -p "$work/cups/spool/tmp" "$work/cups/cache" "$work/cups/state" "$work/cups/log" \
  "$work/cups/etc/ppd"
chmod 1777 "$work/cups/spool/tmp"
cat >"$work/cups/etc/cupsd.conf" <<EOF
Listen $work/cups/cups.sock
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
EOF
cat >"$work/cups/etc/cups-files.conf" <<EOF
ServerRoot $work/cups/etc
DataDir /usr/share/cups
ServerBin /usr/lib/cups
RequestRoot $work/cups/spool
TempDir $work/cups/spool/tmp
CacheDir $work/cups/cache
StateDir $work/cups/state
AccessLog $work/cups/log/access_log
ErrorLog $work/cups/log/error_log
PageLog $work/cups/log/page_log
FileDevice Yes
EOF
export CUPS_SERVER=$work/cups/cups.sock
cupsd -f -c "$work/cups/etc/cupsd.conf" -s "$work/cups/etc/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
lpadmin -p 财务室打印机 -E -v file:/dev/null 2>/dev/null || true
lpadmin -d 财务室打印机 2>/dev/null || true

# --- the program ----------------------------------------------------------------------------
"$program" --data-dir "$data" >"$work/program.log" 2>&1 &
program_pid=$!

# Waits for a window whose title contains $1 and gives it the keyboard; prints its id.
window() {
  local id
  id=$(timeout 20 xdotool search --sync --name "$1" | head -1)
  [ -n "$id" ] || { echo "no window \"$1\"" >&2; exit 1; }
  # No window manager raises a new window over the one that opened it.
  xdotool windowraise "$id" windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.8
  echo "$id"
}
# Takes the window $1 as $2.png; with a third word, the screen within that window's frame
# (menus and other pop-ups included).
shoot() {
  xdotool mousemove 1279 799 # no hint pops up over the picture
  sleep 0.3
  if [ $# -gt 2 ]; then
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$2.png"
  else
    import -window "$1" "$out/$2.png"
  fi
  # Without a window manager the keyboard follows the pointer: back over the windows.
  xdotool mousemove 640 400
  echo "$2.png"
}
keys() { xdotool key --delay 150 "$@"; sleep 1; }

mkdir -p "$out"
shoot "$(window 密码输入窗口)" login
xdotool type --delay 50 1
keys Return

main=$(window 主菜单)
keys alt+w
shoot "$main" main with-menu
keys Escape

keys alt+w 5
shoot "$(window 租赁材料名称维护系统)" materials
keys alt+x

keys alt+w 4
shoot "$(window 请选择需要录入数据的客户)" contracts
keys alt+x

# The contract with returns and stop days, found through the chooser's search box.
keys alt+w 1
window 请选择需要录入数据的客户名称 >/dev/null
xdotool type --delay 50 HT2026001
keys alt+y
shoot "$(window 租赁材料数据录入系统)" movements
keys alt+x
window 请选择需要录入数据的客户名称 >/dev/null
keys alt+x

keys alt+s 4
shoot "$(window 选择租赁材料结算明细表)" methods
keys alt+x

keys alt+t 1
window 请选择需要统计数据的客户名称 >/dev/null
xdotool type --delay 50 HT2026001
keys alt+y
shoot "$(window 租赁材料数据统计系统)" statement
keys alt+p
shoot "$(window 打印)" printdialog
keys alt+t
preview=$(window 通用预览窗口)
xdotool windowsize --sync "$preview" 1000 720
sleep 2
shoot "$preview" preview
keys alt+x
window 租赁材料数据统计系统 >/dev/null
keys alt+x
window 请选择需要统计数据的客户名称 >/dev/null
keys alt+x

keys alt+t 2
summary=$(window 租赁材料分布表)
keys alt+y
sleep 2
shoot "$summary" summary
keys alt+x

keys alt+s 5
shoot "$(window 数据备份与恢复系统)" backup
keys alt+x

keys alt+x
