#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X server: what the desktop hands tagwell. A folder on the command line, a GIF picture
# in it, a folder that cannot be listed, and a folder or picture dragged from another program
# (e2e_dragsource, over XDND) onto the image list and onto the code box. Each time Print Code and
# Copy To Clipboard must give exactly what tagwell-print gives for that folder, which shows that
# the folder box holds the folder's every byte and that no dropped text went into the code box.
#
# usage: openfolder.sh TAGWELL TAGWELL_PRINT DRAGSOURCE
set -euo pipefail

tagwell=$(realpath "$1")
print=$(realpath "$2")
dragsource=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"

# A folder name that is not UTF-8, with a blank; names that are encoded in the tags.
folder="$work/"$'caf\xe9 pics'
other="$work/other"
mkdir -p "$folder" "$other" "$work/cwd"
for name in a.gif 'b&c.gif' $'n\xff.gif' skip.png; do : >"$folder/$name"; done
: >"$other/o.gif"
: >"$work/cwd/cwd.gif"

source_pid=''
start_display

# Print Code, then Copy To Clipboard, from the start-up focus on the image list; the clipboard
# must then hold tagwell-print's code for $1.
print_and_copy() {
    focus Tagwell
    keys Tab space Tab Tab Tab Tab space
    "$print" -n "$1" >"$work/expected"
    wait_until 30 "code of $(printf %q "$1") on the clipboard" clipboard_is "$work/expected"
}
tagwell_windows() { running && [ "$(xdotool search --onlyvisible --name '^Tagwell$' | wc -l)" -eq "$1" ]; }

start_tagwell "$tagwell" "$work/cwd" "$folder"
print_and_copy "$folder"
exit_tagwell
echo "ok: tagwell FOLDER"

start_tagwell "$tagwell" "$work/cwd" -- "$folder/a.gif"
print_and_copy "$folder"
exit_tagwell
echo "ok: tagwell -- FOLDER/PICTURE.gif"

# The message, titled like the window, comes over it; OK closes it and the window stays.
start_tagwell "$tagwell" "$work/cwd" "$work/gone"
wait_until 30 "message over the window" tagwell_windows 2
keys Return
wait_until 10 "closing of the message" tagwell_windows 1
focus Tagwell
exit_tagwell
echo "ok: tagwell MISSING shows a message"

# drag_onto X Y PATH...: drags PATHs from a window of another program and drops them at X, Y of
# tagwell's client area (below the menu bar); sets $ended_as to how the source saw it end.
drag_onto() {
    local x=$1 y=$2
    shift 2
    focus Tagwell
    local id
    id=$(window Tagwell)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    local target_x=$((X + x)) target_y=$((Y + HEIGHT - 203 + y))
    : >"$work/drag.out"
    "$dragsource" 800 500 "$@" >"$work/drag.out" 2>"$work/drag.log" &
    source_pid=$!
    wait_until 30 "the drag source's window" shown dragsource
    xdotool mousemove --sync 860 560 mousedown 1
    # The pointer crosses the window on its way, as a hand would move it.
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --sync $((860 + (target_x - 860) * step / 8)) \
            $((560 + (target_y - 560) * step / 8))
        sleep 0.1
    done
    xdotool mousemove --sync $((target_x + 2)) $((target_y + 2))
    # XDND answers each position; a drop is taken only once the target has answered.
    sleep 0.5
    xdotool mouseup 1
    wait_until 30 "the end of the drag" test -s "$work/drag.out"
    ended_as=$(cat "$work/drag.out")
}
# The source serves the dropped data until it is ended.
end_source() {
    kill "$source_pid" 2>/dev/null || true
    wait "$source_pid" 2>/dev/null || true
}

# The image list's middle: 60, 90 px into the client area; the code box's: 250, 120.
start_tagwell "$tagwell" "$work/cwd"
drag_onto 60 90 "$other"
[ "$ended_as" = copy ] || fail "a folder dropped on the image list ended as '$ended_as', not copy"
print_and_copy "$other"
end_source
exit_tagwell
echo "ok: a folder dropped on the image list"

start_tagwell "$tagwell" "$work/cwd"
drag_onto 250 120 "$folder/b&c.gif"
[ "$ended_as" = copy ] || fail "a picture dropped on the code box ended as '$ended_as', not copy"
print_and_copy "$folder"
end_source
exit_tagwell
echo "ok: a picture dropped on the code box"

echo "PASS: the command line's folder and picture, its missing folder, and drops from another program"
