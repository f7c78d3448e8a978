#!/usr/bin/env bash
# Runs clang-tidy with the checks chosen in .clang-tidy over Tavilo's own sources, tests
# included, using the compile commands of the build folder (built first, since the tests
# include code that Qt's moc generates). Any finding fails the run.
#   tools/tidy.sh [BUILD_FOLDER]      (default: build, as tools/dev.sh leaves it)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
if [ -z "$tidy" ]; then
    echo "$0: needs run-clang-tidy (Debian: clang-tidy)" >&2
    exit 1
fi
if [ ! -f "$build_dir/compile_commands.json" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
fi
cmake --build "$build_dir" -j "$(nproc)" >/dev/null

folders="app|platform|pictureset|tileart|game|leaders|options|makeset|translations|bench|tools|tests|fuzz"

# clang-tidy reports on a header only where .clang-tidy's filter names its folder: a header in a
# folder it does not name would go unchecked.
header_filter=$(sed -n "s/^HeaderFilterRegex: '\(.*\)'$/\1/p" .clang-tidy)
unchecked=$(find ${folders//|/ } -name '*.h' | sed "s|^|$PWD/|" | grep -Ev "$header_filter" || true)
if [ -n "$unchecked" ]; then
    echo "$0: HeaderFilterRegex in .clang-tidy misses these headers:" >&2
    echo "$unchecked" >&2
    exit 1
fi

# Our sources only: not the code moc generates into the build folder.
exec "$tidy" -quiet -p "$build_dir" -j "$(nproc)" "^$PWD/($folders)/.*\.cpp$"
