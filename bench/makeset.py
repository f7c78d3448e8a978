#!/usr/bin/env python3
"""The set maker against the fastest thumbnailer: a set made of 18 camera photos beside one call of vipsthumbnail.

    python3 bench/makeset.py BUILD [--rounds N]

bench_pictures (built in BUILD) writes 18 photos as a camera takes them (4000 x 3000 JPEGs,
about 3 MB each, half of them turned by their EXIF orientation). Then, in turns and in both
orders, BUILD/tavilo-makeset makes a set of them and one call of vipsthumbnail (Debian's
libvips-tools) crops the same 18 photos to their centred 240 x 240 squares. Each round's wall
time and peak resident set size come from the kernel (wait4); the figures are the medians and
the ratio of the medians, with the spread of the rounds' ratios. Last, BUILD/bench_setswindow
makes the set through the game's window of picture sets, offscreen, a few times over, and tells
the longest time its GUI thread was kept from painting meanwhile, and how long Cancel takes to
stop a making 150 ms into it (and that it leaves nothing).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

RATIO_TARGET = 0.35
MEMORY_TARGET_MB = 150.0
PAINT_GAP_TARGET_MS = 50.0
CANCEL_TARGET_MS = 200.0
WINDOW_RUNS = 3


def measure(command, env=None):
    """Runs command to its end; returns its wall seconds and peak MB, failing on an error."""
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True, env=env)
    errors = process.stderr.read()
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - started
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{command[0]} failed: {errors}")
    return wall, usage.ru_maxrss / 1024


def run(build, rounds=10):
    """Prints one table row each for the set maker and vipsthumbnail, and their ratio."""
    vips = shutil.which("vipsthumbnail")
    if not vips:
        print("| Set of 18 camera photos against vipsthumbnail | needs vipsthumbnail "
              "(Debian: libvips-tools) | | | NOT MEASURED |")
        return None
    folder = tempfile.mkdtemp(prefix="tavilo-bench-makeset-")
    try:
        photos = os.path.join(folder, "Camera")
        subprocess.run([os.path.join(build, "bench_pictures"), "camera", photos], check=True)
        files = sorted(os.path.join(photos, name) for name in os.listdir(photos))
        home = os.path.join(folder, "home")
        os.makedirs(home)
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "share"))
        makeset, thumbnails = [], []
        for turn in range(rounds):
            into = os.path.join(folder, f"sets-{turn}")
            out = os.path.join(folder, f"thumbnails-{turn}")
            os.makedirs(out)
            maker = [os.path.join(build, "tavilo-makeset"), "--into", into, photos]
            thumbnailer = [vips, "--size", "240x240", "--smartcrop", "centre", "-o",
                           os.path.join(out, "%s.jpg")] + files
            # Both orders in turn, so neither always finds the files freshly in the cache.
            if turn % 2:
                thumbnails.append(measure(thumbnailer))
                makeset.append(measure(maker, env))
            else:
                makeset.append(measure(maker, env))
                thumbnails.append(measure(thumbnailer))
            shutil.rmtree(into)
            shutil.rmtree(out)
        maker_s = statistics.median(wall for wall, _ in makeset)
        vips_s = statistics.median(wall for wall, _ in thumbnails)
        ratios = sorted(m[0] / v[0] for m, v in zip(makeset, thumbnails))
        ratio = maker_s / vips_s
        peak = max(mb for _, mb in makeset)
        print("| Figure | Measured | Target | Baseline | |")
        print("| --- | --- | --- | --- | --- |")
        print(f"| Set of 18 camera photos, tavilo-makeset ({rounds} rounds, wall) | "
              f"{maker_s * 1000:.0f} ms, x{ratio:.2f} (rounds x{ratios[0]:.2f}-x{ratios[-1]:.2f}) | "
              f"<= x{RATIO_TARGET:.2f} | {vips_s * 1000:.0f} ms (one vipsthumbnail call, "
              f"{max(mb for _, mb in thumbnails):.0f} MB) | "
              f"{'met' if ratio <= RATIO_TARGET else 'NOT MET'} |")
        print(f"| Peak RSS of the set maker | {peak:.0f} MB | <= {MEMORY_TARGET_MB:g} MB | | "
              f"{'met' if peak <= MEMORY_TARGET_MB else 'NOT MET'} |")
        gaps, paints, making = [], [], []
        for _ in range(WINDOW_RUNS):
            output = subprocess.run([os.path.join(build, "bench_setswindow"), photos], env=env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                    check=True).stdout
            figures = dict(line.split() for line in output.splitlines() if len(line.split()) == 2)
            gaps.append(float(figures["longest-gap-ms"]))
            paints.append(int(figures["paints"]))
            making.append(float(figures["making-ms"]))
        gap = max(gaps)
        print(f"| Window making the set: longest time its GUI thread could not paint "
              f"({WINDOW_RUNS} runs) | {gap:.1f} ms | <= {PAINT_GAP_TARGET_MS:g} ms | "
              f"{min(paints)}-{max(paints)} paints in {min(making):.0f}-{max(making):.0f} ms | "
              f"{'met' if gap <= PAINT_GAP_TARGET_MS else 'NOT MET'} |")
        stops, left = [], 0
        for _ in range(WINDOW_RUNS):
            output = subprocess.run([os.path.join(build, "bench_setswindow"), photos, "cancel"],
                                    env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                    text=True, check=False).stdout
            figures = dict(line.split() for line in output.splitlines() if len(line.split()) == 2)
            stops.append(float(figures["cancel-ms"]))
            left += int(figures["left"])
        stop = max(stops)
        print(f"| Cancel 150 ms into the making, to the making stopped ({WINDOW_RUNS} runs) | "
              f"{stop:.1f} ms, {left} entries left | <= {CANCEL_TARGET_MS:g} ms, nothing left | | "
              f"{'met' if stop <= CANCEL_TARGET_MS and left == 0 else 'NOT MET'} |")
        return ratio
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=10)
    args = parser.parse_args()
    run(args.build, args.rounds)


if __name__ == "__main__":
    sys.exit(main())
