#!/usr/bin/env bash
# Zorvanel's Debian package as Debian's build daemons make it: the source package from the tree,
# and the binary packages built from it in a root made with mmdebstrap's buildd variant that
# holds nothing but the build dependencies of debian/control, so that a missing one fails the
# build. Sourced after scripts/deps.sh, scripts/qt-source.sh (zorvanel_cached) and
# scripts/debian-root.sh. Needs root (or sudo) for mmdebstrap, overlays and chroot.
#
#   zorvanel_source_package ROOT OUT       the upstream tarball, the .dsc and Debian's part of
#                                          the source from the tree at ROOT, into OUT; prints the
#                                          .dsc's path
#   zorvanel_buildd_root SUITE ROOT [PROFILES]
#                                          a buildd root of SUITE with the build dependencies of
#                                          ROOT/debian/control (for the build profiles named),
#                                          made once into the cache; prints its path
#   zorvanel_root_layer BASE NAME PACKAGES...
#                                          the packages installed over a root, kept apart from
#                                          it as an overlay's layer, made once; prints its path
#   zorvanel_debian_package_roots ROOT     all the roots the package check uses, made once:
#                                          prints "NAME PATH" lines (trixie, bookworm, clock,
#                                          tools); bookworm's without what only the tests need
#   zorvanel_in_layers DIR LAYERS COMMAND...
#                                          runs COMMAND in a throw-away root made of LAYERS (a
#                                          colon-separated list, topmost first) with DIR at /build
#   zorvanel_build_in_root DIR LAYERS DSC SUBDIR [ENV...]
#                                          builds DSC as a user without rights in that root, in
#                                          DIR/SUBDIR, with ENV; the packages land in DIR/SUBDIR.
#                                          ZORVANEL_UMASK and ZORVANEL_FAKETIME (faketime's -f)
#                                          among ENV set the build's umask and clock
# shellcheck disable=SC2154 # zorvanel_root_sudo and zorvanel_root_cache: scripts/debian-root.sh
set -euo pipefail

# The Build-Depends fields of a debian/control, the one thing a buildd root is made from.
zorvanel_build_depends() {
    awk '/^Build-(Depends|Conflicts)/ { keep = 1; print; next }
        /^[^ \t]/ { keep = 0 }
        keep' "$1"
}

zorvanel_source_package() {
    local root=$1 out=$2 version upstream epoch stage
    version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
    upstream=${version%-*}
    epoch=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)
    stage="$out/zorvanel-$upstream"
    rm -rf "$stage"
    mkdir -p "$stage"
    # The tree as a fresh clone of it would have it, with what is not committed yet; the
    # upstream tarball is everything but debian/, the same bytes from every checkout.
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        grep -zv '^debian/' | tar -C "$root" --null -T - -cf - | tar -C "$stage" -xf -
    tar -C "$out" --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
        --mode=go=rX,u+rw -cf - "zorvanel-$upstream" | xz -6 >"$out/zorvanel_$upstream.orig.tar.xz"
    git -C "$root" ls-files -z --cached --others --exclude-standard debian |
        tar -C "$root" --null -T - -cf - | tar -C "$stage" -xf -
    # dpkg-source gives a file newer than the changelog entry the entry's time, and keeps an
    # older one's: debian/ gets the entry's time throughout, as in every checkout.
    find "$stage/debian" -exec touch -h -d "@$epoch" {} +
    (cd "$out" && dpkg-source -b "zorvanel-$upstream" >&2)
    rm -rf "$stage"
    echo "$out/zorvanel_${version#*:}.dsc"
}

# The steps of making a buildd root, run by zorvanel_cached: the build dependencies are
# installed as sbuild installs them, without what they recommend.
# shellcheck disable=SC2016 # the hooks' $1 is expanded by mmdebstrap
zorvanel_buildd_root_steps() {
    local suite=$1 control=$2 profiles=$3 prefix=$4 build=$5
    mkdir -p "$build/source/debian" &&
        cp "$control" "$build/source/debian/control" &&
        nice -n 19 "${zorvanel_root_sudo[@]}" mmdebstrap --variant=buildd \
            --customize-hook="copy-in $build/source /tmp" \
            --customize-hook="chroot \"\$1\" apt-get build-dep -y -q --no-install-recommends \
                ${profiles:+-P $profiles} /tmp/source" \
            --customize-hook='rm -rf "$1/tmp/source"' \
            "$suite" "$prefix"
}

zorvanel_buildd_root() {
    local suite=$1 root=$2 profiles=${3:-} key
    zorvanel_install_missing mmdebstrap >&2
    key=$( (echo "$suite $profiles" && zorvanel_build_depends "$root/debian/control") |
        sha256sum | cut -c1-12)
    zorvanel_cached "a Debian $suite buildd root" \
        "$zorvanel_root_cache/debian-$suite-buildd-$key" \
        zorvanel_buildd_root_steps "$suite" "$root/debian/control" "$profiles"
}

zorvanel_root_layer_steps() {
    local base=$1 packages=$2 prefix=$3 build=$4
    mkdir -p "$build/empty" &&
        ZORVANEL_LAYER_UPPER=$prefix zorvanel_in_layers "$build/empty" "$base" \
            sh -c "apt-get update -q && apt-get install -y -q --no-install-recommends $packages"
}

zorvanel_root_layer() {
    local base=$1 name=$2 packages key
    shift 2
    packages=$(printf '%s\n' "$@" | sort -u | paste -sd' ')
    key=$(echo "$base $packages" | sha256sum | cut -c1-12)
    zorvanel_cached "the $name over $(basename "$base")" "$base.$name-$key" \
        zorvanel_root_layer_steps "$base" "$packages"
}

