#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zorvanel need, if any are
# missing. Sourced by the other scripts; run it alone to prepare a machine.
set -euo pipefail

# The packages of the build, its tests and its checks on the Debian release CODENAME (bookworm,
# trixie, ...). The faces' packages are those cmake/faces.cmake tells: Liberation Sans 2 is in
# fonts-liberation2 on Debian 12, whose fonts-liberation is still version 1.
zorvanel_packages_of() {
    local liberation=fonts-liberation
    [ "$1" != bookworm ] || liberation=fonts-liberation2
    echo cmake g++ make pkgconf dpkg-dev python3 \
        qt6-base-dev libgl-dev libwayland-dev wayland-protocols libxcb1-dev \
        libgtest-dev libbenchmark-dev \
        fonts-sil-scheherazade fonts-noto-ui-core "$liberation"
}

# shellcheck disable=SC2207 # the names hold no blanks
ZORVANEL_PACKAGES=($(zorvanel_packages_of "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"))

zorvanel_install_missing() {
    local missing=() p
    for p in "${ZORVANEL_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    zorvanel_apt_get update -q
    zorvanel_apt_get install -y -q --no-install-recommends "${missing[@]}"
}

# apt-get as root (through sudo when needed), without questions.
zorvanel_apt_get() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # Another apt-get running at the same time holds dpkg's lock, or the package lists' lock,
    # which DPkg::Lock::Timeout does not cover: wait for it (ten minutes at most), not fail.
    local log status tries=120
    log=$(mktemp)
    while true; do
        status=0
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" \
            2> >(tee "$log" >&2) || status=$?
        wait # for tee
        if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$log" || [ "$tries" -eq 0 ]; then
            rm -f "$log"
            return "$status"
        fi
        tries=$((tries - 1))
        sleep 5
    done
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    zorvanel_install_missing "$@"
fi
