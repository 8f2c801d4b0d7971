#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The main window's peak memory on Xvfb, driven from outside: Print Code on a folder of COUNT
# GIF files, then Copy To Clipboard until xclip holds every byte of the code, then the window's
# peak resident size (VmHWM) beside the bound of three times the code's UTF-8 size and 64 MiB.
# One row for names in ASCII and one for names in Cyrillic, whose code is larger in UTF-8.
#
# usage: bench_memory.sh TAGWELL TAGWELL_PRINT [COUNT...]      (default: 1000000)
set -euo pipefail

tagwell=$(realpath "$1")
print=$(realpath "$2")
shift 2
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000000)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/session.sh"

burst() { xdotool key --delay 1 "$@"; }
clipboard_bytes() { xclip -o -selection clipboard 2>/dev/null | wc -c; }
holds() { running && [ "$(clipboard_bytes)" -eq "$1" ]; }
clear_clipboard() { printf 'x' | xclip -selection clipboard; wait_until 10 "cleared clipboard" holds 1; }
mib() { echo "scale=1; $1 / 1048576" | bc; }

start_display
printf '%8s %9s %12s %12s %12s %7s\n' images names "code MiB" "peak MiB" "bound MiB" "x code"
for count in "${counts[@]}"; do
    for stem in picture картинка; do
        names=ascii
        [ "$stem" = picture ] || names=cyrillic
        folder="$work/$names-$count"
        mkdir -p "$folder" "$work/cwd"
        (cd "$folder" && seq -f "$stem %07g.gif" 1 "$count" | xargs -d '\n' touch)
        bytes=$("$print" -n "$folder" | wc -c)
        start_tagwell "$tagwell" "$work/cwd"
        focus Tagwell
        keys Tab Tab
        # The folder's path, typed as its UTF-8 bytes would not be: pasted from the clipboard.
        printf '%s' "$folder" | xclip -selection clipboard
        keys ctrl+v
        clear_clipboard
        # "Print Code", then the focus walks to "Copy To Clipboard".
        burst shift+Tab space Tab Tab Tab Tab space
        wait_until 900 "$bytes bytes on the clipboard" holds "$bytes"
        peak=$(awk '/^VmHWM:/ { print $2 * 1024 }' "/proc/$tagwell_pid/status")
        bound=$((3 * bytes + 64 * 1048576))
        printf '%8d %9s %12s %12s %12s %7.2f\n' "$count" "$names" "$(mib "$bytes")" \
            "$(mib "$peak")" "$(mib "$bound")" "$(echo "$peak / $bytes" | bc -l)"
        exit_tagwell
        rm -rf "$folder"
    done
done