# In a mount namespace of its own, gone with the command: an overlay of the layers with a
# scratch layer on top (or ZORVANEL_LAYER_UPPER, which keeps what the command changes), /proc,
# /dev, an empty /tmp, and DIR at /build. Inside, nothing of this machine's environment but a
# login shell's, and what the command's own `env` sets. The scratch folder is removed from out
# here once the command has ended: seen from here it holds no mounts.
zorvanel_in_layers() {
    local dir=$1 layers=$2 upper=${ZORVANEL_LAYER_UPPER:-} scratch status=0
    shift 2
    scratch=$(mktemp -d)
    # shellcheck disable=SC2016 # expanded by the shell inside
    "${zorvanel_root_sudo[@]}" unshare --mount --uts --propagation private -- /bin/bash -euc '
        dir=$1 layers=$2 upper=$3 scratch=$4
        shift 4
        [ -n "$upper" ] || upper=$scratch/upper
        mkdir -p "$upper" "$scratch/work" "$scratch/root"
        root=$scratch/root
        mount -t overlay overlay -o "lowerdir=$layers,upperdir=$upper,workdir=$scratch/work" "$root"
        mount -t proc proc "$root/proc"
        # A /dev of its own, with the harmless devices of the machine bound into it.
        mount -t tmpfs -o mode=755 tmpfs "$root/dev"
        for device in null zero full random urandom tty; do
            touch "$root/dev/$device"
            mount --bind "/dev/$device" "$root/dev/$device"
        done
        mkdir "$root/dev/pts" "$root/dev/shm"
        mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        ln -s pts/ptmx "$root/dev/ptmx"
        ln -s /proc/self/fd "$root/dev/fd"
        ln -s /proc/self/fd/0 "$root/dev/stdin"
        ln -s /proc/self/fd/1 "$root/dev/stdout"
        ln -s /proc/self/fd/2 "$root/dev/stderr"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        mkdir -p "$root/build"
        mount --bind "$dir" "$root/build"
        cp /etc/resolv.conf "$root/etc/resolv.conf"
        hostname zorvanel-build
        exec chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            /bin/bash -c "cd /build && exec \"\$@\"" - "$@"
    ' - "$dir" "$layers" "$upper" "$scratch" "$@" || status=$?
    "${zorvanel_root_sudo[@]}" rm -rf --one-file-system "$scratch"
    return "$status"
}

zorvanel_build_in_root() {
    local dir=$1 layers=$2 dsc=$3 subdir=$4
    shift 4
    mkdir -p "$dir/$subdir"
    cp "$dsc" "$(dirname "$dsc")"/zorvanel_*.tar.xz "$dir/$subdir/"
    chown -R 65534:65534 "$dir/$subdir"
    # As nobody, the way a buildd builds with Rules-Requires-Root: no; HOME is set by debhelper.
    # shellcheck disable=SC2016 # expanded by the shell inside
    zorvanel_in_layers "$dir" "$layers" chroot --userspec=65534:65534 / env "$@" \
        bash -euc 'umask "${ZORVANEL_UMASK:-0022}"
            # Only the clock moves on: files keep the times they were given, as they would a
            # year later (faketime would move those too, and dpkg-deb keeps a time older than
            # the changelog entry but sets a newer one to it).
            clock=()
            [ -z "${ZORVANEL_FAKETIME:-}" ] ||
                clock=(env NO_FAKE_STAT=1 faketime -f "$ZORVANEL_FAKETIME")
            cd "$1" && dpkg-source -x "$2" source >/dev/null &&
            cd source && "${clock[@]}" dpkg-buildpackage -us -uc' \
        - "/build/$subdir" "$(basename "$dsc")"
}

# What autopkgtest installs for the tests of debian/tests/control, but the package itself.
zorvanel_test_depends() {
    sed -n 's/^Depends://p' "$1/debian/tests/control" | tr ',' '\n' | tr -d ' ' |
        grep -v '^@$' | sort -u
}

# The roots are made side by side, and then the layers over Debian 13's: most of their making
# is fetching and unpacking. What runs in the background prints nothing: asked again once it is
# done, the cache answers at once.
zorvanel_debian_package_roots() {
    local root=$1 trixie bookworm tools pid status=0 clock_packages tools_packages
    zorvanel_buildd_root trixie "$root" >/dev/null &
    pid=$!
    bookworm=$(zorvanel_buildd_root bookworm "$root" nocheck) || status=$?
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || return "$status"
    trixie=$(zorvanel_buildd_root trixie "$root")
    # faketime for the second build, at another time, and every locale, so that the one it is
    # given is the one it runs in (a buildd root has none but C); and what checks the packages:
    # lintian, autopkgtest with the tests' dependencies, diffoscope.
    clock_packages=(faketime locales-all)
    # shellcheck disable=SC2207 # package names hold no blanks
    tools_packages=(lintian autopkgtest diffoscope-minimal qt6-wayland
        $(zorvanel_test_depends "$root"))
    zorvanel_root_layer "$trixie" clock "${clock_packages[@]}" >/dev/null &
    pid=$!
    tools=$(zorvanel_root_layer "$trixie" tools "${tools_packages[@]}") || status=$?
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || return "$status"
    echo "trixie $trixie"
    echo "bookworm $bookworm"
    echo "clock $(zorvanel_root_layer "$trixie" clock "${clock_packages[@]}")"
    echo "tools $tools"
}
