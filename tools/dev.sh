#!/usr/bin/env bash
# Builds Tavilo on Debian 12 and starts it, runs every test or every benchmark, or makes the
# Debian package.
#   tools/dev.sh run    build, then start the game
#   tools/dev.sh test   build with the tests, then run them all (CTest)
#   tools/dev.sh bench  build with the tests, then run every benchmark (bench/run.py)
#   tools/dev.sh deb    build with Debian's flags, write build/tavilo_<version>_<arch>.deb with
#                       CPack from the install rules, and check it with lintian (no errors
#                       and no warnings)
# Options after the mode go to CMake (CI: -DTAVILO_WARNINGS_AS_ERRORS=ON).
# Missing Debian packages are installed first with apt-get (as root, or through sudo), and the
# script says which and why before it does.
set -euo pipefail

mode=${1:-}
shift || true
case "$mode" in
run | test | bench | deb) ;;
*)
    echo "usage: $0 run|test|bench|deb [CMAKE_OPTION...]" >&2
    exit 2
    ;;
esac

# The game keeps its leaders file in the folder it is started from: the player's, not ours.
start_dir=$PWD
cd "$(dirname "$0")/.."

# To build and play: the compiler, CMake, Qt 6 Widgets and the fonts the game's texts use
# (fonts-noto-cjk for Japanese, Chinese and Korean, each in its own region's forms).
# qt6-svg-dev draws the scalable icon installed for the desktop. Qt's lupdate and lrelease
# (qt6-l10n-tools) with their CMake functions (qt6-tools-dev) compile the translations into
# the programs; qt6-translations-l10n holds Qt's own texts (the buttons of its message boxes).
build_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-tools-dev libgl-dev
    libxcb1-dev fonts-dejavu-core fonts-comic-neue fonts-noto-cjk qt6-translations-l10n)
# To test as well: an X server, three window managers to frame the windows in it and the tools
# that play the game there, the emoji font the picture tool draws with, and Python for the
# end-to-end driver; GNOME's mutter with XWayland and weston with Qt's Wayland platform, for the
# runs on Wayland; the accessibility bus with its Python bindings, through which the tests read
# the game as a screen reader does, and Debian's screen reader itself with its speech (Orca,
# speech-dispatcher, espeak-ng), which plays a whole game by ear; the validators of the desktop
# entry and the AppStream metadata, which check the installed game; clang-tidy for tools/tidy.sh;
# inotify-tools, with which a second user in a shared folder acts at the moment the game or the
# set maker does.
test_packages=(xvfb xauth xdotool imagemagick x11-utils openbox icewm mutter xwayland weston
    qt6-wayland python3 fonts-noto-color-emoji dbus at-spi2-core python3-pyatspi orca
    speech-dispatcher espeak-ng desktop-file-utils appstream clang-tidy inotify-tools)
# To package: dpkg-shlibdeps (dpkg-dev), which finds the dependencies, and file, with which
# CPack picks the executables to hand it; lintian checks the result.
deb_packages=(dpkg-dev file lintian)
# To run the benchmarks: the test packages, /usr/bin/time for the peak memory of a start, and
# valgrind, whose callgrind counts the instructions to the first paint; libvips-tools, whose
# vipsthumbnail the set maker is measured against.
bench_packages=("${test_packages[@]}" time valgrind libvips-tools)

wanted=("${build_packages[@]}")
[ "$mode" = test ] && wanted+=("${test_packages[@]}")
[ "$mode" = deb ] && wanted+=("${deb_packages[@]}")
[ "$mode" = bench ] && wanted+=("${bench_packages[@]}")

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

if [ "$mode" = deb ]; then
    # A build of its own, inside build/, with the compiler and linker flags Debian's own
    # packages are built with, all hardening included; the test build is left as it is. The
    # link for the shell goes to /usr/games, where Debian keeps the commands of games.
    package_build=build/deb
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    cmake -S . -B "$package_build" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
        -DCMAKE_INSTALL_BINDIR=games \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
    cmake --build "$package_build" -j "$(nproc)"
    cpack --config "$package_build/CPackConfig.cmake" -B "$PWD/build"
    version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$package_build/CPackConfig.cmake")
    package=build/tavilo_${version}_$(dpkg --print-architecture).deb
    echo "Checking $package with lintian ..."
    lintian --fail-on error,warning --info "$package"
    echo "Written: $package"
    exit 0
fi

build_dir=build
testing=OFF
[ "$mode" != run ] && testing=ON
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing "$@"
cmake --build "$build_dir" -j "$(nproc)"

if [ "$mode" = run ]; then
    game=$PWD/$build_dir/tavilo
    cd "$start_dir"
    exec "$game"
fi
if [ "$mode" = bench ]; then
    exec python3 bench/run.py "$build_dir"
fi
cd "$build_dir"
exec ctest --output-on-failure -j 2
