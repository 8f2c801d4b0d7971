#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X server: a File location far past a line edit's default 32,767 characters, pasted
# into Options from the clipboard, reaches every tag whole. The code copied with Copy To Clipboard
# must equal what tagwell-print writes with the same location.
#
# usage: longlocation.sh TAGWELL TAGWELL_PRINT [LENGTH]     (default: 1048576 characters)
set -euo pipefail

tagwell=$(realpath "$1")
print=$(realpath "$2")
length=${3:-1048576}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"

folder="$work/pictures"
mkdir -p "$folder" "$work/cwd"
for i in 1 2 3 4 5 6 7 8; do : >"$folder/picture $i.gif"; done
location="$work/location"
yes 'abcdefghijklmnopqrstuvwxyz/' | tr -d '\n' | head -c "$length" >"$location" || true
[ "$(wc -c <"$location")" -eq "$length" ] || fail "could not write a location of $length bytes"

expected="$work/expected"
# The system takes at most 128 KiB in one argument: past that, the location goes in front of
# every name of tagwell-print's run without one (it holds no byte that a tag encodes).
if [ "$length" -lt 131072 ]; then
    "$print" --location "$(cat "$location")" -n "$folder" >"$expected"
else
    "$print" -n "$folder" | python3 -c '
import sys
location = open(sys.argv[1], "rb").read()
sys.stdout.buffer.write(sys.stdin.buffer.read().replace(b"<IMG SRC=\"", b"<IMG SRC=\"" + location))
' "$location" >"$expected"
fi
[ "$(grep -o '<IMG SRC="' "$expected" | wc -l)" -eq 8 ] || fail "expected code holds no 8 tags"

start_display
# xclip serves the clipboard from the background until tagwell takes it over at Copy.
xclip -selection clipboard -i "$location"
served() { xclip -o -selection clipboard 2>/dev/null | cmp -s "$location" -; }
wait_until 10 "location on the clipboard" served
start_tagwell "$tagwell" "$work/cwd"

focus Tagwell
keys Tab Tab
xdotool type --delay 20 "$folder"
# Edit > Options: the focus starts in the File location; paste, then Ok.
menu e o
focus Options
keys ctrl+v Tab Tab Return
wait_until 30 "closing of the Options window" gone Options

# Back in the folder box: Shift+Tab reaches "Print Code"; then Copy To Clipboard.
focus Tagwell
keys shift+Tab Return
keys Tab Tab Tab Tab Return
wait_until 60 "code with the whole File location on the clipboard" clipboard_is "$expected"

exit_tagwell
echo "PASS: a File location of $length characters reached all 8 tags whole"
