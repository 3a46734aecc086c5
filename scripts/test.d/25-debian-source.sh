#!/usr/bin/env bash
# The Debian package as Debian makes it, from debian/ alone. First the tree itself
# (scripts/check-debian-tree): debian/copyright covers every file, and a change since the
# changelog's latest released entry has an entry of its own. Then the source package (.dsc)
# made from the tree is built as Debian's build daemons build it, each in a root that holds
# only its build dependencies (scripts/debian-package.sh), side by side: on Debian 13 with the
# tests run during the build, on Debian 13 again in another folder, a year later, with another
# umask, locale and time zone and without the tests, and on Debian 12 without the tests. The
# first build's packages must carry what the package carries (the program in /usr/games, its
# desktop entry, metainfo, icons, manual page, copyright and changelogs; the Qt libraries and
# the faces as dependencies); lintian --pedantic finds nothing on the .dsc, the .debs and the
# .changes but what an override in debian/ gives a reason for; autopkgtest runs
# debian/tests on them in the same root; and the second build's packages are the same bytes
# (diffoscope shows any difference). hardening-check finds the program of both releases
# hardened. Called as `bash 25-debian-source.sh ROOT BUILD`; BUILD is not used.
set -euo pipefail
root=${1:?ROOT}
source "$root/scripts/deps.sh"
zorvanel_install_missing dpkg-dev git mmdebstrap xz-utils python3-debian devscripts
source "$root/scripts/checks.sh"
source "$root/scripts/qt-source.sh"
source "$root/scripts/debian-root.sh"
source "$root/scripts/debian-package.sh"
id=io.github.zorvanel.Zorvanel

report=$(/usr/bin/python3 "$root/scripts/check-debian-tree" "$root") ||
    fail "the tree is not ready to be packaged:"$'\n'"$report"
echo "25-debian-source: debian/copyright covers the tree; the changelog describes it ($SECONDS s)"

declare -A layers
while read -r name path; do layers[$name]=$path; done < <(zorvanel_debian_package_roots "$root")
for name in trixie bookworm clock tools; do
    [ -n "${layers[$name]:-}" ] || fail "the root '$name' could not be made"
done
echo "25-debian-source: the roots are ready ($SECONDS s)"
dsc=$(zorvanel_source_package "$root" "$work/source" 2>"$work/source.log") ||
    fail "dpkg-source could not make the source package: $(cat "$work/source.log")"
sources=("$work"/source/*)
echo "25-debian-source: the source package: ${sources[*]##*/} ($SECONDS s)"

builds="$work/builds"
mkdir -p "$builds"
# in_background NAME COMMAND...: COMMAND (a function of scripts/debian-package.sh, say) in the
# background at the lowest priority, in a session of its own that is stopped whole when the
# check ends first, its output in $work/NAME.log; finish NAME waits for it and says how long it
# ran. (A root's scratch folder is in $work, which goes with the check.)
declare -A job_pids
on_exit() {
    local pid
    for pid in "${job_pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
}
in_background() {
    local name=$1
    shift
    # shellcheck disable=SC2016 # expanded by the shell it starts
    TMPDIR=$work setsid nice -n 19 bash -c 'time=$1 && source "$2/scripts/deps.sh" &&
        source "$2/scripts/debian-root.sh" && source "$2/scripts/debian-package.sh" &&
        shift 2 && status=0 && { "$@" || status=$?; } && echo "$SECONDS" >"$time" &&
        exit "$status"' - "$work/$name.time" "$root" "$@" >"$work/$name.log" 2>&1 &
    job_pids[$name]=$!
}
finish() {
    local status=0
    wait "${job_pids[$1]}" || status=$?
    echo "25-debian-source: $1 ran $(cat "$work/$1.time" 2>/dev/null || echo "?") s" \
        "(waited for until $SECONDS s)"
    return "$status"
}
# build NAME LAYERS SUBDIR ENV...: one build of the source package, in $builds/SUBDIR.
build() {
    local name=$1 layers=$2 subdir=$3
    shift 3
    in_background "$name" zorvanel_build_in_root "$builds" "$layers" "$dsc" "$subdir" "$@"
}
# await_build NAME WHAT: fails with the end of the build's log, and what CMake could not find
# (a build dependency missing from debian/control), when it failed.
await_build() {
    finish "$1" && return 0
    local missing
    # CMake's errors, not its notes on what it looked for and may do without ("-- ..."), and
    # the modules pkg-config did not find for a pkg_check_modules that requires them (which
    # CMake shows among its notes: "--   Package 'x', required by 'virtual:world', not found").
    missing=$({
        grep -E "Could NOT find|Could not find a package|Could not find a configuration file" \
            "$work/$1.log" | grep -v '^-- '
        grep -E "^-- +(Package '.*',? not found|No package '.*' found)" "$work/$1.log" |
            sed 's/^-- *//'
    } | sort -u) || true
    tail -n 25 "$work/$1.log" >&2
    [ -z "$missing" ] ||
        fail "$2 failed: CMake did not find what it needs; is its package missing from" \
            "Build-Depends in debian/control?"$'\n'"$missing"
    fail "$2 failed (its log's last lines are above)"
}
# The three builds side by side, each with every core: most of a build is one compiler after
# another, and they mostly wait on each other's steps that use one core.
jobs=parallel=$(nproc)
build trixie "${layers[trixie]}" trixie DEB_BUILD_OPTIONS="$jobs"
build again "${layers[clock]}:${layers[trixie]}" again/in/another/folder \
    DEB_BUILD_OPTIONS="nocheck $jobs" ZORVANEL_UMASK=0002 ZORVANEL_FAKETIME=+398d \
    LANG=fr_CH.UTF-8 LC_ALL=fr_CH.UTF-8 TZ=GMT-14
