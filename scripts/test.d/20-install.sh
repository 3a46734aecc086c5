#!/usr/bin/env bash
# Installs Zorvanel into a fresh prefix and checks what a desktop will find there: the program,
# a valid desktop entry and metainfo, and the icons at every size; then builds the Debian package
# and checks that it depends on the Qt 6 libraries and the Arabic font.
# Called as `bash 20-install.sh ROOT BUILD` with BUILD configured and built.
set -euo pipefail
root=${1:?ROOT}
build=${2:?BUILD}
source "$root/scripts/deps.sh"
zorvanel_install_missing desktop-file-utils appstream dpkg-dev file

id=io.github.zorvanel.Zorvanel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "20-install: $*" >&2
    exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/zorvanel" ] || fail "bin/zorvanel is missing or not executable"
icons=(16x16 32x32 48x48 64x64 128x128 256x256)
for size in "${icons[@]}"; do
    icon="$prefix/share/icons/hicolor/$size/apps/$id.png"
    [ -f "$icon" ] || fail "icon missing: $icon"
    file -b "$icon" | grep -q "PNG image data, ${size/x/ x }," || fail "not a $size PNG: $icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "scalable icon missing"

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "desktop entry missing: $desktop"
[ -f "$metainfo" ] || fail "metainfo missing: $metainfo"
# desktop-file-validate prints warnings and hints without failing; take any output as a fault.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop entry invalid: $report"
[ -z "$report" ] || fail "desktop entry has warnings: $report"
appstreamcli validate --no-net "$metainfo" || fail "metainfo invalid"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package"
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
depends=$(dpkg-deb -f "${debs[0]}" Depends)
echo "Depends: $depends"
grep -Eq '(^|, )libqt6widgets6( |,|$)' <<<"$depends" || fail "Depends names no libqt6widgets6"
grep -Eq '(^|, )libqt6gui6( |,|$)' <<<"$depends" || fail "Depends names no libqt6gui6"
grep -Eq '(^|, )libqt6core6( |,|$)' <<<"$depends" || fail "Depends names no libqt6core6"
grep -Eq '(^|, )fonts-kacst( |,|$)' <<<"$depends" || fail "Depends names no fonts-kacst"
grep -Eq '(^|, )fonts-noto-ui-core( |,|$)' <<<"$depends" || fail "Depends names no fonts-noto-ui-core"
contents=$(dpkg-deb -c "${debs[0]}")
for path in usr/bin/zorvanel "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/256x256/apps/$id.png"; do
    grep -q " \./$path\$" <<<"$contents" || fail "package lacks /$path"
done
echo "20-install: install, desktop entry, metainfo, icons and package are fine"
