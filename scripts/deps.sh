#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zorvanel need, if any are
# missing. Sourced by the other scripts; run it alone to prepare a machine.
set -euo pipefail

ZORVANEL_PACKAGES=(
    cmake g++ make pkgconf
    qt6-base-dev libgl-dev
    libgtest-dev libbenchmark-dev
    fonts-kacst fonts-noto-ui-core fonts-liberation2
)

zorvanel_install_missing() {
    local missing=() p
    for p in "${ZORVANEL_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # Another install running at the same time holds dpkg's lock: wait for it, not fail.
    local lock=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" apt-get "${lock[@]}" update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -q \
        --no-install-recommends "${missing[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    zorvanel_install_missing "$@"
fi
