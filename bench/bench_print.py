#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times tagwell-print against `ls -f` on the same folders, and measures its streaming output.

usage: bench_print.py PATH/TO/tagwell-print [--sizes 10000,100000,1000000] [--runs 7]
                      [--shapes stem,apart,long,cyrillic,mixed]
                      [--stream-files 100000] [--location-bytes 100000]

Listing: folders of empty files (half of them GIF names, in both cases, the rest JPEG and PNG),
for each shape of name: "stem", "picture NNNNNNN" (the first 8 bytes alike); "apart", names that
differ in their first bytes; "long", a stem of 200 characters before the number; "cyrillic", a
Cyrillic stem; "mixed", Greek, CJK and Latin letters with accents in varying case. Both commands
run alternately into /dev/null, one warm-up each, then the medians of --runs runs.

Streaming: a folder of --stream-files GIF files and a File location of --location-bytes bytes
(about 10 GB of output at the defaults); peak memory and time from `/usr/bin/time -v` with the
output to /dev/null, then the same run through a pipe into `wc -c`, which counts the bytes, next
to `head -c` of as many bytes through the same kind of pipe as the floor.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time

EXTENSIONS = (".gif", ".GIF", ".jpg", ".png")

MIXED = ("\u03a3\u03b5\u03bb\u03af\u03b4\u03b1", "\u753b\u50cf", "\u00c9t\u00e9", "\u00e9T\u00c9", "\u03c3\u03b5\u03bb\u03af\u03b4\u03b1")

# Each shape's file name (without the extension) for the number i.
SHAPES = {
    "stem": lambda i: f"picture {i:07d}",
    "apart": lambda i: f"{(i * 2654435761) % 10000019:08d} picture",
    "long": lambda i: "a long stem of a name " * 9 + f"and a number {i:07d}",
    "cyrillic": lambda i: f"\u043a\u0430\u0440\u0442\u0438\u043d\u043a\u0430 {i:07d}",
    "mixed": lambda i: f"{MIXED[i % len(MIXED)]} {i:07d}",
}


def make_folder(root, name, count, extensions, shape=SHAPES["stem"]):
    folder = os.path.join(root, name)
    os.mkdir(folder)
    for i in range(count):
        path = os.path.join(folder, f"{shape(i)}{extensions[i % len(extensions)]}")
        os.close(os.open(path, os.O_WRONLY | os.O_CREAT, 0o644))
    return folder


def timed(cmd):
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def time_v(cmd):
    """Wall seconds and peak resident MiB of one run of cmd into /dev/null, from /usr/bin/time -v."""
    done = subprocess.run(["/usr/bin/time", "-v"] + cmd, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True, check=True)
    peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", done.stderr).group(1))
    wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): ([\d:.]+)", done.stderr)
    seconds = 0.0
    for part in wall.group(1).split(":"):
        seconds = seconds * 60 + float(part)
    return seconds, peak / 1024


def through_pipe(cmd):
    """Seconds and bytes of cmd's output read through a pipe by `wc -c`."""
    start = time.perf_counter()
    producer = subprocess.Popen(cmd, stdout=subprocess.PIPE)
    counted = subprocess.run(["wc", "-c"], stdin=producer.stdout, capture_output=True, text=True,
                             check=True)
    producer.stdout.close()
    if producer.wait() != 0:
        raise SystemExit(f"{cmd[0]} failed")
    return time.perf_counter() - start, int(counted.stdout.split()[0])


def listing(tool, root, shapes, sizes, runs):
    print(f"{'shape':>9} {'files':>9} {'tagwell-print s':>16} {'ls -f s':>9} {'ratio':>6}"
          f" {'peak MiB':>9}   (medians of {runs}, alternating, output to /dev/null)")
    for shape, count in ((shape, count) for shape in shapes for count in sizes):
        folder = make_folder(root, f"list-{shape}-{count}", count, EXTENSIONS, SHAPES[shape])
        ours = [tool, "--location", "images/", "--break", "4", folder]
        theirs = ["/bin/ls", "-f", folder]
        timed(ours), timed(theirs)
        mine, base = [], []
        for _ in range(runs):
            mine.append(timed(ours))
            base.append(timed(theirs))
        m, b = statistics.median(mine), statistics.median(base)
        _, peak = time_v(ours)
        print(f"{shape:>9} {count:>9} {m:>16.4f} {b:>9.4f} {m / b:>6.2f} {peak:>9.1f}", flush=True)
        shutil.rmtree(folder)


def streaming(tool, root, files, location_bytes):
    folder = make_folder(root, f"stream{files}", files, (".gif",))
    cmd = [tool, "--location", "x" * (location_bytes - 1) + "/", folder]
    print(f"\nstreaming: {files} GIF files, a File location of {location_bytes} bytes")
    seconds, peak = time_v(cmd)
    pipe_seconds, size = through_pipe(cmd)
    floor_seconds, _ = through_pipe(["head", "-c", str(size), "/dev/zero"])
    gb = size / 1e9
    print(f"{'output GB':>10} {'to':>10} {'seconds':>8} {'GB/s':>6} {'peak MiB':>9}")
    print(f"{gb:>10.2f} {'/dev/null':>10} {seconds:>8.2f} {gb / seconds:>6.2f} {peak:>9.1f}")
    print(f"{gb:>10.2f} {'wc -c':>10} {pipe_seconds:>8.2f} {gb / pipe_seconds:>6.2f}")
    print(f"{gb:>10.2f} {'(head -c)':>10} {floor_seconds:>8.2f} {gb / floor_seconds:>6.2f}"
          "           the pipe's floor: the same bytes from /dev/zero")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tool")
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--shapes", default=",".join(SHAPES))
    parser.add_argument("--stream-files", type=int, default=100_000)
    parser.add_argument("--location-bytes", type=int, default=100_000)
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)
    with tempfile.TemporaryDirectory() as root:
        shapes = [shape for shape in args.shapes.split(",") if shape]
        unknown = [shape for shape in shapes if shape not in SHAPES]
        if unknown:
            parser.error(f"unknown shapes: {', '.join(unknown)} (known: {', '.join(SHAPES)})")
        listing(tool, root, shapes, [int(n) for n in args.sizes.split(",") if n], args.runs)
        if args.stream_files > 0:
            streaming(tool, root, args.stream_files, args.location_bytes)


if __name__ == "__main__":
    main()