build bookworm "${layers[bookworm]}" bookworm \
    DEB_BUILD_OPTIONS="nocheck $jobs" DEB_BUILD_PROFILES=nocheck
await_build trixie "The build on Debian 13 (with its tests)"
grep -Eq '^[0-9]+% tests passed, 0 tests failed' "$work/trixie.log" ||
    fail "the build on Debian 13 ran no tests"
grep -E '^[0-9]+% tests passed' "$work/trixie.log"
changes=$(echo "$builds"/trixie/zorvanel_*.changes)
deb=$(echo "$builds"/trixie/zorvanel_*.deb)
if [ ! -f "$changes" ] || [ ! -f "$deb" ]; then
    fail "the build on Debian 13 made no .changes and .deb"
fi

# lintian of Debian 13 on the source package, the binary packages and the .changes, and
# autopkgtest in the same root on the packages just built, side by side with what follows.
in_background lintian zorvanel_in_layers "$builds" "${layers[tools]}:${layers[trixie]}" \
    chroot --userspec=65534:65534 / lintian --pedantic --display-info --show-overrides \
    --fail-on error,warning,info,pedantic "/build/trixie/$(basename "$changes")"
in_background autopkgtest zorvanel_in_layers "$builds" "${layers[tools]}:${layers[trixie]}" \
    autopkgtest --output-dir /build/autopkgtest "/build/trixie/$(basename "$changes")" -- null

# What the package carries and what it asks for.
contents=$(dpkg-deb -c "$deb")
for path in usr/games/zorvanel "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/256x256/apps/$id.png" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" usr/share/man/man6/zorvanel.6.gz \
    usr/share/doc/zorvanel/copyright usr/share/doc/zorvanel/changelog.gz \
    usr/share/doc/zorvanel/changelog.Debian.gz; do
    grep -q " \./$path\$" <<<"$contents" || fail "the package lacks /$path"
done
! grep -q ' \./usr/bin/' <<<"$contents" || fail "the package has files in /usr/bin"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 'libqt6core6(t64)?' fonts-sil-scheherazade \
    fonts-noto-ui-core fonts-liberation; do
    grep -Eq "(^|, |\| )$package( |,|\$)" <<<"$depends" || fail "Depends names no $package"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends is not qt6-wayland"

# Every hardening feature Debian builds its own programs with, on the program of each release.
# The program's own code is compiled with control-flow protection everywhere, but a program is
# marked as protected only when every object linked into it is, and the C start files of Debian
# 12 and 13 (glibc) are not: there no program passes that line (/usr/bin/ls neither), so it is
# left out where they are not marked. Branch protection exists on arm64 alone, but Debian 13's
# hardening-check asks for it on every architecture. Its --help ends with a failure status.
hardened() { # DEB RELEASE ROOT
    local deb=$1 release=$2 unpacked="$work/unpacked-$2" start_files options=()
    dpkg-deb -x "$deb" "$unpacked"
    start_files="$3/usr/lib/$(dpkg-architecture -q DEB_HOST_MULTIARCH)/Scrt1.o"
    if ! readelf -n "$start_files" | grep -q IBT; then
        options=(--nocfprotection)
        echo "25-debian-source: control flow integrity not checked on $release: its C start" \
            "files are not marked for it"
    fi
    if [ "$(dpkg --print-architecture)" != arm64 ] &&
        [[ $(hardening-check --help 2>&1 || true) == *--nobranchprotection* ]]; then
        options+=(--nobranchprotection)
    fi
    hardening-check "${options[@]}" "$unpacked/usr/games/zorvanel" ||
        fail "hardening-check finds the program built on $release unhardened"
}
hardened "$deb" "Debian 13" "${layers[trixie]}"

finish lintian || {
    cat "$work/lintian.log"
    fail "lintian finds the tags above in the packages"
}
echo "lintian --pedantic --display-info $(basename "$changes"):"
sed 's/^/    /' "$work/lintian.log"
finish autopkgtest || {
    tail -n 60 "$work/autopkgtest.log"
    fail "autopkgtest failed (the log's end is above)"
}
echo "autopkgtest:"
sed 's/^/    /' "$builds/autopkgtest/summary"

await_build again "The second build on Debian 13"
for package in "$builds"/trixie/*.deb; do
    again="$builds/again/in/another/folder/$(basename "$package")"
    [ -f "$again" ] || fail "the second build made no $(basename "$package")"
    cmp -s "$package" "$again" && continue
    zorvanel_in_layers "$builds" "${layers[tools]}:${layers[trixie]}" \
        diffoscope --text - "/build/trixie/$(basename "$package")" \
        "/build/again/in/another/folder/$(basename "$package")" | head -n 80 || true
    fail "$(basename "$package") differs between the two builds (diffoscope above)"
done

await_build bookworm "The build on Debian 12"
hardened "$(echo "$builds"/bookworm/zorvanel_*.deb)" "Debian 12" "${layers[bookworm]}"
debs=("$builds"/trixie/*.deb)
echo "25-debian-source: built from the source package on Debian 13 and 12; lintian is clean;" \
    "autopkgtest passed; the second build made the same bytes: ${debs[*]##*/} ($SECONDS s)"
