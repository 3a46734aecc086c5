#!/usr/bin/env bash
# Fetches the source of Debian's own Qt base (the qt6-base source package of the release this
# machine runs, the version its Qt libraries are) and unpacks it, for the builds of Qt for other
# targets. Uses a private apt configuration with source lists of its own: the machine's apt
# configuration is never changed. Sourced by the scripts that build Qt.
#
#   zorvanel_qt_source DIR   unpacks Qt's source into DIR/qtbase (once) and prints that path
#   zorvanel_cached ...      builds something once into a cache (below)
#   zorvanel_qt_cached ...   the same for a Qt
#   zorvanel_qt_trimmed      prints configure's options that leave out what Zorvanel never uses
#   zorvanel_qt_jobs         prints how many compilers a build of Qt runs at once
#   zorvanel_qt_build_folder makes a build folder for a build with a Qt
#   zorvanel_qt_patches ...  prints the patches to Qt in the folders named
#   zorvanel_qt_patch ...    applies patches to Qt's source, once
set -euo pipefail

# How many compilers a build of Qt runs at once: one for each processor, as many as the memory
# holds (a compiler of a unity build's batch takes up to about 1.5 GiB).
zorvanel_qt_jobs() {
    local processors memory
    processors=$(nproc)
    memory=$(awk '/^MemAvailable:/ { print int($2 / 1572864) }' /proc/meminfo)
    [ "$memory" -ge 1 ] || memory=1
    echo $((processors < memory ? processors : memory))
}

# zorvanel_qt_build_folder BUILD QT: makes the build folder BUILD for a build with the Qt in QT;
# a folder made with another Qt (its options or patches changed) starts afresh.
zorvanel_qt_build_folder() {
    local build=$1 qt=$2
    [ "$(cat "$build/zorvanel-qt.txt" 2>/dev/null)" = "$qt" ] || rm -rf "$build"
    mkdir -p "$build" && echo "$qt" >"$build/zorvanel-qt.txt"
}

# -no-feature-WORD for every word of scripts/qt-features, one option a line.
zorvanel_qt_trimmed() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    sed 's/#.*//' "$root/scripts/qt-features" | tr -s ' ' '\n' | sed '/^$/d; s/^/-no-feature-/'
}

zorvanel_qt_source() {
    local dir=$1 apt codename
    if [ -f "$dir/qtbase/CMakeLists.txt" ]; then
        echo "$dir/qtbase"
        return 0
    fi
    command -v dpkg-source >/dev/null || zorvanel_apt_get install -y -q --no-install-recommends dpkg-dev >&2
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    apt="$dir/apt"
    rm -rf "$apt" "$dir/src"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$dir/src"
    # Debian's own archive, source packages only, for this machine's release.
    printf 'deb-src http://deb.debian.org/debian %s main\n' "$codename" >"$apt/sources.list"
    cat >"$apt/apt.conf" <<CONF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/parts";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
CONF
    APT_CONFIG="$apt/apt.conf" apt-get -q update >&2
    (cd "$dir/src" && APT_CONFIG="$apt/apt.conf" apt-get -q -y source --only-source qt6-base >&2)
    mv "$dir"/src/qt6-base-*/ "$dir/qtbase"
    rm -rf "$dir/src" "$apt"
    echo "$dir/qtbase"
}

# zorvanel_qt_patches DIR...: the patches in those folders, each folder's in the order of their
# names, then those in its subfolder for the version of Qt built (6.4/, say: Debian's Qt is the
# source).
zorvanel_qt_patches() {
    local dir version
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    version=$(echo "$version" | cut -d. -f1-2)
    for dir in "$@"; do
        find "$dir" -maxdepth 1 -name '*.patch' | sort
        [ ! -d "$dir/$version" ] || find "$dir/$version" -maxdepth 1 -name '*.patch' | sort
    done
}

# zorvanel_qt_patch SRC PATCH...: applies the patches to Qt's source in SRC, once.
zorvanel_qt_patch() {
    local src=$1 patch
    shift
    [ ! -f "$src/.zorvanel-patched" ] || return 0
    for patch in "$@"; do
        echo "Applying $patch" && patch -d "$src" -p1 --batch <"$patch" || return
    done
    touch "$src/.zorvanel-patched"
}

# zorvanel_cached WHAT PREFIX STEPS...: prints PREFIX once WHAT is installed there, running
# `STEPS... PREFIX BUILD` first when it is not. One build at a time, whoever asks: a
# second caller waits for the first and then finds the cache. The steps chain their commands
# with && (`set -e` does not hold where a caller tests the result), their output goes to
# BUILD.log; the build folder BUILD (PREFIX.build) is kept when they fail,
# so that the fetched source is not fetched again, and removed once the steps succeed.
zorvanel_cached() {
    local what=$1 prefix=$2 lock build status started
    shift 2
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        return 0
    fi
    mkdir -p "$(dirname "$prefix")"
    exec {lock}>"$prefix.lock"
    flock -n "$lock" || {
        echo "Waiting for $what, which another build is making" >&2
        flock "$lock"
    }
    if [ -f "$prefix/.complete" ]; then
        exec {lock}>&-
        echo "$prefix"
        return 0
    fi
    build="$prefix.build"
    rm -rf "$prefix"
    mkdir -p "$build" "$prefix"
    echo "Building $what into $prefix (once)" >&2
    started=$SECONDS
    status=0
    ("$@" "$prefix" "$build") >>"$build.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        exec {lock}>&-
        echo "$what failed to build; the last lines of $build.log:" >&2
        tail -n 30 "$build.log" >&2
        return "$status"
    fi
    echo "$what built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s" >&2
    rm -rf "$build"
    mv "$build.log" "$prefix/build.log"
    touch "$prefix/.complete"
    exec {lock}>&-
    echo "$prefix"
}

# zorvanel_qt_cached TARGET PREFIX STEPS...: zorvanel_cached for Qt for TARGET.
zorvanel_qt_cached() {
    local target=$1
    shift
    zorvanel_cached "Qt for $target" "$@"
}
