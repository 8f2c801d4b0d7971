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

# Every language Tagwell is translated into has each text of both files, so that a key or a
# paragraph added in English alone shows up here rather than as English on a translated desktop.
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
python3 - "$resources" "$1/translations" <<'PY' || exit 1
import os
import re
import sys
import xml.etree.ElementTree as ET

resources, translations = sys.argv[1], sys.argv[2]
languages = ["de", "es", "fr", "it", "ja", "pt_BR", "ru", "zh_CN"]
faults = []

entry = {}
with open(f"{resources}/org.tagwell.Tagwell.desktop", encoding="utf-8") as desktop:
    for line in desktop:
        match = re.match(r"([A-Za-z]+)(?:\[([A-Za-z_@]+)\])?=(.*)", line.rstrip("\n"))
        if match:
            entry[(match[1], match[2])] = match[3]
for key in ["Name", "GenericName", "Comment", "Keywords"]:
    for language in languages:
        if not entry.get((key, language)):
            faults.append(f"the desktop file has no {key}[{language}]")
for (key, language), value in entry.items():
    if language and key != "Name" and value == entry.get((key, None)):
        faults.append(f"the desktop file's {key}[{language}] is the English text")
    if language and language not in languages:
        faults.append(f"the desktop file has {key}[{language}], a language Tagwell lacks")

lang = "{http://www.w3.org/XML/1998/namespace}lang"
component = ET.parse(f"{resources}/org.tagwell.Tagwell.metainfo.xml").getroot()
# Each English element is followed by its translations, one a language, in the list's order;
# the release notes stay in English.
release_notes = {id(e) for release in component.iter("release") for e in release.iter()}
for parent in component.iter():
    children = list(parent)
    for index, child in enumerate(children):
        if child.tag not in ("name", "summary", "caption", "p") or lang in child.attrib \
                or id(child) in release_notes:
            continue
        text = " ".join(child.text.split())
        following = [c.get(lang) for c in children[index + 1:index + 1 + len(languages)]
                     if c.tag == child.tag]
        if following != languages:
            faults.append(f"<{child.tag}> '{text[:40]}' is followed by the languages {following}")
        for c in children[index + 1:index + 1 + len(languages)]:
            if c.tag == child.tag and child.tag != "name" and " ".join(c.text.split()) == text:
                faults.append(f"<{child.tag} xml:lang='{c.get(lang)}'> is the English text")

# Each screenshot is the tree's picture at its address, of the size declared, and at least 620
# pixels wide, as software centres ask.
source_dir = os.path.dirname(resources)
for image in component.iter("image"):
    path = os.path.join(source_dir, image.text.removeprefix("https://tagwell.org/"))
    if not os.path.isfile(path):
        faults.append(f"the screenshot {image.text} is not in the tree")
        continue
    with open(path, "rb") as picture:
        header = picture.read(24)
    # A PNG's width and height stand at bytes 16 to 23 of its header.
    size = (int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big"))
    declared_size = (int(image.get("width")), int(image.get("height")))
    if header[:8] != b"\x89PNG\r\n\x1a\n" or size != declared_size:
        faults.append(f"{path} is {size}, declared {image.get('width')}x{image.get('height')}")
    if size[0] < 620:
        faults.append(f"{path} is {size[0]} pixels wide, fewer than 620")

declared = [t.text for t in component.findall("translation") if t.get("type") == "qt"]
if declared != ["tagwell"]:
    faults.append(f"the metainfo declares the Qt translations {declared}, not ['tagwell']")
declared_languages = {item.text: item.get("percentage") for item in component.iter("lang")}
if declared_languages != {language: "100" for language in languages}:
    faults.append(f"the metainfo declares the languages {declared_languages},"
                  f" not each of {languages} at 100")
# Where the tree has the Qt translations' sources, each of these languages has one, finished.
if os.path.isdir(translations):
    for language in languages:
        source = f"{translations}/tagwell_{language}.ts"
        if not os.path.isfile(source):
            faults.append(f"translations/ has no tagwell_{language}.ts")
            continue
        unfinished = [t for t in ET.parse(source).getroot().iter("translation")
                      if t.get("type") == "unfinished"
                      or (t.get("type") is None and not (t.text or "").strip() and not len(t))]
        if unfinished:
            faults.append(f"tagwell_{language}.ts has {len(unfinished)} unfinished translations,"
                          " but the metainfo declares it complete")

for fault in faults:
    print(f"FAIL: {fault}")
sys.exit(1 if faults else 0)
PY

echo "PASS: desktop-file-validate and appstreamcli validate --pedantic report nothing else than:"
grep -E "$accepted" <<<"$report" || true
echo "PASS: both files carry their texts in every language"
