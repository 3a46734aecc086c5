#!/usr/bin/env bash
# Start-up against the toolkit's floor: runs the program's start-up probe and the bare Qt windows
# (one label and one button; the same with the start window's Arabic prompt in the program's
# Arabic face) in turn, on the offscreen platform, until each shows its first window, and fails
# when the program needs more than 1.5 times the plain bare window's instructions or peak
# resident memory (medians of alternating runs). Instructions are counted under valgrind's
# callgrind: on this shared machine times move with the other jobs' load by a factor of two or
# more, while a count of instructions moves by well under one per cent, so a limit this close
# to the real ratio (about 1.3) can hold without false alarms and still catch a tripling. The
# memory is measured in runs of their own, without valgrind. Prints the figures and the ratios.
# Called as `bash 35-startup.sh ROOT BUILD` with BUILD configured and built.
set -euo pipefail
root=${1:?ROOT}
build=${2:?BUILD}
source "$root/scripts/deps.sh"
zorvanel_install_missing valgrind fonts-dejavu-core

source "$root/scripts/checks.sh"
bench="$build/bench/bench_startup"
[ -x "$bench" ] || fail "$bench is not built (the benchmarks need libbenchmark-dev)"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$work

echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
"$bench" --runs 3 --instructions --limit 1.5 ||
    fail "the program's start-up costs more than 1.5 times the bare window's (figures above)"
echo "35-startup: the program's start-up instructions and memory are within 1.5 times the bare" \
    "window's"
