#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a cross-built program under Wine for CTest (CMAKE_CROSSCOMPILING_EMULATOR): in a private
# Wine prefix, made on first use, with the display given in TAGWELL_WINE_DISPLAY (none by
# default) for every Wine process alike, and the Qt and mingw-w64 runtime DLLs on the path. Wine
# loses output redirected from a test, so a Qt Test program writes its log to a file, printed
# here.
set -euo pipefail
program=$1
shift
: "${TAGWELL_QT_PREFIX:?the Windows Qt prefix}"
export WINEPREFIX=${TAGWELL_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/tagwell/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ -n "${TAGWELL_WINE_DISPLAY:-}" ]; then
    export DISPLAY=$TAGWELL_WINE_DISPLAY
else
    unset DISPLAY
fi
unset WAYLAND_DISPLAY
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
WINEPATH="$(windows_path "$TAGWELL_QT_PREFIX/bin");$(windows_path "$runtime")"
WINEPATH+=";$(windows_path /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
mkdir -p "$(dirname "$WINEPREFIX")"
# One start-up of the prefix, whichever test comes first.
(
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
    wineserver -w
) 9>"$WINEPREFIX.lock"

name=$(basename "$program")
if [[ $name == tst_* ]]; then
    log=$(mktemp --suffix=.txt)
    trap 'rm -f "$log"' EXIT
    status=0
    wine "$program" "$@" -o "$(windows_path "$log"),txt" </dev/null >/dev/null 2>&1 || status=$?
    cat "$log"
    exit "$status"
fi
exec wine "$program" "$@"
