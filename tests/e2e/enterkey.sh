#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X server, with real key events: Return, Enter and keypad Enter press the focused push
# button and nothing else; in a text field they press nothing; Escape leaves Options open.
#
# usage: enterkey.sh TAGWELL TAGWELL_PRINT
set -euo pipefail

tagwell=$(realpath "$1")
print=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"

fail() {
    echo "FAIL: $*"
    tail -n 40 "$work/tagwell.log"
    exit 1
}

folder="$work/pictures"
mkdir -p "$folder" "$work/cwd"
: >"$folder/b.gif"
: >"$folder/A.GIF"
start_display
start_tagwell "$tagwell" "$work/cwd"

focus Tagwell
# The folder box: Return there runs nothing (the code would come out twice below).
keys Tab Tab
xdotool type --delay 20 "$folder"
keys Return KP_Enter
# "Print Code" by Return, then "Copy To Clipboard" by keypad Enter.
keys shift+Tab Return
keys Tab Tab Tab Tab KP_Enter

expected="$work/expected"
"$print" -n "$folder" >"$expected"
actual="$work/actual"
for _ in $(seq 50); do
    xclip -o -selection clipboard >"$actual" 2>/dev/null && [ -s "$actual" ] && break
    sleep 0.2
done
cmp -s "$expected" "$actual" || fail "the clipboard holds '$(head -c 200 "$actual")'"

# Options: Return in a field and Escape anywhere leave it open; Return on "Ok" closes it.
keys alt+e o
focus Options
keys Return Escape Tab Return KP_Enter Escape
shown Options || fail "Options closed by Return, Enter or Escape outside its buttons"
keys Tab Return
for _ in $(seq 30); do shown Options || break; sleep 0.1; done
shown Options && fail "Return on the focused Ok left Options open"

# About: Return on its focused "Ok" closes it.
focus Tagwell
keys alt+h a
focus "About Tagwell"
keys Return
for _ in $(seq 30); do shown "About Tagwell" || break; sleep 0.1; done
shown "About Tagwell" && fail "Return on the About window's Ok left it open"

focus Tagwell
keys alt+f e
for _ in $(seq 100); do kill -0 "$tagwell_pid" 2>/dev/null || break; sleep 0.1; done
echo "PASS: Enter keys pressed the focused buttons and nothing in the fields"
