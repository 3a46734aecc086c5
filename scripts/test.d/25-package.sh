#!/usr/bin/env bash
# Builds the Debian package from BUILD and checks it as Debian would: lintian finds no error and
# no warning, and it depends on the Qt 6 libraries and the Arabic fonts. Then installs it on this
# machine with apt-get, starts the installed program as its desktop entry does, with Debian's
# default PATH, on a virtual screen, checks `zorvanel --version` and `man zorvanel`, and removes
# the package again.
# Called as `bash 25-package.sh ROOT BUILD` with BUILD configured and built.
set -euo pipefail
root=${1:?ROOT}
build=${2:?BUILD}
source "$root/scripts/deps.sh"
zorvanel_install_missing dpkg-dev lintian man-db xvfb xauth xdotool

id=io.github.zorvanel.Zorvanel
# Debian's default PATH for a user's session, as /etc/profile sets it.
default_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games
work=$(mktemp -d)
installed=0
cleanup() {
    [ "$installed" -eq 0 ] || zorvanel_apt_get purge -y -q zorvanel >/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "25-package: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package"
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)

echo "lintian $(basename "$deb"):"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian finds errors or warnings"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 fonts-sil-scheherazade fonts-noto-ui-core \
    fonts-liberation; do
    grep -Eq "(^|, |\| )$package( |,|\$)" <<<"$depends" || fail "Depends names no $package"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends is not qt6-wayland"
contents=$(dpkg-deb -c "$deb")
for path in usr/games/zorvanel "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/256x256/apps/$id.png" \
    usr/share/man/man6/zorvanel.6.gz usr/share/doc/zorvanel/copyright \
    usr/share/doc/zorvanel/changelog.gz; do
    grep -q " \./$path\$" <<<"$contents" || fail "package lacks /$path"
done
! grep -q ' \./usr/bin/' <<<"$contents" || fail "package has files in /usr/bin"
changelog_version=$(dpkg-parsechangelog -l "$root/data/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
    fail "the changelog's latest entry is $changelog_version, the package $version"

# Install it here, and remove it again on the way out; never touch a copy installed before.
if dpkg-query -W -f='${Status}' zorvanel 2>/dev/null | grep -q 'install ok installed'; then
    fail "a zorvanel package is installed already; remove it (apt-get purge zorvanel) first"
fi
installed=1
zorvanel_apt_get install -y -q "$deb" >/dev/null

session=(env -i HOME="$work" LANG=C.UTF-8 PATH="$default_path")
answer=$("${session[@]}" zorvanel --version) || fail "zorvanel --version failed"
[ "$answer" = "zorvanel $version" ] || fail "zorvanel --version says '$answer'"

# The desktop entry's command, split into words as a launcher does (it has no quotes or field
# codes), must open the start window on a desktop whose PATH is the default one.
desktop=/usr/share/applications/$id.desktop
[ "$(grep -c '^Exec=' "$desktop")" -eq 1 ] || fail "$desktop has not exactly one Exec line"
read -ra command <<<"$(sed -n 's/^Exec=//p' "$desktop")"
echo "Starting the installed program: ${command[*]}"
"${session[@]}" xvfb-run -a bash -c '
    "$@" &
    program=$!
    # A guard against waiting for ever, not a measure of speed.
    if timeout 60 xdotool search --sync --onlyvisible --name "^Zorvanel\$" >/dev/null; then
        kill "$program"
        exit 0
    fi
    kill "$program" 2>/dev/null
    exit 1' _ "${command[@]}" || fail "the start window of '${command[*]}' did not appear"

page=/usr/share/man/man6/zorvanel.6.gz
if [ -f "$page" ]; then
    shown=$(MANPAGER=cat MANWIDTH=80 "${session[@]}" man zorvanel 2>&1) || fail "man zorvanel: $shown"
    grep -q 'zorvanel - Arabic mind-reading trick with numbers' <<<"$shown" ||
        fail "man zorvanel shows no NAME line: $shown"
elif grep -qs '^path-exclude.*/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
    echo "25-package: NOT CHECKED: man zorvanel; this machine's dpkg excludes /usr/share/man" \
        "(/etc/dpkg/dpkg.cfg.d), so the page in the package was not installed"
else
    fail "$page was not installed"
fi

echo "25-package: lintian is clean; the installed program starts from its desktop entry;" \
    "man zorvanel shows its page"
