#!/usr/bin/env bash
# Builds Debian's own Qt base for 64-bit Windows with MinGW-w64, once, into a cache outside any
# checkout, keyed by Qt's Debian version and by everything that shapes the build (configure's
# options and the toolchain file). Debian's own Qt serves as the host tools. Sourced by
# scripts/build-windows after scripts/deps.sh and scripts/qt-source.sh.
#
#   zorvanel_windows_qt   builds Qt when its cache is missing and prints its prefix
set -euo pipefail

zorvanel_windows_qt_cache=${ZORVANEL_CACHE:-/var/cache/zorvanel}

# Only what Zorvanel uses (Core, Gui, Widgets; Test for its tests built for Windows), shared
# libraries as a Windows program ships them, made for size, without the parts of those modules
# that the program never uses (scripts/qt-features). Bundled copies of the libraries Windows
# lacks.
mapfile -t zorvanel_windows_qt_unused < <(zorvanel_qt_trimmed)
zorvanel_windows_qt_options=(
    -release -optimize-size -shared -nomake examples -nomake tests
    "${zorvanel_windows_qt_unused[@]}"
    -qt-zlib -qt-libpng -no-pcre -qt-freetype -qt-harfbuzz -no-libjpeg
    -no-opengl -no-feature-vulkan
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-feature-dbus
    -no-feature-tabletevent -no-feature-androiddeployqt -no-feature-direct2d1_1
    -- -G Ninja
    # Debian keeps its Qt's CMake files in the multiarch folder, where a build for another
    # system does not look by itself.
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake"
)

# The patches to Qt: the web page's that compiles harfbuzz as one unit, a shorter build here too,
# and those that let Qt build without what the program never uses.
zorvanel_windows_qt_patches() {
    local here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    echo "$here/../web/qt-patches/30-harfbuzz-one-unit.patch"
    zorvanel_qt_patches "$here/qt-patches"
}

# The steps of one build, run by zorvanel_qt_cached. A build cut short goes on where it stopped.
zorvanel_windows_qt_steps() {
    local toolchain=$1 prefix=$2 build=$3 src
    # The toolchain file is kept beside Qt: Qt's own toolchain file loads it from there.
    cp "$toolchain" "$prefix/toolchain-mingw-w64.cmake" &&
        src=$(zorvanel_qt_source "$build") &&
        # shellcheck disable=SC2046 # the paths hold no blanks
        zorvanel_qt_patch "$src" $(zorvanel_windows_qt_patches) &&
        mkdir -p "$build/obj" && cd "$build/obj" &&
        "$src/configure" -prefix "$prefix" -qt-host-path /usr "${zorvanel_windows_qt_options[@]}" \
            -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain-mingw-w64.cmake" &&
        nice -n 10 cmake --build . --parallel "$(zorvanel_qt_jobs)" &&
        cmake --install . &&
        # What a copy of Qt's libraries must carry: Debian's account of every file's copyright
        # and licence, and the texts of the licences Qt's libraries are under.
        mkdir -p "$prefix/licences" &&
        cp "$src/debian/copyright" "$prefix/licences/copyright" &&
        cp "$src"/LICENSES/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only}.txt "$prefix/licences/"
}

zorvanel_windows_qt() {
    local root toolchain version key patch
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    toolchain="$root/cmake/toolchain-mingw-w64.cmake"
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    key=$({
        echo "$version"
        printf '%s\n' "${zorvanel_windows_qt_options[@]}"
        for patch in $(zorvanel_windows_qt_patches); do cat "$patch"; done
        cat "$toolchain"
        x86_64-w64-mingw32-g++-posix -dumpfullversion
    } | sha256sum | cut -c1-12)
    zorvanel_qt_cached Windows "$zorvanel_windows_qt_cache/qt-mingw-${version%%+*}-$key" \
        zorvanel_windows_qt_steps "$toolchain"
}
