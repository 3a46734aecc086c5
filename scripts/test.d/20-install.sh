#!/usr/bin/env bash
# Installs Zorvanel into a fresh prefix and checks what a desktop will find there: the program,
# a valid desktop entry and metainfo, the icons at every size, the manual page and the copyright
# and changelog files. 25-debian-source.sh checks the Debian package.
# Called as `bash 20-install.sh ROOT BUILD` with BUILD configured and built.
set -euo pipefail
root=${1:?ROOT}
build=${2:?BUILD}
source "$root/scripts/deps.sh"
zorvanel_install_missing desktop-file-utils appstream file

id=io.github.zorvanel.Zorvanel
source "$root/scripts/checks.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/zorvanel" ] || fail "bin/zorvanel is missing or not executable"
for doc in share/man/man6/zorvanel.6.gz share/doc/zorvanel/copyright share/doc/zorvanel/changelog.gz; do
    [ -f "$prefix/$doc" ] || fail "$doc is missing"
done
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

echo "20-install: install, desktop entry, metainfo, icons, manual page and documents are fine"
