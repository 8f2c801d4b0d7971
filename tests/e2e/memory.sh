#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end under an address-space limit: with text in the code box, Print Code on a large
# folder and then Copy To Clipboard either work or say that memory ran short, in a message box
# titled Tagwell; the program never ends on its own, and the box keeps what it held.
#
# usage: memory.sh TAGWELL TAGWELL_PRINT COUNT LIMIT_MB [sanitized]
#   COUNT empty GIF files are coded with tagwell's address space limited to LIMIT_MB MiB.
#   A sanitized build reserves far more address space than any limit: the test is skipped.
set -euo pipefail

if [ "${5:-}" = sanitized ]; then
    echo "SKIP: the sanitizers reserve terabytes of address space, so no limit can be set"
    exit 77
fi
tagwell=$(realpath "$1")
print=$(realpath "$2")
count=$3
limit=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"

folder="$work/pictures"
mkdir -p "$folder" "$work/cwd"
(cd "$folder" && seq -f 'picture %07g.gif' 1 "$count" | xargs -d '\n' touch)

start_display
(cd "$work/cwd" && ulimit -v $((limit * 1024)) && exec "$tagwell") >"$work/tagwell.log" 2>&1 &
tagwell_pid=$!

# Text typed into the code box (the focus starts on the image list: four Tabs), then copied.
focus Tagwell
keys Tab Tab Tab Tab
marker='kept <b>as typed</b>'
xdotool type --delay 10 "$marker"
printf '%s' "$marker" >"$work/marker"
keys Tab space
wait_until 30 "the typed text on the clipboard" clipboard_is "$work/marker"

# From Copy To Clipboard, four Tabs reach the folder box; Print Code is Shift+Tab from there.
keys Tab Tab Tab Tab
xdotool type --delay 2 "$folder"
printf 'other' >"$work/other"
xclip -selection clipboard <"$work/other"
keys shift+Tab space
# Copy To Clipboard is clicked rather than keyed: while a message box is up the click goes
# nowhere, where keys would close the box. The button's middle, 25 pixels of menu bar assumed.
copy() { xdotool mousemove --window "$(window Tagwell)" 196 209 click 1; }
copy
gone_message() { running && [ "$(xdotool search --onlyvisible --name '^Tagwell$' 2>/dev/null | wc -l)" -eq 1 ]; }
message() { running && [ "$(xdotool search --onlyvisible --name '^Tagwell$' 2>/dev/null | wc -l)" -gt 1 ]; }
changed() { running && xclip -o -selection clipboard >"$work/after" 2>/dev/null && [ "$(cat "$work/after")" != other ]; }
either() { message || changed; }
wait_until 240 "code or a message after Print Code" either

expected="$work/expected"
if message; then
    # Memory ran short, in Print Code (the click on Copy found the message up) or in Copy. OK
    # closes the message; the clipboard is as it was either way.
    keys Return
    wait_until 30 "the message closed" gone_message
    clipboard_is "$work/other" || fail "the clipboard changed although the action failed"
    # Copied again: the text from before, when Print Code ran short, or the same message. Which
    # action ran short, and the box's text then, tst_memoryshort checks.
    copy
    kept_or_message() { clipboard_is "$work/marker" || message; }
    wait_until 60 "the text from before on the clipboard, or a message" kept_or_message
    if message; then
        keys Return
        wait_until 30 "the message closed" gone_message
        clipboard_is "$work/other" || fail "the clipboard changed although Copy failed"
        echo "memory ran short in Copy: message shown, the clipboard kept what it held"
        # Clear Code gives the memory back, so that the menu can open for File > Exit.
        xdotool mousemove --window "$(window Tagwell)" 312 209 click 1
    else
        echo "memory ran short in Print Code: message shown, the code box kept its text"
    fi
else
    { cat "$work/marker"; "$print" -n "$folder"; } >"$expected"
    wait_until 60 "the code on the clipboard" clipboard_is "$expected"
    echo "memory sufficed: the code on the clipboard is the typed text and the tags"
fi
exit_tagwell
echo "PASS: $count files under $limit MiB"
