#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end on a real X server: drives tagwell with the keyboard alone (tab order and menu access
# keys), copies the code and reads the clipboard from outside the process with xclip. The bytes
# must equal what tagwell-print writes for the same folder and options.
#
# usage: clipboard.sh TAGWELL TAGWELL_PRINT [COUNT]
#   COUNT 0 (the default) codes a small folder of awkward names; otherwise COUNT plain GIF files.
# Exits 77 (skipped) when Xvfb, xdotool or xclip is missing (scripts/install-deps.sh test).
# Every wait is on a state (a window, the focus, the clipboard, the end of a process) and bounded.
set -euo pipefail

tagwell=$(realpath "$1")
print=$(realpath "$2")
count=${3:-0}
for tool in Xvfb xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid='' tagwell_pid=''
cleanup() {
    if [ -n "$tagwell_pid" ]; then kill "$tagwell_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for log in xvfb tagwell; do
        [ -s "$work/$log.log" ] && { echo "--- $log.log"; tail -n 40 "$work/$log.log"; }
    done
    exit 1
}
# wait_until SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, failing after SECONDS.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what after $seconds s"
        sleep 0.05
    done
}

folder="$work/pictures"
mkdir -p "$folder" "$work/cwd"
if [ "$count" -eq 0 ]; then
    for name in 'b.gif' 'A.GIF' 'x" onerror="y.gif' 'a&copy.gif' 'c#1.gif' 'é è.gif' 'skip.png'; do
        : >"$folder/$name"
    done
else
    (cd "$folder" && seq -f 'picture %06g.gif' 1 "$count" | xargs -d '\n' touch)
fi

# A display of our own; Xvfb names it on the descriptor we hand it once it accepts clients.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
xvfb_named() {
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start-up"
    [ -s "$work/display" ]
}
wait_until 20 "display from Xvfb" xvfb_named
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "cannot connect to Xvfb on $DISPLAY"

(cd "$work/cwd" && exec "$tagwell") >"$work/tagwell.log" 2>&1 &
tagwell_pid=$!

running() { kill -0 "$tagwell_pid" 2>/dev/null || fail "tagwell ended early"; }
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { running && [ -n "$(window "$1")" ]; }
gone() { running && [ -z "$(window "$1")" ]; }
windows() { xdotool search --onlyvisible --pid "$tagwell_pid" 2>/dev/null | wc -l; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
more_windows() { running && [ "$(windows)" -gt "$1" ]; }

focus() { # a window by its exact caption, once it is shown
    wait_until 30 "window '$1'" shown "$1"
    local id
    id=$(window "$1")
    xdotool windowfocus "$id"
    wait_until 10 "focus on '$1'" focused "$id"
}
keys() { xdotool key --delay 30 "$@"; }
menu() { # opens a menu with its access key, then picks an item once the menu is up
    local before
    before=$(windows)
    keys "alt+$1"
    wait_until 10 "menu after alt+$1" more_windows "$before"
    keys "$2"
}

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

# File > Exit ends the program.
menu f e
ended() { ! kill -0 "$tagwell_pid" 2>/dev/null; }
wait_until 30 "end of tagwell after File > Exit" ended
status=0
wait "$tagwell_pid" || status=$?
tagwell_pid=

if ! cmp -s "$expected" "$actual"; then
    echo "FAIL: the clipboard ($(wc -c <"$actual") bytes) differs from tagwell-print ($(wc -c <"$expected") bytes)"
    cmp "$expected" "$actual" | head -n 3 || true
    head -c 300 "$actual"; echo
    cat "$work/tagwell.log"
    exit 1
fi
[ "$status" -eq 0 ] || fail "tagwell ended with status $status after File > Exit"
echo "PASS: $(wc -c <"$actual") bytes on the clipboard equal tagwell-print's; File > Exit ended tagwell"
