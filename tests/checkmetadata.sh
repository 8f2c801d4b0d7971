#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The menu entry and the AppStream metadata pass their validators without a word.
#   checkmetadata.sh SOURCE_DIR
# Exits 77 (skipped) when a validator is not installed (scripts/install-deps.sh test installs them).
set -euo pipefail
resources="$1/resources"

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

status=0
report=$(desktop-file-validate "$resources/org.tagwell.Tagwell.desktop" 2>&1) || status=1
if [ -n "$report" ] || [ "$status" -ne 0 ]; then
    echo "FAIL: desktop-file-validate:"; echo "$report"; exit 1
fi

# One pedantic hint stays: AppStream would like a lower-case component id, but the id is the
# reverse-DNS application id that the desktop file, the icon and the Wayland app id share.
accepted='^P: org\.tagwell\.Tagwell:[0-9]+: cid-contains-uppercase-letter org\.tagwell\.Tagwell$'
report=$(appstreamcli validate --no-net --pedantic "$resources/org.tagwell.Tagwell.metainfo.xml" 2>&1) \
    || status=1
remaining=$(grep -Ev "$accepted" <<<"$report" | grep -Ev '^$|Validation was successful' || true)
if [ -n "$remaining" ] || [ "$status" -ne 0 ]; then
    echo "FAIL: appstreamcli validate --no-net --pedantic:"; echo "$report"; exit 1
fi
echo "PASS: desktop-file-validate and appstreamcli validate --pedantic report nothing else than:"
grep -E "$accepted" <<<"$report" || true
