#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X server, with real key events: Alt with a letter that no control takes as its access
# key types nothing into the folder box or the code box, an AltGr character (German layout, where
# the server has one) still types, and the menus' access keys still open them.
#
# usage: altletters.sh TAGWELL TAGWELL_PRINT
set -euo pipefail

tagwell=$(realpath "$1")
print=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"

folder="$work/pictures"
mkdir -p "$folder" "$work/cwd"
: >"$folder/b.gif"
: >"$folder/A.GIF"
start_display
start_tagwell "$tagwell" "$work/cwd"

focus Tagwell
keys Tab Tab
xdotool type --delay 20 "$folder"
keys alt+q alt+p alt+shift+x alt+1
# The folder box's whole text, copied from it.
keys ctrl+a ctrl+c
printf '%s' "$folder" >"$work/folder"
wait_until 10 "the folder box's text alone on the clipboard" clipboard_is "$work/folder"

# The code box: Print Code, then Alt letters at the end of the code, then Copy To Clipboard.
keys shift+Tab Return Tab Tab Tab ctrl+End alt+q alt+p Tab Return
"$print" -n "$folder" >"$work/expected"
wait_until 30 "the code alone on the clipboard" clipboard_is "$work/expected"

# AltGr+Q on a German layout is @: it types.
if setxkbmap de 2>/dev/null; then
    focus Tagwell
    keys shift+Tab shift+Tab shift+Tab End ISO_Level3_Shift+q ctrl+a ctrl+c
    printf '%s@' "$folder" >"$work/folder-at"
    wait_until 10 "the AltGr character in the folder box" clipboard_is "$work/folder-at"
    setxkbmap us
else
    echo "NOTE: no German layout on this server; AltGr not tried"
fi

# File > Exit by its access keys: Alt+F still opens the menu.
focus Tagwell
exit_tagwell
echo "PASS: Alt letters typed nothing; access keys opened the menus"
