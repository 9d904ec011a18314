#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds, then runs the program ("run")
# or every test headless ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make pkg-config clang-format
  qt6-base-dev qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev sqlite3
  libzip-dev zlib1g-dev pxlib-dev libxlsxwriter-dev fonts-wqy-microhei
  xvfb xauth xdotool poppler-utils unzip p7zip-full)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ "${1:-run}" = test ]; then
  # Every source as .clang-format lays it out; a file that is not fails the run.
  find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

case "${1:-run}" in
  run)
    shift || true
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "没有图形显示: 请用 xvfb-run -a build/src/app/rental --data-dir ~/rental-data 启动 (No display: start it under xvfb-run as shown)."
      exit 0
    fi
    exec build/src/app/rental "$@"
    ;;
  test)
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
