#!/usr/bin/env bash
# Builds Debian's own Qt base for WebAssembly with Debian's emscripten, once, into a cache
# outside any checkout, keyed by Qt's Debian version, emscripten's version and configure's
# options. Debian's own Qt serves as the host tools. Sourced by scripts/build-web after
# scripts/deps.sh and scripts/qt-source.sh.
#
#   zorvanel_web_env   points EMSDK at a folder laid out as Qt expects an emscripten SDK
#   zorvanel_web_qt    builds Qt when its cache is missing and prints its prefix (untrimmed:
#                      the benchmark's yardstick's)
set -euo pipefail

zorvanel_web_cache=${ZORVANEL_CACHE:-/var/cache/zorvanel}

# Only what Zorvanel uses (Core, Gui, Widgets), static and single-threaded as a page runs it,
# made for size; bundled copies of the libraries a browser lacks.
zorvanel_web_qt_options=(
    -platform wasm-emscripten -release -optimize-size -static -no-feature-thread
    -nomake examples -nomake tests
    -qt-zlib -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz -no-libjpeg
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-feature-dbus -no-feature-testlib
)

# Qt looks for an emscripten SDK's layout: $EMSDK/.emscripten naming the emscripten folder
# within it in single quotes (Qt reads only what stands between them), and that folder holding
# emcc and its CMake files. Debian's emscripten lives in /usr: a folder of links poses as the SDK, one
# for each version of emscripten. Debian's emscripten takes its JavaScript modules from
# /usr/share/nodejs, which a node of another origin does not search by itself.
zorvanel_web_env() {
    local sdk em f
    sdk="$zorvanel_web_cache/emsdk-debian-$(dpkg-query -W -f='${Version}' emscripten)"
    em="$sdk/upstream/emscripten"
    if [ ! -f "$sdk/.emscripten" ]; then
        mkdir -p "$em"
        for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten /usr/bin/em*; do
            ln -sfn "$f" "$em/$(basename "$f")"
        done
        echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$sdk/.emscripten.new"
        mv "$sdk/.emscripten.new" "$sdk/.emscripten"
    fi
    export EMSDK="$sdk"
    # Debian's emscripten runs on Debian's Python, not on whatever python3 comes first in PATH.
    export EMSDK_PYTHON=/usr/bin/python3
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}

# Zorvanel's Qt leaves out, beside, the parts of those modules it never uses (scripts/qt-features).
# The benchmark's yardstick, a bare page, is built with Qt as it was before: with all of them.
mapfile -t zorvanel_web_qt_unused < <(zorvanel_qt_trimmed)

# The patches to Qt: those that let it build without the parts Zorvanel never uses (for the
# version of Qt built), then the web page's own, each with a header saying what it is for (one
# of them, which compiles harfbuzz as one unit, Qt for Windows takes too). A patch named *-trim-*
# only leaves something out, and the untrimmed Qt goes without it.
zorvanel_web_qt_patches() { # trimmed|untrimmed
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    zorvanel_qt_patches "$root/scripts/qt-patches" "$root/web/qt-patches" |
        if [ "$1" = trimmed ]; then cat; else grep -v -- '-trim-[^/]*$'; fi
}

# configure's options for Qt trimmed or untrimmed. Zorvanel's Qt has no regular expressions
# (scripts/qt-features), so no PCRE2 either, and no OpenGL: the platform draws widgets into a
# 2D canvas (web/qt-patches/47-trim-opengl.patch). It is built in batches of its sources (a unity
# build: a fraction of the compiler's runs, each of many sources).
zorvanel_web_qt_configure_options() { # trimmed|untrimmed
    if [ "$1" = trimmed ]; then
        printf '%s\n' "${zorvanel_web_qt_options[@]/#-qt-pcre/-no-pcre}" -no-opengl -unity-build \
            "${zorvanel_web_qt_unused[@]}"
    else
        printf '%s\n' "${zorvanel_web_qt_options[@]}"
    fi
}

# The steps of one build, run by zorvanel_qt_cached. The source is patched once; a build cut
# short after configure goes on where it stopped, one cut short before it starts afresh.
zorvanel_web_qt_steps() {
    local kind=$1 prefix=$2 build=$3 src options
    src=$(zorvanel_qt_source "$build") || return
    # shellcheck disable=SC2046 # the paths hold no blanks
    zorvanel_qt_patch "$src" $(zorvanel_web_qt_patches "$kind") || return
    mapfile -t options < <(zorvanel_web_qt_configure_options "$kind")
    if [ ! -f "$build/obj/.configured" ]; then
        rm -rf "$build/obj"
        mkdir "$build/obj" && (cd "$build/obj" &&
            "$src/configure" -prefix "$prefix" -qt-host-path /usr "${options[@]}" \
                -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake") &&
            touch "$build/obj/.configured" || return
    fi
    cd "$build/obj" && nice -n 19 cmake --build . --parallel "$(zorvanel_qt_jobs)" && cmake --install .
}

# zorvanel_web_qt [untrimmed]: Zorvanel's Qt, or the untrimmed one of the benchmark's bare page.
# The cache is keyed by Qt's and emscripten's Debian versions, configure's options and the
# patches.
zorvanel_web_qt() {
    local kind=${1:-trimmed} version emversion key patch
    zorvanel_web_env
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    emversion=$(dpkg-query -W -f='${Version}' emscripten)
    key=$({
        echo "$version $emversion"
        zorvanel_web_qt_configure_options "$kind"
        for patch in $(zorvanel_web_qt_patches "$kind"); do cat "$patch"; done
    } | sha256sum | cut -c1-12)
    zorvanel_qt_cached WebAssembly "$zorvanel_web_cache/qt-wasm-${version%%+*}-$key" \
        zorvanel_web_qt_steps "$kind"
}
