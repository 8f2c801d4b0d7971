#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The main window driven from outside on Xvfb, as the end-to-end test drives it: seconds from the
# keys until the clipboard, read with xclip, holds the code. "Copy" alone is the floor that the
# other two include; "Print Code" and "one key" each add their own work to it. The clipboard is
# polled, so the figures are good to the time one read of the clipboard takes. Copy is timed in
# alternating pairs with its own floor, "xclip -i" serving the same bytes until "xclip -o" holds them all:
# the medians of both and their ratio.
#
# usage: [TAGWELL_BENCH_NAME=STEM] bench_xvfb.sh TAGWELL TAGWELL_PRINT [COUNT...]
#        (default: 10000 100000; the pictures are named "STEM 000001.gif" and on, "picture"
#        unless TAGWELL_BENCH_NAME, in UTF-8, says otherwise; "print s" is tagwell-print on the
#        same folder)
set -euo pipefail

tagwell=$(realpath "$1")
print=$(realpath "$2")
shift 2
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 100000)
stem=${TAGWELL_BENCH_NAME:-picture}
# seq takes the stem as its format: a % in it stands for itself.
format="${stem//%/%%} %06g.gif"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/session.sh"

now() { date +%s.%N; }
# Keys at once: the window handles them in order.
burst() { xdotool key --delay 1 "$@"; }
clipboard_bytes() { xclip -o -selection clipboard 2>/dev/null | wc -c; }
holds() { running && [ "$(clipboard_bytes)" -eq "$1" ]; }
clear_clipboard() { printf 'x' | xclip -selection clipboard; wait_until 10 "cleared clipboard" holds 1; }
# since START BYTES: the seconds from START until the clipboard holds BYTES bytes, polled every
# 5 ms rather than the tests' 50, so that a copy that misses one poll loses little.
since() {
    local deadline=$((SECONDS + 600))
    until holds "$2"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no $2 bytes on the clipboard after 600 s"
        sleep 0.005
    done
    echo "$(now) - $1" | bc
}

start_display
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
pairs=5
printf '%8s %16s %10s %10s %7s %16s %10s\n' images "print+copy s" "copy s" "xclip s" ratio \
    "key+copy s" "print s"
for count in "${counts[@]}"; do
    folder="$work/pictures-$count"
    rm -rf "$folder"
    mkdir -p "$folder" "$work/cwd"
    (cd "$folder" && seq -f "$format" 1 "$count" | xargs -d '\n' touch)
    bytes=$("$print" -n "$folder" | wc -c)
    start=$(now)
    "$print" -n "$folder" >/dev/null
    front=$(echo "$(now) - $start" | bc)
    start_tagwell "$tagwell" "$work/cwd"
    focus Tagwell
    keys Tab Tab
    xdotool type --delay 5 "$folder"
    clear_clipboard
    # "Print Code", then the focus walks to "Copy To Clipboard".
    start=$(now)
    burst shift+Tab space Tab Tab Tab Tab space
    printed=$(since "$start" "$bytes")
    "$print" -n "$folder" >"$work/code"
    copies=() floors=()
    for ((pair = 0; pair < pairs; ++pair)); do
        clear_clipboard
        start=$(now)
        burst space
        copies+=("$(since "$start" "$bytes")")
        clear_clipboard
        start=$(now)
        xclip -i -selection clipboard <"$work/code"
        floors+=("$(since "$start" "$bytes")")
    done
    copied=$(printf '%s\n' "${copies[@]}" | median)
    floor=$(printf '%s\n' "${floors[@]}" | median)
    # Shift+Tab back into the code box keeps the insertion point at the end; a key, and copy.
    keys shift+Tab
    clear_clipboard
    start=$(now)
    burst x Tab space
    typed=$(since "$start" $((bytes + 1)))
    printf '%8d %16.3f %10.3f %10.3f %7.2f %16.3f %10.3f\n' "$count" "$printed" "$copied" \
        "$floor" "$(echo "$copied / $floor" | bc -l)" "$typed" "$front"
    exit_tagwell
done
