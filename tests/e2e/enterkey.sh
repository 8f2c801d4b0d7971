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
wait_until 30 "code on the clipboard, once" clipboard_is "$expected"

# Options: Return in a field and Escape anywhere leave it open; Return on "Ok" closes it.
menu e o
focus Options
keys Return Escape Tab Return KP_Enter Escape
# The keys are handled in order: once a later key has shown its effect, these have had theirs.
keys Tab
shown Options || fail "Options closed by Return, Enter or Escape outside its buttons"
keys Return
wait_until 10 "closing of Options by Return on its focused Ok" gone Options

# About: Return on its focused "Ok" closes it.
focus Tagwell
menu h a
focus "About Tagwell"
keys Return
wait_until 10 "closing of About by Return on its focused Ok" gone "About Tagwell"

focus Tagwell
exit_tagwell
echo "PASS: Enter keys pressed the focused buttons and nothing in the fields"
