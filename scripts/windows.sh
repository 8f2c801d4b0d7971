#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tagwell for Windows, built on Linux: installs the mingw-w64 compilers, Wine and NSIS; builds a
# minimal shared Qt for x86_64-w64-mingw32 from Debian's own qt6-base source package into a cache
# outside the clone (once per Qt version); cross-builds Tagwell in build-win/, runs its tests
# under Wine and builds the installer and the zip.
#   windows.sh            all of it
#   windows.sh qt         only Qt (the cache)
#   windows.sh build      Qt if missing, then Tagwell's cross-build (no tests, no packages)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
stage=${1:-all}
jobs=$(nproc)

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null \
        || { echo "windows.sh: not root and no sudo: cannot install packages" >&2; exit 1; }
    as_root=(sudo)
fi
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
install_missing() {
    local missing=() package
    for package in "$@"; do installed "$package" || missing+=("$package"); done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
        update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
        install -y -qq --no-install-recommends "${missing[@]}"
}
# dpkg-dev unpacks the source package; the host's Qt gives the build tools (moc, rcc, uic, and
# lupdate and lrelease for the translations) and Qt's own translations, which the package ships.
install_missing g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    wine64 wine fonts-wine nsis dpkg-dev xz-utils cmake ninja-build qt6-base-dev qt6-base-dev-tools \
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n xvfb xauth xdotool

cache=${XDG_CACHE_HOME:-$HOME/.cache}/tagwell
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_prefix=$cache/qt-$qt_version-mingw-w64
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
toolchain=$root/cmake/mingw-w64.cmake

build_qt() {
    if [ -f "$qt_prefix/.built" ]; then
        echo "== Qt $qt_version for Windows: cached in $qt_prefix"
        return 0
    fi
    echo "== Qt $qt_version for Windows: building into $qt_prefix (once)"
    local started=$SECONDS work=$cache/work-$qt_version
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.d"
    # The source package comes from the suites the system's own sources name, through a private
    # source list, package lists and cache: the system's configuration stays as it is.
    local parts=/etc/apt/sources.list.d file
    for file in "$parts"/*.sources; do
        [ -e "$file" ] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$work/apt/sources.d/$(basename "$file")"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -nE 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$work/apt/sources.d/main.list"
    fi
    local apt=(apt-get -o Dir::Etc::SourceList=/dev/null
        -o Dir::Etc::SourceParts="$work/apt/sources.d"
        -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
        -o Dir::State::status=/var/lib/dpkg/status -o APT::Sandbox::User=root
        -o Debug::NoLocking=1)
    "${apt[@]}" update -qq
    (cd "$work" && "${apt[@]}" source -qq "qt6-base=$qt_version")
    local src
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    [ -n "$src" ] || { echo "windows.sh: the qt6-base source did not unpack" >&2; exit 1; }
    mkdir -p "$work/build"
    # Only what Tagwell links (Core, Gui, Widgets, Test) and the windows platform plugin, with the
    # bundled third-party libraries. The tablet feature needs the wintab headers, which Debian's
    # tarball leaves out; direct2d stays on, as qwindows.dll does not link without it in 6.4.
    (cd "$work/build" && nice -n 19 "$src/configure" -prefix "$qt_prefix" \
        -xplatform win32-g++ -qt-host-path /usr -release -shared -opensource -confirm-license \
        -nomake examples -nomake tests -no-opengl -no-dbus -no-icu \
        -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype \
        -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent \
        -no-feature-printsupport -no-feature-tabletevent \
        -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
        -DCMAKE_C_FLAGS=-fstack-protector-strong -DCMAKE_CXX_FLAGS=-fstack-protector-strong)
    nice -n 19 cmake --build "$work/build" --parallel "$jobs"
    nice -n 19 cmake --install "$work/build"
    echo "$qt_version" >"$qt_prefix/.built"
    rm -rf "$work"
    echo "== Qt for Windows built in $((SECONDS - started)) s"
}

build_qt
# The offscreen platform, on which the windows' tests run, reads fonts only from the Qt prefix's
# lib/fonts: there it finds Tahoma, Wine's dialog font, as the windows platform finds it in Wine.
mkdir -p "$qt_prefix/lib/fonts"
ln -sf /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$qt_prefix/lib/fonts/"
[ "$stage" = qt ] && exit 0

echo "== Tagwell cross-built for Windows in build-win/"
started=$SECONDS
cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/wine/run.sh" -DTAGWELL_WERROR=ON >/dev/null
cmake --build build-win --parallel "$jobs"
echo "== cross-built in $((SECONDS - started)) s"
[ "$stage" = build ] && exit 0

echo "== the tests under Wine"
started=$SECONDS
export TAGWELL_QT_PREFIX=$qt_prefix
# Every Wine process of the tests' prefix runs without a display; one left from another
# setting would hand its own to the rest.
WINEPREFIX=${TAGWELL_WINEPREFIX:-$cache/wineprefix} wineserver -k 2>/dev/null || true
ctest --test-dir build-win --output-on-failure --timeout 300 -j "$(( jobs < 4 ? jobs : 4 ))"
echo "== tests under Wine in $((SECONDS - started)) s"

echo "== the installer and the zip, installed and run under Wine"
started=$SECONDS
(cd build-win && cpack -G NSIS >/dev/null && cpack -G ZIP >/dev/null)
ls -l build-win/tagwell-*-win64.exe build-win/tagwell-*-win64.zip
if [ ! -x build/cli/tagwell-print ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target tagwell-print
fi
tests/wine/checkinstaller.sh build-win/tagwell-*-win64.exe build-win/tagwell-*-win64.zip \
    build/cli/tagwell-print
echo "== packages checked in $((SECONDS - started)) s"
