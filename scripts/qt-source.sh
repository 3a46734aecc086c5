#!/usr/bin/env bash
# Fetches the source of Debian's own Qt base (the qt6-base source package of the release this
# machine runs, the version its Qt libraries are) and unpacks it, for the builds of Qt for other
# targets. Uses a private apt configuration with source lists of its own: the machine's apt
# configuration is never changed. Sourced by the scripts that build Qt.
#
#   zorvanel_qt_source DIR   unpacks Qt's source into DIR/qtbase (once) and prints that path
set -euo pipefail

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
