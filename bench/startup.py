#!/usr/bin/env python3
"""Start-up and memory of Tavilo against an empty Qt window with a menu, run in turns.

Each program is started under /usr/bin/time on a private Xvfb server; it prints the monotonic
clock once its window has first been painted and ends. Start-up is the time from just before
the process is started to that paint; memory is the peak resident set size (%M). The two
programs alternate, pair by pair and in both orders, so a change of load on the machine falls
on both alike.
"""

import argparse
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time


def start_xvfb():
    for number in range(150, 250):
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(
            ["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return server, f":{number}"
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
        server.wait()
    sys.exit("no free display for Xvfb")


def run_once(program, display, rss_file):
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=os.environ.get("XDG_RUNTIME_DIR", "/tmp"))
    env.pop("QT_QPA_PLATFORM", None)
    started = time.monotonic_ns()
    process = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", rss_file, program], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    watchdog = threading.Timer(60, process.kill)
    watchdog.start()
    output = process.stdout.read()
    # The processor time of the program, which /usr/bin/time waited for: less troubled than
    # the wall clock by other work on the machine.
    _, status, usage = os.wait4(process.pid, 0)
    watchdog.cancel()
    process.returncode = os.waitstatus_to_exitcode(status)
    painted = [line for line in output.splitlines() if line.startswith("first-paint-ns ")]
    if process.returncode != 0 or not painted:
        sys.exit(f"{program} ended with {process.returncode} before its first paint")
    with open(rss_file) as rss:
        peak_kb = int(rss.read().split()[-1])
    cpu_ms = (usage.ru_utime + usage.ru_stime) * 1000
    return (int(painted[0].split()[1]) - started) / 1e6, peak_kb / 1024, cpu_ms


def write_bmp(path, side, colour):
    row = bytes(colour) * side
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", 54 + len(row) * side, 0, 0, 54))
        out.write(struct.pack("<IiiHHIIiiII", 40, side, side, 1, 24, 0, len(row) * side, 2835, 2835, 0, 0))
        for _ in range(side):
            out.write(row)


def large_set_copy(program, folder, side):
    """A copy of program with a set "Animals" of side x side pictures beside it."""
    copy = os.path.join(folder, os.path.basename(program))
    shutil.copy2(program, copy)
    animals = os.path.join(folder, "Gfx", "Animals")
    os.makedirs(animals)
    for n in range(19):
        write_bmp(os.path.join(animals, "Space.bmp" if n == 0 else f"{n}.bmp"), side,
                  ((n * 37) % 256, (n * 91) % 256, 200))
    # Pictures are kept once they have settled (two seconds after their last change).
    time.sleep(2.5)
    return copy


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


def measure(program, baseline, pairs, display, rss_file):
    times = {program: [], baseline: []}
    rss = {program: [], baseline: []}
    cpu = {program: [], baseline: []}
    for warm in (program, baseline):
        run_once(warm, display, rss_file)
    for pair in range(pairs):
        order = (program, baseline) if pair % 2 == 0 else (baseline, program)
        for which in order:
            ms, mb, cpu_ms = run_once(which, display, rss_file)
            times[which].append(ms)
            rss[which].append(mb)
            cpu[which].append(cpu_ms)
    pair_ratios = [a / b for a, b in zip(times[program], times[baseline])]
    result = {
        "ms": statistics.median(times[program]),
        "ms_q": quartiles(times[program]),
        "base_ms": statistics.median(times[baseline]),
        "base_ms_q": quartiles(times[baseline]),
        "ratio": statistics.median(times[program]) / statistics.median(times[baseline]),
        "ratio_q": quartiles(pair_ratios),
        "cpu": statistics.median(cpu[program]),
        "base_cpu": statistics.median(cpu[baseline]),
        "mb": statistics.median(rss[program]),
        "base_mb": statistics.median(rss[baseline]),
    }
    result["rss_ratio"] = result["mb"] / result["base_mb"]
    return result


def run(build, pairs, sides):
    program = os.path.join(build, "tavilo_firstpaint")
    baseline = os.path.join(build, "emptywindow")
    server, display = start_xvfb()
    results = {}
    try:
        with tempfile.TemporaryDirectory() as work:
            rss_file = os.path.join(work, "rss")
            results["bundled"] = measure(program, baseline, pairs, display, rss_file)
            for side in sides:
                folder = os.path.join(work, f"large{side}")
                os.makedirs(folder)
                copy = large_set_copy(program, folder, side)
                results[f"{side}x{side}"] = measure(copy, baseline, pairs, display, rss_file)
    finally:
        server.terminate()
        server.wait()
    return results


def describe(name, r):
    return (f"{name}: start-up {r['ms']:.1f} ms (IQR {r['ms_q'][0]:.1f}-{r['ms_q'][1]:.1f}) vs "
            f"{r['base_ms']:.1f} ms (IQR {r['base_ms_q'][0]:.1f}-{r['base_ms_q'][1]:.1f}), ratio "
            f"{r['ratio']:.2f} (pair ratios IQR {r['ratio_q'][0]:.2f}-{r['ratio_q'][1]:.2f}); "
            f"processor {r['cpu']:.0f} vs {r['base_cpu']:.0f} ms to the end; "
            f"peak RSS {r['mb']:.1f} MB vs {r['base_mb']:.1f} MB, ratio {r['rss_ratio']:.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder, with tavilo_firstpaint and emptywindow")
    parser.add_argument("--pairs", type=int, default=50)
    args = parser.parse_args()
    for name, r in run(args.build, args.pairs, [1024]).items():
        print(describe(name, r))


if __name__ == "__main__":
    main()
