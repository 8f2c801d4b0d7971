#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Loads the tags of a folder of awkward names in headless Chromium and checks that every tag
shows exactly the picture of its own file.

usage: checkbrowser.py TAGWELL_PRINT

Each GIF file is a real picture of its own width. tagwell-print writes the tags (no File location,
so that a name's start is the URL's start) into a page in the same folder, which Chromium loads
from a file:// URL; a script on the page writes the width of every picture it loaded. A tag that
names another file shows that file's width (a decoy next to the name it would turn into), or none.
Exits 77 (skipped) when Chromium is missing (scripts/install-deps.sh test).
"""

import html
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import urllib.parse

# Bytes of the names: every kind of character the URL form encodes, some it keeps, and decoys.
NAMES = [
    b"plain.gif",
    b" lead.gif",  # a browser strips a blank that starts the URL
    b"lead.gif",
    b"  two.gif",
    b"two.gif",
    "line\u2028sep.gif".encode(),
    "para\u2029sep.gif".encode(),
    "linesep.gif".encode(),
    "fig\u202eexe.gif".encode(),
    "iso\u2066l\u2069.gif".encode(),
    "mark\u200e\u200f\u061c.gif".encode(),
    "zw\u200b\u200c\u200d\u2060.gif".encode(),
    "\ufeffbom.gif".encode(),
    "mid\ufeffbom.gif".encode(),
    "soft\u00adhyphen.gif".encode(),
    "nb\u00a0sp.gif".encode(),
    "em\u2003id\u3000nn\u202fog\u1680.gif".encode(),
    "nel\u0085csi\u009b.gif".encode(),
    "flag\U000e0067\U000e007f.gif".encode(),
    b"tab\tnl\ncr\rdel\x7f.gif",
    b'q"uote.gif',
    b"amp&copy.gif",
    b"hash#1.gif",
    b"query?.gif",
    b"per%25cent.gif",
    b"col:on.gif",
    b"back\\slash.gif",
    b"caf\xe9.gif",  # bytes that are not UTF-8
    b"\xff\xfe.gif",
    "\u00e9 \u00e8.gif".encode(),
    "e\u0301\u2764\ufe0f.gif".encode(),
    "\u05d0\u05d1.gif".encode(),
]

TIMEOUT = 120  # seconds for Chromium to load the page and dump it


def gif(width):
    """A GIF of `width` by 1 pixels: a clear code before every pixel keeps the codes 3 bits wide."""
    codes = []
    for _ in range(width):
        codes += [4, 0]
    codes.append(5)
    bits = 0
    value = 0
    data = bytearray()
    for code in codes:
        value |= code << bits
        bits += 3
        while bits >= 8:
            data.append(value & 0xFF)
            value >>= 8
            bits -= 8
    if bits:
        data.append(value)
    blocks = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return (b"GIF89a" + width.to_bytes(2, "little") + b"\x01\x00\x80\x00\x00"
            + b"\x00\x00\x00\xff\xff\xff"
            + b"\x2c\x00\x00\x00\x00" + width.to_bytes(2, "little") + b"\x01\x00\x00"
            + b"\x02" + blocks + b"\x00\x3b")


PAGE = b"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>tags</title></head><body>
<div id="tags">%s</div>
<pre id="widths"></pre>
<script>
window.addEventListener("load", () => {
  const widths = Array.from(document.querySelectorAll("#tags img"), img => img.naturalWidth);
  document.getElementById("widths").textContent = "widths=" + JSON.stringify(widths) + ";";
});
</script>
</body></html>
"""


def run_chromium(chromium, url, profile):
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
             "--dump-dom"]
    if os.getuid() == 0:
        flags.append("--no-sandbox")  # Chromium refuses to run as root with its sandbox
    # A session of its own, so that a time-out ends Chromium's helper processes with it.
    process = subprocess.Popen([chromium] + flags + [url], stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, start_new_session=True)
    try:
        out, err = process.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        sys.exit(f"FAIL: Chromium did not dump the page within {TIMEOUT} s")
    return process.returncode, out.decode("utf-8", "replace"), err.decode("utf-8", "replace")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tool = sys.argv[1]
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        print("SKIP: chromium is not installed")
        return 77

    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work.encode(), b"pictures")
        os.mkdir(folder)
        widths = {}
        for i, name in enumerate(NAMES):
            widths[name] = 10 + i
            with open(os.path.join(folder, name), "wb") as picture:
                picture.write(gif(widths[name]))

        done = subprocess.run([tool, "-n", folder], capture_output=True, timeout=60)
        if done.returncode != 0:
            sys.exit(f"FAIL: tagwell-print exited {done.returncode}: {done.stderr!r}")
        tags = done.stdout
        page = os.path.join(folder, b"page.html")
        with open(page, "wb") as out:
            out.write(PAGE % tags)

        # Which file each tag names, read from its URL as a browser reads it: entities, then %XX.
        sources = re.findall(rb'<IMG SRC="([^"]*)" > ', tags)
        expected = [urllib.parse.unquote_to_bytes(html.unescape(s.decode()).encode())
                    for s in sources]
        if sorted(expected) != sorted(NAMES):
            sys.exit(f"FAIL: the tags name {sorted(expected)!r}, the folder holds {sorted(NAMES)!r}")

        url = "file://" + urllib.parse.quote(os.fsdecode(page))
        status, dom, err = run_chromium(chromium, url, os.path.join(work, "profile"))
        found = re.search(r"widths=(\[[0-9,]*\]);", dom)
        if not found:
            sys.exit(f"FAIL: Chromium (exit {status}) gave no widths\n{dom[-2000:]}\n{err[-2000:]}")
        loaded = json.loads(found.group(1))
        if len(loaded) != len(expected):
            sys.exit(f"FAIL: the page holds {len(loaded)} pictures, tagwell-print wrote "
                     f"{len(expected)} tags")
        by_width = {width: name for name, width in widths.items()}
        failures = [(source, name, by_width.get(width))
                    for source, name, width in zip(sources, expected, loaded)
                    if width != widths[name]]
        for source, name, shown in failures:
            print(f"FAIL: <IMG SRC=\"{source.decode(errors='replace')}\"> for {name!r} shows "
                  + (f"{shown!r}" if shown else "no picture"))
        if failures:
            return 1
    print(f"PASS: Chromium showed each of {len(loaded)} tags' own picture")
    return 0


if __name__ == "__main__":
    sys.exit(main())
