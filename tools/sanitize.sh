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

# A finding ends the process with a report; leaks are checked at every exit. The one leak a
# system library leaves (libdbus, when a screen reader does not answer in time) is suppressed by
# tools/lsan.supp, which gives the reason; nothing of ours is.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$build_dir"
exec ctest --output-on-failure -j 2
