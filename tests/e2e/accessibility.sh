#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X server with a screen reader's view of the program: a session bus of its own, the
# accessibility bus, tagwell with its accessibility bridge on, and a listener subscribed to the
# text events. Print Code, typing, a selection, Clear Code, a paste and its undo must each reach the
# listener as the change it is, the program must survive them all, and a line asked for over
# the bus must be one visual line of the code box.
#
# usage: accessibility.sh TAGWELL TAGWELL_PRINT
#        accessibility.sh --run PROGRAM [ARGUMENTS...]
#   the second runs PROGRAM (a test program) on the same display and buses with the bridge on,
#   with TAGWELL_A11Y_BRIDGE set, and ends with its status.
# Exits 77 (skipped) when a tool is missing (scripts/install-deps.sh test).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# Debian's Python, which has the AT-SPI introspection data, whatever python3 comes first.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

for tool in dbus-run-session timeout "$python" "$launcher"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    2>/dev/null || { echo "SKIP: no AT-SPI for Python (gir1.2-atspi-2.0, python3-gi)"; exit 77; }

# Everything from here on runs on a session bus of its own, ended with the run; the time-out
# ends the whole process group.
if [ -z "${TAGWELL_A11Y_BUS:-}" ]; then
    export TAGWELL_A11Y_BUS=1
    exec timeout -k 10 300 dbus-run-session -- bash "$0" "$@"
fi

. "$here/session.sh"

if [ "$1" = --run ]; then
    program=$(realpath "$2")
    shift 2
else
    program=''
    tagwell=$(realpath "$1")
    print=$(realpath "$2")
fi

launcher_pid='' listener_pid='' xclip_pid=''
stop_helpers() {
    local pid
    for pid in "$xclip_pid" "$listener_pid" "$launcher_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    cleanup
}
trap stop_helpers EXIT
# A failure shows what the listener had too.
eval "session_$(declare -f fail)"
fail() {
    for log in events listener.log launcher.log; do
        [ -s "$work/$log" ] && { echo "--- $log"; tail -n 20 "$work/$log"; }
    done
    session_fail "$@"
}

start_display
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

if [ -n "$program" ]; then
    status=0
    TAGWELL_A11Y_BRIDGE=1 timeout -k 5 240 "$program" "$@" || status=$?
    exit "$status"
fi

folder="$work/pictures"
mkdir -p "$folder" "$work/cwd"
for i in $(seq 1 12); do : >"$folder/picture $i.gif"; done
code="$work/code"
"$print" -n "$folder" >"$code"
length=$(wc -c <"$code")

events="$work/events"
: >"$events"
"$python" "$here/atspi.py" listen "$events" >"$work/listener.log" 2>&1 &
listener_pid=$!
listening() {
    kill -0 "$listener_pid" 2>/dev/null || fail "the listener ended: $(cat "$work/listener.log")"
    grep -qx ready "$work/listener.log"
}
wait_until 60 "listener on the accessibility bus" listening

start_tagwell "$tagwell" "$work/cwd"
# saw LINE: the listener has had the event LINE ("EVENT DETAIL1 DETAIL2") from the code box.
saw() { running && grep -qxF "$1" "$events"; }
selections() { grep -c '^object:text-selection-changed ' "$events" || true; }
selections_are() { running && [ "$(selections)" -eq "$1" ]; }
last_is() { running && [ "$(tail -n 1 "$events")" = "$1" ]; }

focus Tagwell
keys Tab Tab
xdotool type --delay 10 "$folder"
keys shift+Tab space
wait_until 60 "insert of the code on Print Code" saw "object:text-changed:insert 0 $length"

# From "Print Code" three Tabs reach the code box; the insertion point stays behind the code.
keys Tab Tab Tab
xdotool type --delay 30 xyz
wait_until 30 "insert of the typed z" saw "object:text-changed:insert $((length + 2)) 1"
saw "object:text-caret-moved $((length + 3)) 0" || fail "no caret move behind the typed z"
[ "$(selections)" -eq 0 ] || fail "selection-changed events with nothing ever selected:
$(grep selection "$events")"

# A line asked for over the bus is one visual line, not the whole paragraph.
typed="$work/typed"
{ cat "$code"; printf xyz; } >"$typed"
timeout -k 5 120 "$python" "$here/atspi.py" lines "$tagwell_pid" "$typed" \
    || fail "the lines over the accessibility bus"
running

# Selecting and unselecting change the selection; a plain move does not.
keys shift+Left
wait_until 30 "selection-changed on Shift+Left" selections_are 1
keys Right
wait_until 30 "selection-changed on the end of the selection" selections_are 2
keys Left Left
keys ctrl+End
wait_until 30 "caret move on Ctrl+End" last_is "object:text-caret-moved $((length + 3)) 0"
[ "$(selections)" -eq 2 ] || fail "selection-changed events on moves without a selection"

# Edit > Clear Code: the whole code goes, the program stays.
menu e c
wait_until 30 "delete of the whole code on Clear Code" \
    saw "object:text-changed:delete 0 $((length + 3))"
wait_until 30 "caret move to the start after Clear Code" last_is "object:text-caret-moved 0 0"

# A paste into the emptied box.
printf 'pasted text' >"$work/paste"
xclip -quiet -selection clipboard -i "$work/paste" >/dev/null 2>&1 &
xclip_pid=$!
wait_until 10 "text on the clipboard" clipboard_is "$work/paste"
keys ctrl+v
wait_until 30 "insert of the pasted text" saw "object:text-changed:insert 0 11"
keys ctrl+z
wait_until 30 "delete of the pasted text on undo" saw "object:text-changed:delete 0 11"

exit_tagwell
echo "PASS: $(wc -l <"$events") text events from the code box, each as expected; the program survived"
