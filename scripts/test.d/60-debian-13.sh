#!/usr/bin/env bash
# The same build, tests and install check on a fresh Debian 13 (trixie), Debian's stable
# release, made with mmdebstrap from Debian's packages (scripts/test-in-debian).
# Called as `bash 60-debian-13.sh ROOT BUILD`; BUILD is not used.
set -euo pipefail
root=${1:?ROOT}
exec bash "$root/scripts/test-in-debian" trixie
