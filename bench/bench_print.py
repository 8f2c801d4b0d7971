#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times tagwell-print against `ls -f` on the same folders and prints the medians.

usage: bench_print.py PATH/TO/tagwell-print
Builds folders of 1,000, 10,000 and 100,000 empty files (half GIF names, in both cases, the rest
JPEG and PNG), then runs both commands alternately: one warm-up, then five timed runs each.
"""

import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 5
SIZES = (1_000, 10_000, 100_000)
EXTENSIONS = (".gif", ".GIF", ".jpg", ".png")


def make_folder(root, count):
    folder = os.path.join(root, f"f{count}")
    os.mkdir(folder)
    for i in range(count):
        open(os.path.join(folder, f"picture {i:06d}{EXTENSIONS[i % 4]}"), "w").close()
    return folder


def timed(cmd):
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def peak_rss_mib(cmd):
    """Peak resident memory of one run of cmd, from the kernel's own accounting."""
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.execv(cmd[0], cmd)
    _, _, usage = os.wait4(pid, 0)
    return usage.ru_maxrss / 1024


def main():
    tool = os.path.abspath(sys.argv[1])
    ls = ["/bin/ls", "-f"]
    with tempfile.TemporaryDirectory() as root:
        print(f"{'files':>8} {'tagwell-print s':>16} {'ls -f s':>9} {'ratio':>6} {'peak MiB':>9}")
        for count in SIZES:
            folder = make_folder(root, count)
            ours = [tool, "--location", "images/", "--break", "4", folder]
            theirs = ls + [folder]
            timed(ours), timed(theirs)
            mine, base = [], []
            for _ in range(RUNS):
                mine.append(timed(ours))
                base.append(timed(theirs))
            m, b = statistics.median(mine), statistics.median(base)
            print(f"{count:>8} {m:>16.4f} {b:>9.4f} {m / b:>6.2f} {peak_rss_mib(ours):>9.1f}")


if __name__ == "__main__":
    main()
