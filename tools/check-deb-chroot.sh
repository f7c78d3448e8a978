#!/usr/bin/env bash
# Checks the Debian package on a fresh Debian 12: a minimal system made by
#   debootstrap --variant=minbase bookworm
# in which the package must install with apt-get and pull in everything it needs, start as a
# normal user from its desktop entry's command and from a login shell, and leave no file of
# its own behind after apt-get purge, while the player's leaders table stays.
#
#   tools/check-deb-chroot.sh [build/tavilo_<version>_<arch>.deb]
#
# Runs as root (chroot, mounts) on a machine with network access to deb.debian.org; needs
# debootstrap, Xvfb, xdotool and ImageMagick's import. It takes a few minutes, which is too slow for CI: run it by
# hand before a release. The bare system is kept as build/chroot/bookworm-minbase.tar and
# reused by later runs; delete it to start from a newly made one.
#
# The game runs inside the chroot and shows its window on an Xvfb server of this machine,
# whose socket is lent to the chroot, so the chroot gets nothing but the package and what it
# pulls in.
set -euo pipefail

cd "$(dirname "$0")/.."
arch=$(dpkg --print-architecture)
version=$(sed -n 's/^project(Tavilo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=$(realpath "${1:-build/tavilo_${version}_${arch}.deb}")
[ -f "$deb" ] || { echo "no package $deb: make it with tools/dev.sh deb" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "run as root: the check uses chroot and mounts" >&2; exit 2; }
for tool in debootstrap Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

step() { printf '\n== %s\n' "$*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# shellcheck source=tools/chroot.sh
. tools/chroot.sh
base=build/chroot/bookworm-minbase.tar
make_minbase "$base"

root=$(mktemp -d /var/tmp/tavilo-chroot.XXXXXX)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    leave_chroot
    rm -f "$root.before" "$root.after" "$root.owned" "$root.diff" "$root.apt"
}
trap cleanup EXIT

step "Unpacking the fresh system"
enter_chroot "$base"

in_root apt-get update -qq
in_root useradd --create-home --shell /bin/bash player
# What the system holds before the package: apt's and dpkg's own records and logs aside.
list_files() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./run \
        -o -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/cache -o -path ./var/log \
        -o -path ./home/player \) -prune -o -print | sort)
}
list_files >"$root.before"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get install -y -q "./tmp/$(basename "$deb")" >"$root.apt" 2>&1 || { cat "$root.apt"; fail "apt-get install"; }
echo "apt-get installed $(grep -c '^Setting up' "$root.apt") packages, $(grep '^Setting up tavilo' "$root.apt")"
in_root dpkg-query -W -f='${Status}\n' tavilo | grep -q 'install ok installed' || fail "tavilo is not installed"
echo "Depends:    $(in_root dpkg-query -W -f='${Depends}' tavilo)"
echo "Recommends: $(in_root dpkg-query -W -f='${Recommends}' tavilo)"
for package in fonts-comic-neue fonts-dejavu-core fonts-noto-cjk; do
    in_root dpkg-query -W -f='${Status}\n' "$package" | grep -q 'install ok installed' ||
        fail "the recommended $package was not installed"
done
ls "$root"/usr/lib/*/qt6/plugins/platforms/libqxcb.so >/dev/null 2>&1 ||
    fail "the X11 platform plugin of Qt was not pulled in"
echo "The X11 platform plugin is installed: $(cd "$root" && ls usr/lib/*/qt6/plugins/platforms/libqxcb.so)"
in_root dpkg -L tavilo | sort >"$root.owned"
echo "The package installed $(wc -l <"$root.owned") paths"

step "Starting an X server on this machine and lending its socket to the chroot"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 -u "$displayfd" display_number || fail "Xvfb did not start"
export DISPLAY=:$display_number
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

# Runs a command in the chroot as the player, in a login shell as a desktop session would.
as_player() {
    chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player LOGNAME=player \
        DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/player-runtime /bin/bash -lc "$1"
}
as_player 'mkdir -m 700 -p /tmp/player-runtime'

