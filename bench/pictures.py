#!/usr/bin/env python3
"""Processor time and peak memory of reading the pictures that cost most, each in a process of its own.

    python3 bench/pictures.py BUILD [--cpu-limit SECONDS]

bench_pictures (built in BUILD) makes the pictures in a temporary folder, then reads each one
alone, as tavilo-makeset reads a photo or as the game reads a face; the processor time (user and
system) and the peak resident set size come from the kernel (wait4). Last, BUILD/tavilo-makeset
makes a set of a folder holding 10,000 damaged JPEG files named before 18 good photos. A process
over the processor-time limit is stopped by the kernel (RLIMIT_CPU) and shown as over it.
"""

import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

# What each picture is, the file bench_pictures makes, and how it is read.
PICTURES = [
    ("Progressive JPEG, 4000 x 3000, 2,000 scans", "scans-2000.jpg", "photo"),
    ("Progressive JPEG, 4000 x 3000, 20,000 scans", "scans-20000.jpg", "photo"),
    ("PNG, 8000 x 8000 RGBA", "rgba-8000.png", "photo"),
    ("GIF, screen 8000 x 8000, 35 bytes", "screen-8000.gif", "photo"),
    ("Baseline JPEG, 8000 x 8000", "baseline-8000.jpg", "photo"),
    ("Baseline JPEG, 7999 x 8000", "baseline-7999x8000.jpg", "photo"),
    ("RLE8 BMP, 16384 x 3900, 1,080 bytes, as a face", "rle8-16384x3900.bmp", "face"),
    ("RLE8 BMP, 16384 x 3900, no two rows alike, 16 KB, as a face", "rle8-16384x3900-marked.bmp",
     "face"),
    ("RLE8 BMP, 16384 x 3900, every pixel coded in runs, 516 KB, as a face",
     "rle8-16384x3900-full.bmp", "face"),
    ("RLE8 BMP, 16384 x 3900, 1,080 bytes, as a photo", "rle8-16384x3900.bmp", "photo"),
    ("Progressive JPEG, 4000 x 3000, 41 scans (the most taken at its size)", "scans-41.jpg",
     "photo"),
    ("PNG, 5600 x 5600 RGBA (the largest taken)", "rgba-5600.png", "photo"),
    ("Progressive JPEG photo, 6000 x 4000, 10 scans (the largest taken)",
     "progressive-6000x4000.jpg", "photo"),
    ("The same photo, its last scan repeated to 20 scans (the most taken at its size)",
     "progressive-6000x4000-20.jpg", "photo"),
]

CPU_TARGET_S = 2.0
MEMORY_TARGET_MB = 300.0
# A face is read when its tile is first turned: the board must not stop for longer.
FACE_TARGET_MS = 100.0
MAKESET_TARGET_S = 10.0


def measure(command, cpu_limit, env=None):
    """Runs command; returns its output, wall seconds, processor seconds and peak MB."""
    def limit():
        resource.setrlimit(resource.RLIMIT_CPU, (cpu_limit, cpu_limit + 1))

    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True, preexec_fn=limit, env=env)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - started
    signalled = os.WIFSIGNALED(status)
    cpu = usage.ru_utime + usage.ru_stime
    return output.strip(), wall, cpu, usage.ru_maxrss / 1024, signalled


def run(build, cpu_limit=60):
    """Makes the pictures, reads each and prints a table row for each, then one for the set maker."""
    program = os.path.join(build, "bench_pictures")
    folder = tempfile.mkdtemp(prefix="tavilo-bench-pictures-")
    try:
        subprocess.run([program, "make", folder], check=True)
        print("| Picture | Outcome | Processor time (the reading alone) | Peak RSS | Target |")
        print("| --- | --- | --- | --- | --- |")
        for title, name, mode in PICTURES:
            output, _, cpu, mb, stopped = measure([program, mode, os.path.join(folder, name)],
                                                  cpu_limit)
            lines = output.splitlines()
            reading = [line.split()[1] for line in lines if line.startswith("reading-ms ")]
            output = lines[0] if lines else ""
            shown = (f"over {cpu_limit} s (stopped)" if stopped
                     else f"{cpu:.2f} s ({float(reading[0]):.0f} ms)" if reading else f"{cpu:.2f} s")
            met = not stopped and cpu <= CPU_TARGET_S and mb <= MEMORY_TARGET_MB
            target = f"<= {CPU_TARGET_S:g} s, <= {MEMORY_TARGET_MB:g} MB"
            if mode == "face":
                met = met and bool(reading) and float(reading[0]) <= FACE_TARGET_MS
                target += f", reading <= {FACE_TARGET_MS:g} ms"
            outcome = output if len(output) <= 90 else output[:87] + "..."
            print(f"| {title} | {outcome or '-'} | {shown} | {mb:.0f} MB | "
                  f"{target}: {'met' if met else 'NOT MET'} |")

        home = os.path.join(folder, "home")
        os.makedirs(home)
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "share"))
        into = os.path.join(folder, "sets")
        output, wall, cpu, mb, stopped = measure(
            [os.path.join(build, "tavilo-makeset"), "--into", into, "--name", "Damaged",
             os.path.join(folder, "damaged")], max(cpu_limit, 1000), env)
        made = os.path.isdir(os.path.join(into, "Damaged"))
        print(f"| tavilo-makeset, 10,000 damaged JPEG files before 18 photos | "
              f"{'set made' if made else 'NO SET'} | {cpu:.2f} s ({wall:.2f} s wall) | {mb:.0f} MB | "
              f"<= {MAKESET_TARGET_S:g} s: {'met' if made and wall <= MAKESET_TARGET_S else 'NOT MET'} |")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--cpu-limit", type=int, default=60)
    args = parser.parse_args()
    run(args.build, args.cpu_limit)


if __name__ == "__main__":
    sys.exit(main())
