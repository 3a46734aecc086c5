#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over the program's own sources (game/, ui/,
# app/), with the compile commands of BUILD. Any finding fails the run.
set -euo pipefail
root=$1
build=$2
source "$root/scripts/deps.sh"
zorvanel_install_missing clang-tidy

cd "$root"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! ls game/*.cpp ui/*.cpp app/*.cpp |
    xargs -P"$(nproc)" -n1 clang-tidy -p "$build" --quiet >"$log" 2>&1; then
    # Drop clang's count of the warnings it hid in Qt's and the system's headers.
    grep -v '^[0-9]* warnings\? generated\.$' "$log"
    exit 1
fi
echo "clang-tidy: clean"
