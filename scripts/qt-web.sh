#!/usr/bin/env bash
# Builds Debian's own Qt base for WebAssembly with Debian's emscripten, once, into a cache
# outside any checkout, keyed by Qt's Debian version, emscripten's version and configure's
# options. Debian's own Qt serves as the host tools. Sourced by scripts/build-web after
# scripts/deps.sh and scripts/qt-source.sh.
#
#   zorvanel_web_env   points EMSDK at a folder laid out as Qt expects an emscripten SDK
#   zorvanel_web_qt    builds Qt when its cache is missing and prints its prefix
set -euo pipefail

zorvanel_web_cache=${ZORVANEL_CACHE:-/var/cache/zorvanel}

# Only what Zorvanel uses (Core, Gui, Widgets), static and single-threaded as a page runs it,
# made for size; bundled copies of the libraries a browser lacks. The wasm platform draws
# through WebGL, so OpenGL stays.
zorvanel_web_qt_options=(
    -platform wasm-emscripten -release -optimize-size -static -no-feature-thread
    -nomake examples -nomake tests
    -qt-zlib -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz -no-libjpeg
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-feature-dbus -no-feature-testlib
)

# Qt looks for an emscripten SDK's layout: $EMSDK/.emscripten naming the emscripten folder,
# and that folder holding emcc and its CMake files. Debian's emscripten lives in /usr: a folder
# of links poses as the SDK. Debian's emscripten takes its JavaScript modules from
# /usr/share/nodejs, which a node of another origin does not search by itself.
zorvanel_web_env() {
    local sdk="$zorvanel_web_cache/emsdk-debian" em f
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

# The steps of one build, run by zorvanel_qt_cached. A build cut short starts afresh.
zorvanel_web_qt_steps() {
    local prefix=$1 build=$2 src
    rm -rf "$build/obj"
    src=$(zorvanel_qt_source "$build") &&
        mkdir "$build/obj" && cd "$build/obj" &&
        "$src/configure" -prefix "$prefix" -qt-host-path /usr "${zorvanel_web_qt_options[@]}" \
            -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" &&
        nice -n 10 cmake --build . --parallel 2 &&
        cmake --install .
}

zorvanel_web_qt() {
    local version emversion key
    zorvanel_web_env
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    emversion=$(dpkg-query -W -f='${Version}' emscripten)
    key=$({
        echo "$version $emversion"
        printf '%s\n' "${zorvanel_web_qt_options[@]}"
    } | sha256sum | cut -c1-12)
    zorvanel_qt_cached WebAssembly "$zorvanel_web_cache/qt-wasm-${version%%+*}-$key" \
        zorvanel_web_qt_steps
}
