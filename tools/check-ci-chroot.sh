#!/usr/bin/env bash
# Runs CI (.ci/run) as CI runs it, on a fresh Debian 12: a minimal system made by
#   debootstrap --variant=minbase bookworm
# given only git, into which a commit of this repository is cloned; .ci/run then runs there as
# root with no display, no session bus and nothing installed for it, so everything it needs must
# come from the README's test command.
#
#   tools/check-ci-chroot.sh [COMMIT]       (default HEAD; uncommitted changes are not used)
#
# Runs as root (chroot, mounts) on a machine with network access to deb.debian.org; needs
# debootstrap and git. It takes about half an hour on two cores, too slow for CI itself: run it
# before a release and after changing CI or how the tests are set up. The bare system is kept
# as build/chroot/bookworm-minbase.tar (shared with tools/check-deb-chroot.sh); the whole output
# of .ci/run, each line stamped with the seconds since it started, is kept as
# build/chroot/ci-run.log. At the end it prints what a newcomer's first run costs: the packages
# installed, the build steps, and how long each phase of .ci/run took.
set -euo pipefail

cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
[ "$(id -u)" -eq 0 ] || { echo "run as root: the check uses chroot and mounts" >&2; exit 2; }
for tool in debootstrap git; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

step() { printf '\n== %s\n' "$*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# shellcheck source=tools/chroot.sh
. tools/chroot.sh
make_minbase build/chroot/bookworm-minbase.tar
root=$(mktemp -d /var/tmp/tavilo-ci-chroot.XXXXXX)
trap leave_chroot EXIT
enter_chroot build/chroot/bookworm-minbase.tar

step "apt-get install git, which a minimal system lacks"
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends git ca-certificates >/dev/null
packages_before=$(in_root dpkg-query -W -f='${db:Status-Status}\n' | grep -c '^installed$')
echo "The system holds $packages_before packages"

step "git clone of $commit"
git clone -q --no-local "$PWD" "$root/root/tavilo"
git -C "$root/root/tavilo" checkout -q "$commit"

step "bash .ci/run, as root, without a display or a session bus"
log=build/chroot/ci-run.log
status=0
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 CI=true \
    /bin/bash -c 'cd /root/tavilo && SECONDS=0 && { bash .ci/run 2>&1; echo "exit status $?"; } |
        while IFS= read -r line; do printf "[%5d] %s\n" "$SECONDS" "$line"; done' | tee "$log" ||
    status=$?
grep -q '\] exit status 0$' "$log" || status=1

step "What the first run cost"
packages_after=$(in_root dpkg-query -W -f='${db:Status-Status}\n' | grep -c '^installed$')
echo "Packages installed by the README's test command: $((packages_after - packages_before))"
# The first ninja line of the first build gives its number of steps.
steps=$(grep -m1 -o '\] \[1/[0-9]*\]' "$log" | grep -o '/[0-9]*' | tr -d / || true)
echo "Build steps of tools/dev.sh test: ${steps:-unknown}"
# Phases, by the first line each prints: the test build, the game without X11, clang-tidy, the
# sanitizer build.
phase_start() { grep -m1 -E "$1" "$log" | sed -E 's/^\[ *([0-9]+)\].*/\1/' || true; }
nox11_start=$(phase_start '^\[ *[0-9]+\] == the game without the X11 code')
tidy_start=$(phase_start '^\[ *[0-9]+\] == tools/tidy.sh')
sanitize_start=$(phase_start '^\[ *[0-9]+\] == tools/sanitize.sh')
end=$(tail -1 "$log" | sed -E 's/^\[ *([0-9]+)\].*/\1/')
minutes() { awk -v s="$1" 'BEGIN { printf "%.1f min", s / 60 }'; }
[ -n "$nox11_start" ] && echo "tools/dev.sh test (installing, building, every test): $(minutes "$nox11_start")"
[ -n "$nox11_start" ] && [ -n "$tidy_start" ] &&
    echo "the game without the X11 code: $(minutes $((tidy_start - nox11_start)))"
[ -n "$tidy_start" ] && [ -n "$sanitize_start" ] &&
    echo "tools/tidy.sh: $(minutes $((sanitize_start - tidy_start)))"
[ -n "$sanitize_start" ] && echo "tools/sanitize.sh: $(minutes $((end - sanitize_start)))"
echo ".ci/run in all: $(minutes "$end")"
[ "$status" -eq 0 ] || fail ".ci/run failed in the fresh system; its output is in $log"
step "PASSED: .ci/run on a fresh Debian 12 without a session bus"
