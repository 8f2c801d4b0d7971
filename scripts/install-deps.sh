#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, with apt-get, whichever of the given package groups' packages are missing.
#   install-deps.sh build        compiler, CMake, Qt 6 (with its Wayland plugin, its translation
#                                tools and its own translations), the fonts the windows use and
#                                the fallback fonts for names in CJK, Devanagari, Thai and emoji,
#                                rsvg-convert, which renders the icons, and XCB's headers, with
#                                which the clipboard's long text goes to other X programs
#   install-deps.sh test         also what the tests drive and check with: Xvfb, xdotool, xclip,
#                                a session bus and the accessibility bus with Python's AT-SPI
#                                bindings, clang's sanitizers, the metadata validators, GIO's and
#                                xdg-utils' launchers, which open a folder through the menu entry,
#                                cpack's, lintian's and rpmlint's helpers, clang-format, which
#                                checks the layout, and chromium, which loads the tags' URLs
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev qt6-wayland fontconfig
    fonts-dejavu-core fonts-dejavu-extra fonts-noto-cjk fonts-lohit-deva fonts-tlwg-garuda-ttf
    fonts-noto-color-emoji librsvg2-bin gzip pkg-config qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
test_group=false
for group in "$@"; do
    case "$group" in
    build) ;;
    test)
        test_group=true
        packages+=(xvfb xauth xdotool xclip clang util-linux python3
            dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
            desktop-file-utils appstream libglib2.0-bin xdg-utils
            lintian dpkg-dev fakeroot file binutils man-db time rpm rpmlint
            clang-format git chromium)
        ;;
    *) echo "install-deps.sh: unknown group '$group'" >&2; exit 2 ;;
    esac
done

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null \
        || { echo "install-deps.sh: not root and no sudo: cannot install packages" >&2; exit 1; }
    as_root=(sudo)
fi
# sudo resets the environment, so the front end is set by env on the far side of it. Another apt
# (a new machine's own updates in its first minutes) may hold the lock: wait for it rather than
# fail.
apt_get() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 "$@"
}
updated=false
# apt-get update takes the package lists' lock, for which apt does not wait: try again while
# another apt holds it.
update_once() {
    $updated && return 0
    local deadline=$((SECONDS + 600)) output waiting=false
    until output=$(apt_get update -qq 2>&1); do
        if ! grep -q 'Could not get lock' <<<"$output" || [ "$SECONDS" -ge "$deadline" ]; then
            printf '%s\n' "$output" >&2
            echo "install-deps.sh: apt-get update failed" >&2
            exit 1
        fi
        $waiting || echo "Waiting for another apt to release its lock..."
        waiting=true
        sleep 2
    done
    [ -z "$output" ] || printf '%s\n' "$output"
    updated=true
}
apt_install() {
    local missing=() package
    for package in "$@"; do installed "$package" || missing+=("$package"); done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    update_once
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
    for package in "${missing[@]}"; do
        installed "$package" || { echo "install-deps.sh: $package did not install" >&2; exit 1; }
    done
}

apt_install "${packages[@]}"

if $test_group; then
    # The sanitizer and fuzzer runtimes of the clang that is installed: libclang-rt-N-dev, or on
    # a Debian before clang 13 split them out, libclang-common-N-dev.
    major=$(clang -dumpversion | cut -d. -f1)
    runtime=libclang-rt-$major-dev
    if ! installed "$runtime"; then
        update_once
        apt-cache show "$runtime" >/dev/null 2>&1 || runtime=libclang-common-$major-dev
    fi
    apt_install "$runtime"
fi
