# Shell functions shared by the checks that run in a fresh Debian 12 (tools/check-deb-chroot.sh,
# tools/check-ci-chroot.sh); source it from the repository's root, as root. The chroot is the
# folder named by the caller's variable root.

# Makes the bare system once, debootstrap --variant=minbase bookworm, and keeps it as the tar
# file $1 for later runs; delete the file to start from a newly made one.
make_minbase() {
    local base=$1 fresh
    [ -f "$base" ] && return
    echo "Making a minimal Debian 12 with debootstrap (kept in $base)"
    mkdir -p "$(dirname "$base")"
    fresh=$(mktemp -d /var/tmp/tavilo-debootstrap.XXXXXX)
    debootstrap --variant=minbase bookworm "$fresh" http://deb.debian.org/debian >/dev/null
    tar -C "$fresh" -cf "$base.part" .
    rm -rf --one-file-system "$fresh"
    mv "$base.part" "$base"
}

# Unpacks the bare system $1 into the empty folder $root and mounts what programs inside expect.
enter_chroot() {
    local base=$1
    echo "Unpacking the fresh system into $root"
    tar -C "$root" -xf "$base"
    # mktemp made the folder 0700, which would lock every other user out of the system.
    chmod 755 "$root"
    mount -t proc proc "$root/proc"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# Unmounts everything under the chroot and removes it, never crossing into a mount.
leave_chroot() {
    local mount
    for mount in tmp/.X11-unix dev/pts dev proc; do
        mountpoint -q "$root/$mount" && umount -l "$root/$mount"
    done
    rm -rf --one-file-system "$root"
}

# Runs a command as root in the chroot with a clean environment.
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"
}