# Waits for the game's main window, checks what it shows, then ends the game with F10.
play() {
    local what=$1 window=
    for _ in $(seq 1 300); do
        kill -0 "$game_pid" 2>/dev/null || fail "$what: the game ended before its window showed"
        window=$(xdotool search --onlyvisible --name '^Tavilo: Animals$' 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "$what: no window \"Tavilo: Animals\" within 30 s"
    echo "$what: the window \"$(xdotool getwindowname "$window")\" shows"
    # A tile turned up changes the picture under the pointer: the installed sets are found.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local x=$((X + 67)) y=$((Y + HEIGHT - 505 + 59)) before after
    before=$(import -window root -crop "1x1+$x+$y" -depth 8 txt:- | tail -1)
    xdotool mousemove "$x" "$y" click 1
    for _ in $(seq 1 50); do
        after=$(import -window root -crop "1x1+$x+$y" -depth 8 txt:- | tail -1)
        [ "$after" != "$before" ] && break
        sleep 0.1
    done
    [ "$after" != "$before" ] || fail "$what: the first tile did not turn up"
    echo "$what: the first tile turned up (${before##* } became ${after##* })"
    xdotool windowfocus --sync "$window" key F10
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "$what: the game ended with exit status $status"
    echo "$what: F10 ended the game with exit status 0"
}

step "Starting the game as the player with the desktop entry's command"
desktop=$(grep -l '^Exec=' "$root"/usr/share/applications/*.desktop | head -1)
command=$(sed -n 's/^Exec=//p' "$desktop")
echo "$(basename "$desktop"): Exec=$command"
as_player "cd ~ && exec $command" &
game_pid=$!
play "menu start"
table=$root/home/player/.local/share/tavilo/Leads.dat
[ "$(stat -c %s "$table" 2>/dev/null)" = 152 ] || fail "no 152-byte table in ~/.local/share/tavilo"
[ ! -e "$root/home/player/Leads.dat" ] || fail "the menu start left Leads.dat in the home folder"
echo "menu start: the table is ~/.local/share/tavilo/Leads.dat (152 bytes), none in the home folder"

step "Starting the game as the player from a login shell, by its name"
as_player 'mkdir -p ~/games && cd ~/games && echo "tavilo is $(command -v tavilo)" && exec tavilo' &
game_pid=$!
play "shell start"
[ "$(stat -c %s "$root/home/player/games/Leads.dat" 2>/dev/null)" = 152 ] ||
    fail "the shell start made no table in its working directory"
echo "shell start: the table is ~/games/Leads.dat, in the shell's folder"

step "apt-get purge tavilo, then apt-get autoremove --purge"
in_root apt-get purge -y -q tavilo | grep -E '^(Removing|Purging)' || true
left=()
while read -r path; do
    [ -e "$root$path" ] || [ -L "$root$path" ] || continue
    # A folder that other packages own too, such as /usr/share/man/man6, stays for them.
    [ -d "$root$path" ] && [ ! -L "$root$path" ] && in_root dpkg-query -S "$path" >/dev/null 2>&1 &&
        continue
    left+=("$path")
done <"$root.owned"
[ ${#left[@]} -eq 0 ] || fail "purge left the package's files: ${left[*]}"
echo "Every path the package owned is gone, but for folders other packages own too"
in_root apt-get autoremove --purge -y -q | { grep -c '^Removing' || true; } |
    xargs printf 'autoremove removed %s packages pulled in for Tavilo\n'
list_files >"$root.after"
if ! diff "$root.before" "$root.after" >"$root.diff"; then
    echo "Differences from the fresh system after autoremove (not Tavilo's files):"
    grep '^[<>]' "$root.diff" | head -20
    grep -q -i tavilo "$root.diff" && fail "a file named after Tavilo is left"
else
    echo "The system is file for file as before the install (player's home and apt's records aside)"
fi
[ -f "$table" ] || fail "the purge removed the player's own table"
echo "The player's ~/.local/share/tavilo/Leads.dat stays"
step "PASSED: $(basename "$deb") on a fresh Debian 12"
