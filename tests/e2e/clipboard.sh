#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end on a real X server: drives tagwell with the keyboard alone (tab order and menu access
# keys), copies the code and reads the clipboard from outside the process with xclip. The bytes
# must equal what tagwell-print writes for the same folder and options.
#
# usage: clipboard.sh TAGWELL TAGWELL_PRINT [COUNT]
#   COUNT 0 (the default) codes a small folder of awkward names; otherwise COUNT plain GIF files.
# Every wait is on a state (a window, the focus, the clipboard, the end of a process) and bounded.
set -euo pipefail

tagwell=$(realpath "$1")
print=$(realpath "$2")
count=${3:-0}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"

folder="$work/pictures"
mkdir -p "$folder" "$work/cwd"
if [ "$count" -eq 0 ]; then
    for name in 'b.gif' 'A.GIF' 'x" onerror="y.gif' 'a&copy.gif' 'c#1.gif' 'é è.gif' 'skip.png'; do
        : >"$folder/$name"
    done
    # Characters not seen as themselves: a line separator (which the box would copy as a line
    # feed), a leading blank and a right-to-left override, given as UTF-8 bytes whatever the locale.
    for name in $'line\xe2\x80\xa8sep.gif' ' lead.gif' $'fig\xe2\x80\xaeexe.gif'; do
        : >"$folder/$name"
    done
    # Written as they are: Cyrillic, and a character outside the BMP (four bytes in UTF-8).
    for name in $'\xd0\xba\xd0\xbe\xd1\x82.gif' $'smile \xf0\x9f\x98\x80.gif'; do
        : >"$folder/$name"
    done
else
    (cd "$folder" && seq -f 'picture %06g.gif' 1 "$count" | xargs -d '\n' touch)
fi

start_display
start_tagwell "$tagwell" "$work/cwd"

focus Tagwell
# Edit > Options: File location img/, Break number 2, Ok.
menu e o
focus Options
xdotool type --delay 20 'img/'
keys Tab ctrl+a 2 Tab space
wait_until 10 "closing of the Options window" gone Options

# The focus starts on the image list: two Tabs reach the folder box, Shift+Tab "Print Code".
# Keys sent to one window are handled in the order sent, so only a change of window is waited on.
focus Tagwell
keys Tab Tab
xdotool type --delay 10 "$folder"
keys shift+Tab space
# "Print Code" holds the user-interface thread until the code is in the box, so the keys below
# wait in the queue behind it. Then the focus walks to "Copy To Clipboard".
keys Tab Tab Tab Tab space

# The code box's text has no newline after it; -n leaves out the one tagwell-print ends with.
expected="$work/expected"
"$print" -n --location img/ --break 2 "$folder" >"$expected"
actual="$work/actual"
copied() { running && xclip -o -selection clipboard >"$actual" 2>/dev/null && [ -s "$actual" ]; }
wait_until 300 "code on the clipboard" copied

if ! cmp -s "$expected" "$actual"; then
    echo "FAIL: the clipboard ($(wc -c <"$actual") bytes) differs from tagwell-print ($(wc -c <"$expected") bytes)"
    cmp "$expected" "$actual" | head -n 3 || true
    head -c 300 "$actual"; echo
    cat "$work/tagwell.log"
    exit 1
fi

# Pasted back behind the code (Shift+Tab into the box keeps the insertion point at its end) and
# copied again: the clipboard that Tagwell serves reads back as the same text.
keys shift+Tab ctrl+v Tab space
doubled="$work/doubled"
cat "$expected" "$expected" >"$doubled"
wait_until 60 "the code twice on the clipboard" clipboard_is "$doubled"

# File > Exit ends the program.
exit_tagwell

echo "PASS: $(wc -c <"$actual") bytes on the clipboard equal tagwell-print's and paste back as they were; File > Exit ended tagwell"
