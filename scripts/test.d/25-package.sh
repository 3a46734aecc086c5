#!/usr/bin/env bash
# Builds the Debian package from BUILD and checks it as Debian would: lintian finds no error, no
# warning and no missing hardening, and it depends on the Qt 6 libraries and the Arabic fonts.
# Then installs it on this machine with apt-get, checks the installed program with
# hardening-check (PIE, stack protector, _FORTIFY_SOURCE, full RELRO, control-flow protection),
# starts it as its desktop entry does, with Debian's default PATH, on a virtual screen, checks
# `zorvanel --version` and `man zorvanel`, and removes the package again.
# Called as `bash 25-package.sh ROOT BUILD` with BUILD configured and built.
set -euo pipefail
root=${1:?ROOT}
build=${2:?BUILD}
source "$root/scripts/deps.sh"
zorvanel_install_missing dpkg-dev lintian man-db xvfb xauth xdotool devscripts

id=io.github.zorvanel.Zorvanel
# Debian's default PATH for a user's session, as /etc/profile sets it.
default_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games
source "$root/scripts/checks.sh"
installed=0
on_exit() { [ "$installed" -eq 0 ] || zorvanel_apt_get purge -y -q zorvanel >/dev/null; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package"
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)

echo "lintian $(basename "$deb"):"
lintian --fail-on error,warning --display-info "$deb" | tee "$work/lintian.log" ||
    fail "lintian finds errors or warnings"
# Hardening tags are only for information; the program is built with Debian's hardening flags.
! grep -q 'hardening-' "$work/lintian.log" || fail "lintian finds missing hardening"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Qt's core library is libqt6core6t64 from Debian 13 on (64-bit time_t).
for package in libqt6widgets6 libqt6gui6 'libqt6core6(t64)?' fonts-sil-scheherazade \
    fonts-noto-ui-core fonts-liberation; do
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

# Every hardening feature that Debian builds its own programs with. The program's own code is
# compiled with control-flow protection everywhere, but a program is marked as protected only
# when every object linked into it is, and Debian 12's C start files (glibc 2.36) are not: there
# no program passes that line of hardening-check (/usr/bin/ls neither), so it is left out.
cf=()
start_files=$(readlink -f "$(gcc -print-file-name=Scrt1.o)")
if ! readelf -n "$start_files" | grep -q IBT; then
    cf=(--nocfprotection)
    echo "25-package: control flow integrity not checked: this system's C start files" \
        "($start_files) are not marked for it"
fi
# Branch protection (BTI and PAC) exists on arm64 alone, but Debian 13's hardening-check asks for
# it on every architecture, so on the others no program passes that line either. Its --help
# ends with a failure status.
checks=$(hardening-check --help 2>&1 || true)
if [ "$(dpkg --print-architecture)" != arm64 ] && [[ $checks == *--nobranchprotection* ]]; then
    cf+=(--nobranchprotection)
fi
hardening-check "${cf[@]}" /usr/games/zorvanel ||
    fail "hardening-check finds /usr/games/zorvanel unhardened"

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

echo "25-package: lintian is clean; the installed program is hardened and starts from its" \
    "desktop entry; man zorvanel shows its page"
