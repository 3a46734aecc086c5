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

zorvanel_web_qt() {
    local version emversion key prefix build src status lock started
    zorvanel_web_env
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    emversion=$(dpkg-query -W -f='${Version}' emscripten)
    key=$({
        echo "$version $emversion"
        printf '%s\n' "${zorvanel_web_qt_options[@]}"
    } | sha256sum | cut -c1-12)
    prefix="$zorvanel_web_cache/qt-wasm-${version%%+*}-$key"
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        return 0
    fi
    mkdir -p "$zorvanel_web_cache"
    # One build at a time, whoever asks (a second caller waits and then finds the cache).
    exec {lock}>"$zorvanel_web_cache/qt-wasm.lock"
    flock "$lock"
    if [ -f "$prefix/.complete" ]; then
        exec {lock}>&-
        echo "$prefix"
        return 0
    fi
    build="$prefix.build"
    rm -rf "$prefix" "$build/obj"
    mkdir -p "$build" "$prefix"
    echo "Building Qt $version for WebAssembly into $prefix (once; 10 to 20 minutes)" >&2
    started=$SECONDS
    # The source fetched before a failed build is kept: only its build folder starts afresh.
    src=$(zorvanel_qt_source "$build")
    status=0
    # Each step only after the one before it worked: set -e does not hold in a subshell whose
    # failure is caught.
    (
        mkdir "$build/obj" && cd "$build/obj" &&
            "$src/configure" -prefix "$prefix" -qt-host-path /usr "${zorvanel_web_qt_options[@]}" \
                -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" &&
            nice -n 10 cmake --build . --parallel 2 &&
            cmake --install .
    ) >"$build.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        exec {lock}>&-
        echo "Qt for WebAssembly failed to build; the last lines of $build.log:" >&2
        tail -n 30 "$build.log" >&2
        return "$status"
    fi
    echo "Qt for WebAssembly built in $(((SECONDS - started) / 60)) min" \
        "$(((SECONDS - started) % 60)) s" >&2
    rm -rf "$build"
    mv "$build.log" "$prefix/build.log"
    touch "$prefix/.complete"
    exec {lock}>&-
    echo "$prefix"
}
