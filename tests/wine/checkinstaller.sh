#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Windows packages under Wine: the zip holds the programs and what they load; the
# installer installs silently (/S) into Program Files with its uninstaller and registry entry;
# the installed tagwell-print.exe writes the same bytes as the Linux build's tagwell-print on a
# folder of accented, Japanese and emoji names; tagwell.exe opens its window on Xvfb; and the
# uninstaller takes it all away again.
#   checkinstaller.sh INSTALLER ZIP LINUX_TAGWELL_PRINT
set -euo pipefail
installer=$(realpath "$1")
zip=$(realpath "$2")
linux_print=$(realpath "$3")
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "checkinstaller: $*" >&2; exit 1; }

shipped=(tagwell.exe tagwell-print.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
    platforms/qwindows.dll styles/qwindowsvistastyle.dll libgcc_s_seh-1.dll libstdc++-6.dll
    libssp-0.dll libwinpthread-1.dll translations/qtbase_de.qm translations/qtbase_ja.qm)
listing=$(python3 -m zipfile -l "$zip")
for file in "${shipped[@]}"; do
    grep -q "/$file " <<<"$listing" || fail "the zip lacks $file"
done

# Every Wine process of this prefix sees the same display: the Xvfb started here.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 60); do
    [ -s "$work/display" ] && break
    sleep 0.5
done
number=$(cat "$work/display")
[ -n "$number" ] || fail "Xvfb did not start"
export DISPLAY=:$number WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WAYLAND_DISPLAY
timeout 300 wineboot --init >/dev/null 2>&1 || fail "wineboot failed"
timeout 300 wineserver -w

timeout 300 wine "$installer" /S >/dev/null 2>&1 || fail "the installer failed"
timeout 300 wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Tagwell"
for file in "${shipped[@]}" Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "not installed: $file"
done
grep -q 'Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Tagwell' "$WINEPREFIX/system.reg" \
    || fail "no uninstall entry in the registry"

folder=$work/pictures
mkdir -p "$folder/dossier-ü"
for name in "café.gif" "日本語.gif" "🎨 art.gif" "a&b.gif" "Z.GIF" "notes.txt"; do
    : >"$folder/dossier-ü/$name"
done
expected=$("$linux_print" --location "images/" --break 2 "$folder/dossier-ü" | od -An -tx1)
windows_folder="Z:${folder//\//\\}\\dossier-ü"
wine "$installed/tagwell-print.exe" --location "images/" --break 2 "$windows_folder" \
    >"$work/out" 2>"$work/err" </dev/null || fail "tagwell-print.exe failed: $(cat "$work/err")"
[ "$(od -An -tx1 <"$work/out")" = "$expected" ] \
    || fail "tagwell-print.exe wrote other bytes: $(cat "$work/out")"

wine "$installed/tagwell.exe" >/dev/null 2>&1 </dev/null &
tagwell_pid=$!
for _ in $(seq 120); do
    xdotool search --onlyvisible --name '^Tagwell$' >/dev/null 2>&1 && break
    sleep 0.5
done
xdotool search --onlyvisible --name '^Tagwell$' >/dev/null 2>&1 \
    || fail "tagwell.exe showed no window"
wineserver -k
wait "$tagwell_pid" || true
timeout 300 wineboot >/dev/null 2>&1 || true

timeout 300 wine "$installed/Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
timeout 300 wineserver -w
# The uninstaller copies itself away and removes the folder from there: wait for it.
for _ in $(seq 60); do
    [ -e "$installed" ] || break
    sleep 0.5
done
[ ! -e "$installed" ] || fail "left after uninstalling: $(find "$installed" | head)"
! grep -q 'CurrentVersion\\\\Uninstall\\\\Tagwell' "$WINEPREFIX/system.reg" \
    || fail "the uninstall entry is left in the registry"
echo "checkinstaller: installed, ran and uninstalled $(basename "$installer")"
