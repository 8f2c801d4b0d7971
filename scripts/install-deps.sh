#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, with apt-get, whichever of the given package groups' packages are missing.
#   install-deps.sh build        compiler, CMake, Qt 6 and the fonts the windows use
#   install-deps.sh test         also what the tests drive: Xvfb, xdotool, xclip, clang's sanitizers
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fontconfig fonts-dejavu-core fonts-dejavu-extra)
for group in "$@"; do
    case "$group" in
    build) ;;
    test) packages+=(xvfb xauth xdotool xclip clang libclang-rt-14-dev util-linux python3 time) ;;
    *) echo "install-deps.sh: unknown group '$group'" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
