#!/bin/sh
# Runs a test executable as the unprivileged user "nobody", for tests of file permissions that
# root would ignore. The executable is copied into a fresh folder that user can reach, since the
# build folder may lie below one that is closed to others (root's home, say); so are the picture
# sets beside it, which the program finds there.
set -eu
exe=$1
shift
dir=$(mktemp -d /tmp/tavilo-unprivileged.XXXXXX)
trap 'rm -rf "$dir"' EXIT INT TERM
chmod 755 "$dir"
cp "$exe" "$dir/"
if [ -d "$(dirname "$exe")/Gfx" ]; then
    cp -R "$(dirname "$exe")/Gfx" "$dir/"
    chmod -R a+rX "$dir/Gfx"
fi
status=0
setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -u TMPDIR -u XDG_RUNTIME_DIR "$dir/$(basename "$exe")" "$@" || status=$?
exit "$status"
