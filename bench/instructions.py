#!/usr/bin/env python3
"""Instructions from process start to the first paint, of Tavilo and of an empty Qt window.

    python3 bench/instructions.py BUILD [--runs N]

Each program runs under valgrind's callgrind on a private Xvfb server; callgrind writes its
count when the program calls TaviloFirstPaintReached (bench/firstpaint.h), just after its
first paint has reached the window system. The count takes in the dynamic linker and
everything else the process runs in user space, and unlike a clock it hardly moves with the
load of the machine. `perf stat -e instructions` would be faster, but many virtual machines
and kernels refuse it (here it reports "not supported").
"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup  # noqa: E402

MARK = "TaviloFirstPaintReached"


def count_once(program, display, folder):
    """The instructions program ran before its first paint."""
    for old in glob.glob(os.path.join(folder, "callgrind.*")):
        os.remove(old)
    env = dict(os.environ, DISPLAY=display,
               XDG_RUNTIME_DIR=os.environ.get("XDG_RUNTIME_DIR", "/tmp"))
    env.pop("QT_QPA_PLATFORM", None)
    out = os.path.join(folder, "callgrind.%p")
    result = subprocess.run(
        ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", f"--dump-before={MARK}",
         "--dump-instr=no", "--compress-strings=no", program],
        env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=600,
        check=False)
    if result.returncode != 0 or "first-paint-ns" not in result.stdout:
        sys.exit(f"{program} under callgrind ended with {result.returncode} before its first "
                 f"paint:\n{result.stderr[-2000:]}")
    # The first dump holds what ran until the mark was reached; the last file, the rest.
    dumps = glob.glob(os.path.join(folder, "callgrind.*.1"))
    if len(dumps) != 1:
        sys.exit(f"{program}: callgrind wrote no count at {MARK}")
    with open(dumps[0]) as dump:
        for line in dump:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    sys.exit(f"{program}: no total in {dumps[0]}")


def run(build, runs=1):
    """The median count of each program over runs, taken in turns: {"game": n, "empty": n}."""
    if not shutil.which("valgrind"):
        sys.exit("valgrind is needed for the instruction counts")
    programs = {"game": os.path.join(build, "tavilo_firstpaint"),
                "empty": os.path.join(build, "emptywindow")}
    server, display = startup.start_xvfb()
    counts = {name: [] for name in programs}
    try:
        with tempfile.TemporaryDirectory() as folder:
            for _ in range(runs):
                for name, program in programs.items():
                    counts[name].append(count_once(program, display, folder))
    finally:
        server.terminate()
        server.wait()
    return {name: statistics.median(values) for name, values in counts.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder, with tavilo_firstpaint and emptywindow")
    parser.add_argument("--runs", type=int, default=1)
    args = parser.parse_args()
    counts = run(args.build, args.runs)
    print(f"instructions to the first paint, median of {args.runs}: game "
          f"{counts['game'] / 1e6:.1f} M, empty window {counts['empty'] / 1e6:.1f} M, ratio "
          f"{counts['game'] / counts['empty']:.3f}")


if __name__ == "__main__":
    main()
