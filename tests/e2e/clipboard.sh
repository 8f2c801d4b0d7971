#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end on a real X server: drives tagwell with the keyboard alone (tab order and menu access
# keys), copies the code and reads the clipboard from outside the process with xclip. The bytes
# must equal what tagwell-print writes for the same folder and options.
#
# usage: clipboard.sh TAGWELL TAGWELL_PRINT [COUNT]
#   COUNT 0 (the default) codes a small folder of awkward names; otherwise COUNT plain GIF files.
set -euo pipefail

tagwell=$(realpath "$1")
print=$(realpath "$2")
count=${3:-0}
here=$(cd "$(dirname "$0")" && pwd)
"$here/../../scripts/install-deps.sh" test >/dev/null

work=$(mktemp -d)
xvfb_pid= tagwell_pid=
cleanup() {
    [ -n "$tagwell_pid" ] && kill "$tagwell_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

folder="$work/pictures"
mkdir -p "$folder" "$work/cwd"
if [ "$count" -eq 0 ]; then
    for name in 'b.gif' 'A.GIF' 'x" onerror="y.gif' 'a&copy.gif' 'c#1.gif' 'é è.gif' 'skip.png'; do
        : >"$folder/$name"
    done
else
    (cd "$folder" && seq -f 'picture %06g.gif' 1 "$count" | xargs -d '\n' touch)
fi

# A display of our own; Xvfb names it on the descriptor we hand it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

(cd "$work/cwd" && exec "$tagwell") >"$work/tagwell.log" 2>&1 &
tagwell_pid=$!

focus() { # a window by its exact caption
    local id
    id=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    xdotool windowfocus --sync "$id"
    sleep 0.3
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }

focus Tagwell
# Edit > Options: File location img/, Break number 2, Ok.
keys alt+e o
focus Options
xdotool type --delay 30 'img/'
keys Tab ctrl+a 2 Tab space
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Options$' >/dev/null || break
    sleep 0.1
done

# The focus starts on the image list: two Tabs reach the folder box, Shift+Tab "Print Code".
focus Tagwell
keys Tab Tab
xdotool type --delay 20 "$folder"
keys shift+Tab space
# "Print Code" holds the user-interface thread until the code is in the box, so the keys below
# wait in the queue behind it. Then the focus walks to "Copy To Clipboard".
keys Tab Tab Tab Tab space

expected="$work/expected"
"$print" -n --location img/ --break 2 "$folder" >"$expected"
actual="$work/actual"
for _ in $(seq 100); do
    xclip -o -selection clipboard >"$actual" 2>/dev/null && [ -s "$actual" ] && break
    sleep 0.2
done

# File > Exit ends the program.
keys alt+f e
status=0
for _ in $(seq 100); do kill -0 "$tagwell_pid" 2>/dev/null || break; sleep 0.1; done
wait "$tagwell_pid" || status=$?
tagwell_pid=

if ! cmp -s "$expected" "$actual"; then
    echo "FAIL: the clipboard ($(wc -c <"$actual") bytes) differs from tagwell-print ($(wc -c <"$expected") bytes)"
    cmp "$expected" "$actual" | head -n 3 || true
    head -c 300 "$actual"; echo
    cat "$work/tagwell.log"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "FAIL: tagwell ended with status $status after File > Exit"
    tail -n 60 "$work/tagwell.log"
    exit 1
fi
echo "PASS: $(wc -c <"$actual") bytes on the clipboard equal tagwell-print's; File > Exit ended tagwell"
