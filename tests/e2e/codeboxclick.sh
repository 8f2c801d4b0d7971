#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X server, with real mouse and key events: the click that gives the code box the focus
# puts the insertion point where it lands, while focus by Shift+Tab keeps the selection that the
# box makes on focus (from the insertion point to the end).
#
# usage: codeboxclick.sh TAGWELL TAGWELL_PRINT
set -euo pipefail

tagwell=$(realpath "$1")
print=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"

folder="$work/pictures"
mkdir -p "$folder" "$work/cwd"
: >"$folder/a.gif"
: >"$folder/b.gif"
start_display
start_tagwell "$tagwell" "$work/cwd"

focus Tagwell
id=$(window Tagwell)
keys Tab Tab
xdotool type --delay 20 "$folder"
# "Print Code"; the insertion point is then behind the code.
keys shift+Tab space

# The code box lies 136 px right of the client area's left and 72 px below its top (its frame at
# 1920, 840 twips, the box at 120, 240 inside it); the client area is 203 px high, below the menu
# bar. A click in the box's left margin, on the first line, is a click before the first character.
eval "$(xdotool getwindowgeometry --shell "$id")"
menu_height=$((HEIGHT - 203))
xdotool mousemove --window "$id" 138 $((menu_height + 72 + 8)) click 1
keys X

code="$work/code"
"$print" -n "$folder" >"$code"
expected="$work/expected"
{ printf X; cat "$code"; } >"$expected"
# Tab leaves the box for "Copy To Clipboard".
keys Tab space
wait_until 30 "typed X at the start of the code on the clipboard" clipboard_is "$expected"

# Shift+Tab back into the box selects from the insertion point (behind the X) to the end: a key
# typed then replaces that selection.
keys shift+Tab Y Tab space
printf XY >"$expected"
wait_until 30 "XY on the clipboard" clipboard_is "$expected"

exit_tagwell
echo "PASS: a click placed the insertion point; Shift+Tab kept the selection to the end"
