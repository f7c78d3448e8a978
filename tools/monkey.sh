#!/usr/bin/env bash
# Runs the monkey test of the game's rules: EVENTS random clicks, commands and window actions
# against the game core with fake tiles and a virtual clock, checking the game state after each.
#   tools/monkey.sh EVENTS [SEED]      (SEED defaults to 1; the same seed gives the same run)
# Builds what it needs in build/, as tools/dev.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ] || ! [[ $1 =~ ^[0-9]+$ ]] || ! [[ ${2:-1} =~ ^[0-9]+$ ]]; then
    echo "usage: $0 EVENTS [SEED]" >&2
    exit 2
fi

build_dir=build
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
fi
cmake --build "$build_dir" -j 2 --target tavilo_monkey >/dev/null
exec "$build_dir/tests/bin/tavilo_monkey" "$1" "${2:-1}"
