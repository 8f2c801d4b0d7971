#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program on a display of its own, for what only a real X server has (the primary
# selection); at most five minutes.
#
# usage: x11test.sh TEST_PROGRAM [ARGUMENTS...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"

start_display
export QT_QPA_PLATFORM=xcb
status=0
timeout --kill-after=10 300 "$@" || status=$?
[ "$status" -eq 124 ] && fail "$1 did not end within 300 s"
exit "$status"
