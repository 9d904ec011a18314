#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds, then runs the program ("run"), every
# test headless ("test"), makes the Debian package ("package") or the user guide's screenshots
# ("screenshots").
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

# To build and test: the compiler (with lld, the faster linker, and Ninja) and Qt, the program's
# run-time packages (pxlib reads Paradox tables, libxlsxwriter writes Excel files, OpenSSL derives
# password hashes), the guide's Markdown converter, and what the tests drive or check: an X server,
# a throwaway CUPS with its PDF printer, the desktop entry's validators, PDF, ZIP and key tools. A
# desk on a shared store talks to PostgreSQL through Qt's driver and libpq; the tests start a
# throwaway PostgreSQL server. The print bench draws its floor with cairo.
packages=(cmake ninja-build g++ make pkg-config clang-format lld
  qt6-base-dev qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev sqlite3
  libqt6sql6-psql libpq-dev postgresql
  libzip-dev zlib1g-dev libssl-dev pxlib-dev libxlsxwriter-dev fonts-wqy-microhei python3-markdown
  libcairo2-dev
  xvfb xauth xdotool poppler-utils unzip p7zip-full
  cups printer-driver-cups-pdf desktop-file-utils appstream)
case "$mode" in
  package) packages+=(dpkg-dev file) ;;         # dpkg-shlibdeps finds the package's dependencies
  screenshots) packages+=(imagemagick) ;;       # `import` takes the pictures
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = test ]; then
  # Every source as .clang-format lays it out; a file that is not fails the run.
  find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
fi

# The tests are built as the program is, but a compiler warning fails them.
werror=OFF
[ "$mode" = test ] && werror=ON
# Ninja keeps both cores busy where make waits for a whole library before compiling what uses it;
# a build folder made earlier keeps its generator.
generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja)
cmake "${generator[@]}" -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRENTAL_WARNINGS_AS_ERRORS=$werror >/dev/null
cmake --build build -j"$(nproc)"

case "$mode" in
  run)
    shift || true
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "没有图形显示: 请用 xvfb-run -a build/src/app/rental 启动 (No display: start it under xvfb-run as shown)."
      exit 0
    fi
    exec build/src/app/rental "$@"
    ;;
  test)
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  package)
    (cd build && cpack -G DEB)
    ls build/rental_*.deb
    ;;
  screenshots)
    bash scripts/screenshots.sh build/src/app/rental docs/guide/images
    ;;
  *)
    echo "usage: $0 [run|test|package|screenshots]" >&2
    exit 2
    ;;
esac
