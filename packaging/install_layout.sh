#!/usr/bin/env bash
# Installs the build into a folder of its own, as the package does into /usr, and checks what a
# desktop needs is there and that the installed program runs: it names its version and, with no
# --data-dir, keeps a new store in the user's data folder.
# Usage: install_layout.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1
version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

failures=0
for file in bin/rental \
  share/applications/cn.lanyue.rental.desktop \
  share/metainfo/cn.lanyue.rental.metainfo.xml \
  share/icons/hicolor/scalable/apps/rental.svg \
  share/icons/hicolor/16x16/apps/rental.png \
  share/icons/hicolor/256x256/apps/rental.png \
  share/rental/guide/index.html \
  share/rental/guide/images/login.png; do
  if [ ! -f "$root/usr/$file" ]; then
    echo "FAIL not installed: $file"
    failures=$((failures + 1))
  fi
done

said=$("$root/usr/bin/rental" --version)
if [ "$said" != "rental $version" ]; then
  echo "FAIL --version said '$said', expected 'rental $version'"
  failures=$((failures + 1))
fi

mkdir "$root/home"
if ! env -u XDG_DATA_HOME HOME="$root/home" "$root/usr/bin/rental" init >/dev/null ||
  [ ! -f "$root/home/.local/share/rental/rental.db" ]; then
  echo "FAIL init without --data-dir made no store in ~/.local/share/rental"
  failures=$((failures + 1))
fi
[ "$failures" = 0 ] && echo "PASS installed layout"
exit "$failures"
