#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X server, with real key events: Page Up from the end of code whose last lines break
# inside a word (a long name without a blank, after names in mixed scripts) moves and returns,
# the insertion point far right behind typed blanks; the program still answers afterwards and
# copies the code.
#
# usage: pageup.sh TAGWELL TAGWELL_PRINT
set -euo pipefail
export LC_ALL=C.UTF-8

tagwell=$(realpath "$1")
print=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"

folder="$work/pictures"
mkdir -p "$folder" "$work/cwd"
long="😀$(printf 'M%.0s' $(seq 150))日本語の名前Ελληνικά"
for name in "café crème" "Ελληνικά ονόματα" "Кириллица имя" "العربية اسم" "日本語の名前" \
    "हिन्दी नाम" "Ünïcödé-Nämé" "😀 🎉 emoji" "$long"; do
    : >"$folder/$name.gif"
done
start_display
start_tagwell "$tagwell" "$work/cwd"

focus Tagwell
keys Tab Tab
xdotool type --delay 20 "$folder"
# "Print Code", then into the code box, to the end, blanks past the right edge, and a page up
# and down and up.
keys shift+Tab space Tab Tab Tab ctrl+End
blanks=40
for _ in $(seq "$blanks"); do keys space; done
keys Prior Next Prior Up Prior

# The keys are handled in order: the copy comes through only if Page Up returned.
printf before | xclip -selection clipboard
keys Tab space
copied() {
    running && xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null \
        && [ "$(cat "$work/clipboard")" != before ]
}
wait_until 30 "code on the clipboard after Page Up (did the program hang?)" copied
expected="$work/expected"
{ "$print" -n "$folder"; printf "%${blanks}s" ''; } >"$expected"
cmp -s "$expected" "$work/clipboard" || fail "the code on the clipboard is not the code typed"

exit_tagwell
echo "PASS: Page Up below lines broken inside a word returned and the program answered"
