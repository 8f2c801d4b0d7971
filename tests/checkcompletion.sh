#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion of tagwell-print offers its options, nothing for an option's value, and
# folders only for the FOLDER argument.
#   checkcompletion.sh SOURCE_DIR
set -euo pipefail
# shellcheck disable=SC1091 # the file under test, found through the argument
source "$1/resources/bash-completion/tagwell-print"
complete -p tagwell-print | grep -q -- '-F _tagwell_print' || { echo "FAIL: not registered"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/pictures" "$work/pages" "$work/-dashed"
: >"$work/picture.gif"
cd "$work"

# The offers for a command line whose last word is being completed, sorted, on one line.
offers() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _tagwell_print tagwell-print "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
}
failed=0
check() {
    local expected=$1
    shift
    local actual
    actual=$(offers "$@")
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: '$*' offers '$actual', not '$expected'"
        failed=1
    fi
}
check '--break --help --location --no-newline --version -h -n' tagwell-print -
check '--no-newline' tagwell-print --no
check '--break' tagwell-print -n --b
check '' tagwell-print --location ''
check '' tagwell-print --break ''
check 'pages pictures' tagwell-print --break 2 p
check '-dashed pages pictures' tagwell-print --location img/ ''
[ "$failed" -eq 0 ] && echo "PASS: options, option values and folders complete as they should"
exit "$failed"
