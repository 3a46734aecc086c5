#!/usr/bin/env bash
# A root of a newer Debian release with the packages a build needs, made once with mmdebstrap
# from Debian's packages and kept in the cache, for a build this machine's release cannot do
# (Qt 6.8 for WebAssembly needs Debian 13's emscripten). Sourced after scripts/deps.sh and
# scripts/qt-source.sh. Needs root (or sudo) for mmdebstrap and chroot.
#
#   zorvanel_debian_root SUITE PACKAGES...   makes the root when its cache is missing, prints it
#   zorvanel_in_root ROOT COMMAND...         runs COMMAND there, with the project and the cache
#                                            at the same paths as here
set -euo pipefail

zorvanel_root_cache=${ZORVANEL_CACHE:-/var/cache/zorvanel}

zorvanel_root_sudo=()
[ "$(id -u)" -eq 0 ] || zorvanel_root_sudo=(sudo)

# The steps of making one root, run by zorvanel_cached. The variant apt holds only what apt
# needs; the packages a build installs come in at once, so that nothing is installed later.
zorvanel_debian_root_steps() {
    local suite=$1 packages=$2 prefix=$3
    nice -n 19 "${zorvanel_root_sudo[@]}" mmdebstrap --variant=apt \
        --include="$packages" "$suite" "$prefix"
}

zorvanel_debian_root() {
    local suite=$1 key packages
    shift
    zorvanel_install_missing mmdebstrap >&2 # what it prints is no part of the answer
    packages=$(printf '%s\n' "$@" | sort -u | paste -sd,)
    key=$(echo "$suite $packages" | sha256sum | cut -c1-12)
    zorvanel_cached "a Debian $suite root" "$zorvanel_root_cache/debian-$suite-root-$key" \
        zorvanel_debian_root_steps "$suite" "$packages"
}

# In a mount namespace of its own, gone with the command: /proc, /dev, the project and the
# cache appear inside the root and nowhere else, and nothing is left mounted when it ends.
# Inside, nothing of this machine's environment but the cache's place and a login shell's.
zorvanel_in_root() {
    local root=$1 project
    shift
    project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    mkdir -p "$zorvanel_root_cache"
    # shellcheck disable=SC2016 # expanded by the shell inside
    "${zorvanel_root_sudo[@]}" unshare --mount --propagation private -- /bin/bash -euc '
        root=$1 project=$2 cache=$3
        shift 3
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mkdir -p "$root$project" "$root$cache"
        mount --bind "$project" "$root$project"
        mount --bind "$cache" "$root$cache"
        cp /etc/resolv.conf "$root/etc/resolv.conf"
        cd "$project"
        exec chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM=dumb ZORVANEL_CACHE="$cache" \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            /bin/bash -c "cd \"\$1\" && shift && exec \"\$@\"" - "$project" "$@"
    ' - "$root" "$project" "$zorvanel_root_cache" "$@"
}
