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
# The sources this build compiles: those of the other targets (Windows, the web) are checked
# by their own builds.
if ! /usr/bin/python3 -c '
import json, os, sys
root = os.path.realpath(sys.argv[1])
for entry in json.load(open(sys.argv[2])):
    path = os.path.relpath(os.path.realpath(os.path.join(entry["directory"], entry["file"])), root)
    if path.split(os.sep)[0] in ("game", "ui", "app") and path.endswith(".cpp"):
        print(path)' "$root" "$build/compile_commands.json" | sort -u |
    xargs -P"$(nproc)" -n1 clang-tidy -p "$build" --quiet >"$log" 2>&1; then
    # Drop clang's count of the warnings it hid in Qt's and the system's headers.
    grep -v '^[0-9]* warnings\? generated\.$' "$log"
    exit 1
fi
echo "clang-tidy: clean"
