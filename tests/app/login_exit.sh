#!/usr/bin/env bash
# The program ends when its login window is left, at the level of the process: started on a
# fresh data folder in a real X display, driven by keys, its exit status checked.
# Usage: login_exit.sh PROGRAM (run under xvfb-run; needs xdotool).
set -u
program=$1
unset QT_QPA_PLATFORM
failures=0

# Waits for a window whose title contains $1 and gives it the keyboard.
focus() {
    local window
    window=$(timeout 20 xdotool search --sync --name "$1" | head -1)
    [ -n "$window" ] || return 1
    xdotool windowfocus --sync "$window"
}

# Runs one case: $1 its name, $2 the expected exit status, $3 what the user does.
check() {
    local name=$1 expected=$2 action=$3 data pid status
    data=$(mktemp -d)
    "$program" --data-dir "$data" >/dev/null 2>&1 &
    pid=$!
    if focus 密码输入窗口; then
        $action
    fi
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL $name: the program is still running"
        kill -9 "$pid"
        failures=$((failures + 1))
    else
        wait "$pid"
        status=$?
        if [ "$status" = "$expected" ]; then
            echo "PASS $name: exit status $status"
        else
            echo "FAIL $name: exit status $status, expected $expected"
            failures=$((failures + 1))
        fi
    fi
    rm -rf "$data"
}

quit_by_accelerator() { xdotool key alt+x; }
quit_by_button() { xdotool key Tab Tab space; } # password box, 确定, then 退出
three_wrong_passwords() {
    for attempt in 1 2 3; do
        xdotool type --delay 20 9
        xdotool key Return
        if [ "$attempt" -lt 3 ]; then
            focus 提醒您 && xdotool key Return
            focus 密码输入窗口
        fi
    done
}

check "退出(&X) by Alt+X" 0 quit_by_accelerator
check "退出(&X) by the keyboard" 0 quit_by_button
check "three wrong passwords" 1 three_wrong_passwords
exit "$failures"
