#!/usr/bin/env python3
"""Runs every benchmark of Tavilo and prints each figure beside its target and its baseline.

    python3 bench/run.py BUILD [--pairs N]

BUILD is a build folder configured with the tests (tools/dev.sh bench makes one). The
in-process figures come from QtTest's QBENCHMARK (bench_board, bench_rules); start-up and
memory from bench/startup.py, which runs the program and an empty Qt window in turns under
Xvfb; the instructions each runs to its first paint from bench/instructions.py (callgrind); the
processor time and memory of reading the costliest pictures from bench/pictures.py; the set
maker against vipsthumbnail from bench/makeset.py. One run's figures are shown; on a busy
machine, run it again before believing a miss.
"""

import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import instructions  # noqa: E402
import makeset  # noqa: E402
import pictures  # noqa: E402
import startup  # noqa: E402

RESULT = re.compile(r'^RESULT : \w+::(\w+)\(\):(?:"([^"]*)":)?\s*$')
VALUE = re.compile(r'^\s*[0-9.e+-]+ msecs per iteration \(total: ([0-9,.]+), iterations: (\d+)\)')
# QtTest's wall clock counts whole milliseconds: each benchmark runs until its calls add up to
# at least this many, so a figure far below a millisecond is the total divided by many calls,
# to within half a percent, not one call's time rounded to the clock's tick.
MINIMUM_TOTAL_MS = 200


def qbenchmarks(program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    output = subprocess.run([program, "-minimumvalue", str(MINIMUM_TOTAL_MS)], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            check=False).stdout
    figures = {}
    name = None
    for line in output.splitlines():
        if match := RESULT.match(line):
            name = match.group(1) + (f"/{match.group(2)}" if match.group(2) else "")
        elif name and (match := VALUE.match(line)):
            total = float(match.group(1).replace(",", ""))
            figures[name] = total / int(match.group(2))
            figures[name + "#calls"] = int(match.group(2))
            name = None
        elif line.startswith("FAIL!"):
            print(line, file=sys.stderr)
    return figures


def row(figure, measured, target, baseline, met):
    print(f"| {figure} | {measured} | {target} | {baseline} | {'met' if met else 'NOT MET'} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--pairs", type=int, default=50)
    args = parser.parse_args()

    board = qbenchmarks(os.path.join(args.build, "bench_board"))
    rules = qbenchmarks(os.path.join(args.build, "tests", "bin", "bench_rules"))
    starts = startup.run(args.build, args.pairs, [1024])
    counts = instructions.run(args.build)

    print("| Figure | Measured | Target | Baseline | |")
    print("| --- | --- | --- | --- | --- |")
    deal = rules.get("deal", float("nan"))
    for set_name, limit in (("bundled", 1.0), ("1024x1024", 16.0)):
        ms = board.get(f"newGame/{set_name}", float("nan"))
        calls = board.get(f"newGame/{set_name}#calls", 0)
        row(f"NewGame, real tiles, {set_name} pictures kept", f"{ms:.3f} ms ({calls} calls)",
            f"<= {limit:g} ms",
            f"{deal:.4f} ms (NewGame on fake tiles)", ms <= limit)
    repaint = board.get("tileRepaint", float("nan"))
    for set_name in ("bundled", "1024x1024"):
        ms = board.get(f"tileClick/{set_name}", float("nan"))
        calls = board.get(f"tileClick/{set_name}#calls", 0)
        row(f"Tile click to end of repaint, {set_name}", f"{ms:.3f} ms ({calls} calls)", "<= 16 ms",
            f"{repaint:.3f} ms (the tile's repaint alone)", ms <= 16.0)
    one = board.get("optionsOpening/1 set", float("nan"))
    many = board.get("optionsOpening/10000 sets", float("nan"))
    row("Options1Click to first paint, 10000 sets", f"{many:.1f} ms (+{many - one:.1f} ms)",
        "<= 50 ms more than 1 set", f"{one:.2f} ms (1 set)", many - one <= 50.0)
    tick = board.get("previewTick/picture kept", float("nan"))
    decoded = board.get("previewTick/picture decoded", float("nan"))
    row("Preview tick, picture kept",
        f"{tick:.4f} ms ({board.get('previewTick/picture kept#calls', 0)} calls)", "<= 1 ms",
        f"{decoded:.3f} ms (decoded at every tick)", tick <= 1.0)
    ratio = counts["game"] / counts["empty"]
    row("Instructions to first paint, bundled (callgrind)",
        f"{counts['game'] / 1e6:.1f} M, x{ratio:.3f}", "<= x1.10",
        f"{counts['empty'] / 1e6:.1f} M (empty window with a menu)", ratio <= 1.10)
    bundled = starts["bundled"]
    cpu_ratio = bundled["cpu"] / bundled["base_cpu"]
    row(f"Processor time of a start, to its end after the first paint, bundled ({args.pairs} pairs)",
        f"{bundled['cpu']:.1f} ms, x{cpu_ratio:.2f}", "<= x1.10",
        f"{bundled['base_cpu']:.1f} ms (empty window with a menu)", cpu_ratio <= 1.10)
    for name, limits in (("bundled", (1.10, 1.10)), ("1024x1024", (1.25, 1.30))):
        r = starts[name]
        row(f"Start-up to first paint, {name} (ratio of medians, {args.pairs} pairs)",
            f"{r['ms']:.1f} ms, x{r['ratio']:.2f} (pair ratios IQR {r['ratio_q'][0]:.2f}-"
            f"{r['ratio_q'][1]:.2f}; processor x{r['cpu'] / r['base_cpu']:.2f})",
            f"<= x{limits[0]:.2f}", f"{r['base_ms']:.1f} ms (empty window with a menu)",
            r["ratio"] <= limits[0])
        row(f"Peak RSS, {name}", f"{r['mb']:.1f} MB, x{r['rss_ratio']:.2f}", f"<= x{limits[1]:.2f}",
            f"{r['base_mb']:.1f} MB (empty window with a menu)", r["rss_ratio"] <= limits[1])
    print()
    pictures.run(args.build)
    print()
    makeset.run(args.build)


if __name__ == "__main__":
    main()
