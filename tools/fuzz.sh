#!/usr/bin/env bash
# Fuzzes what Tavilo reads from disk with libFuzzer, under AddressSanitizer and
# UndefinedBehaviorSanitizer (Debian 12: clang-14 and libfuzzer-14-dev).
#   tools/fuzz.sh --list          the targets, one a line
#   tools/fuzz.sh NAME SECONDS    builds what NAME needs in build-fuzz and runs it that long
# Each target starts from its seeds in fuzz/corpus/NAME and keeps what it learns in
# build-fuzz/corpus/NAME. A finding (crash, sanitizer report, leak, failed check, timeout) is
# saved as build-fuzz/findings/NAME-* and makes the script exit non-zero; replay it with
#   build-fuzz/fuzz/fuzz_NAME build-fuzz/findings/NAME-crash-...
# Once fixed, keep the finding in fuzz/corpus/NAME: every ctest run replays the corpus there
# (tst_fuzzreplay_NAME), built by the normal compiler without libFuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

targets() { sed -n 's/^tavilo_add_fuzzer(fuzz_\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt; }

usage() {
    echo "usage: $0 --list | NAME SECONDS" >&2
    exit 2
}

[ $# -ge 1 ] || usage
if [ "$1" = --list ]; then
    targets
    exit 0
fi
[ $# -eq 2 ] || usage
name=$1
seconds=$2
targets | grep -qx -- "$name" || {
    echo "$0: no target \"$name\"; the targets are: $(targets | tr '\n' ' ')" >&2
    exit 2
}
[[ $seconds =~ ^[0-9]+$ ]] || usage

for tool in clang++-14 cmake ninja; do
    command -v "$tool" >/dev/null || {
        echo "$0: needs $tool (Debian: clang-14 libfuzzer-14-dev cmake ninja-build)" >&2
        exit 1
    }
done

build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Our code carries libFuzzer's coverage hooks and both sanitizers; Qt, not instrumented, is
# reached through it. A finding stops the run at once rather than being reported and passed.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja "${launcher[@]}" \
        -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF -DTAVILO_FUZZ=ON \
        -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link" \
        -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
fi
cmake --build "$build" -j 2 --target "fuzz_$name"

# Absolute paths: the targets work in a folder of their own, as the game works in the player's.
corpus=$PWD/$build/corpus/$name
findings=$PWD/$build/findings
mkdir -p "$corpus" "$findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" "$corpus" "$PWD/fuzz/corpus/$name"
