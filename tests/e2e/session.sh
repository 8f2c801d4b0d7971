# SPDX-License-Identifier: MIT
# Sourced by the end-to-end scripts: a display of their own, tagwell on it, and bounded waits on
# what the user would see (a window, the focus, the clipboard, the end of the program).
# Sets $work (a scratch folder, removed on exit), DISPLAY and $tagwell_pid.
# Exits 77 (skipped) when Xvfb, xdotool or xclip is missing (scripts/install-deps.sh test).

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

# Starts Xvfb, which names its display on the descriptor we hand it once it accepts clients.
start_display() {
    exec 3>"$work/display"
    # -noreset: a client that only looks (xdotool, the program's own display check) would
    # otherwise make the server reset as it leaves, refusing whoever connects meanwhile.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    wait_until 20 "display from Xvfb" xvfb_named
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    xdotool getdisplaygeometry >/dev/null 2>&1 || fail "cannot connect to Xvfb on $DISPLAY"
}
xvfb_named() {
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start-up"
    [ -s "$work/display" ]
}

# Starts tagwell ($1) from the folder $2, with the arguments after them.
start_tagwell() {
    local program=$1 folder=$2
    shift 2
    (cd "$folder" && exec "$program" "$@") >"$work/tagwell.log" 2>&1 &
    tagwell_pid=$!
}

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

# clipboard_is FILE: the clipboard holds exactly FILE's bytes.
clipboard_is() {
    running && xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null \
        && cmp -s "$1" "$work/clipboard"
}

# Ends tagwell through File > Exit and checks that it ended with status 0.
exit_tagwell() {
    menu f e
    wait_until 30 "end of tagwell after File > Exit" ended
    local status=0
    wait "$tagwell_pid" || status=$?
    tagwell_pid=''
    [ "$status" -eq 0 ] || fail "tagwell ended with status $status after File > Exit"
}
ended() { ! kill -0 "$tagwell_pid" 2>/dev/null; }
