#!/usr/bin/env bash
# Builds Tavilo and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize and runs every test there, leaks checked. Any report fails the run.
#   tools/sanitize.sh [CMAKE_OPTION...]
# Needs what tools/dev.sh test installs; CI runs it after that.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-sanitize
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=ON -DTAVILO_SANITIZE=ON "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

# A finding ends the process with a report; leaks are checked at every exit. Debian 12's Qt,
# X and font libraries report no leak in these runs, so nothing is suppressed: should one ever
# need to be, add LSAN_OPTIONS=suppressions=FILE with a reason for each entry.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$build_dir"
exec ctest --output-on-failure -j 2
