# SPDX-License-Identifier: MIT
# Sourced by the end-to-end scripts: a display of their own with tagwell on it, and the keyboard.
# Sets $work (a scratch folder, removed on exit), DISPLAY and $tagwell_pid.

work=$(mktemp -d)
xvfb_pid= tagwell_pid=
cleanup() {
    [ -n "$tagwell_pid" ] && kill "$tagwell_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb, which names its display on the descriptor we hand it.
start_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Starts tagwell ($1) from the folder $2.
start_tagwell() {
    (cd "$2" && exec "$1") >"$work/tagwell.log" 2>&1 &
    tagwell_pid=$!
}

focus() { # a window by its exact caption
    local id
    id=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    xdotool windowfocus --sync "$id"
    sleep 0.3
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
