#!/usr/bin/env bash
# Builds Tavilo on Debian 12 and either starts it or runs every test.
#   tools/dev.sh run    build, then start the game
#   tools/dev.sh test   build with the tests, then run them all (CTest)
# Options after the mode go to CMake (CI: -DTAVILO_WARNINGS_AS_ERRORS=ON).
# Missing Debian packages are installed first with apt-get (as root, or through sudo), and the
# script says which and why before it does.
set -euo pipefail

mode=${1:-}
shift || true
case "$mode" in
run | test) ;;
*)
    echo "usage: $0 run|test [CMAKE_OPTION...]" >&2
    exit 2
    ;;
esac

# The game keeps its leaders file in the folder it is started from: the player's, not ours.
start_dir=$PWD
cd "$(dirname "$0")/.."

# To build and play: the compiler, CMake, Qt 6 Widgets and the fonts the game's texts use.
build_packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core fonts-comic-neue)
# To test as well: an X server and the tools that play the game in it, the emoji font the
# picture tool draws with, Python for the end-to-end driver, and clang-tidy for tools/tidy.sh.
test_packages=(xvfb xauth xdotool imagemagick x11-utils python3 fonts-noto-color-emoji clang-tidy)

wanted=("${build_packages[@]}")
[ "$mode" = test ] && wanted+=("${test_packages[@]}")

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Tavilo needs these Debian packages, which are not installed: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null; then
        as_root=(sudo)
    else
        echo "Run as root: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing them with apt-get ..."
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=build
testing=OFF
[ "$mode" = test ] && testing=ON
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing "$@"
cmake --build "$build_dir" -j "$(nproc)"

if [ "$mode" = run ]; then
    game=$PWD/$build_dir/tavilo
    cd "$start_dir"
    exec "$game"
fi
cd "$build_dir"
exec ctest --output-on-failure -j 2
