#!/usr/bin/env bash
# Runs the built program with arguments where there is no desktop: each command line must be
# answered before the toolkit starts, with the exit status and the message a person expects, and
# the toolkit's own options must be refused rather than change a window.
# Called as `bash program_arguments_test.sh [RUNNER...] PROGRAM`, where a RUNNER such as Wine
# runs a program built for another system.
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: program_arguments_test.sh [RUNNER...] PROGRAM" >&2; exit 2; }
program=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect STATUS STREAM FIRST_LINE ARGUMENT...: the program ends with STATUS, prints FIRST_LINE
# first on STREAM (out or err) and nothing on the other one.
expect() {
    local status=$1 stream=$2 line=$3 other=out
    shift 3
    [ "$stream" = out ] && other=err
    "${program[@]}" "$@" >"$work/out" 2>"$work/err" </dev/null
    local actual=$?
    local first
    # A program for Windows ends its lines with CR LF, as Windows' own do.
    first=$(head -n 1 "$work/$stream" | tr -d '\r')
    if [ "$actual" -ne "$status" ] || [ "$first" != "$line" ] || [ -s "$work/$other" ]; then
        echo "FAIL: zorvanel $*: status $actual (expected $status), $stream starts" \
            "'$first' (expected '$line'); stdout: $(cat "$work/out"); stderr: $(cat "$work/err")"
        failed=1
    fi
}

expect 0 out "zorvanel 1.0.0" --version
expect 0 out "Usage: zorvanel [--help | --version]" --help
expect 2 err "zorvanel: unknown argument '-qwindowtitle'" -qwindowtitle X -qwindowgeometry 200x100+0+0
expect 2 err "zorvanel: unknown argument '-reverse'" -reverse
expect 2 err "zorvanel: unknown argument '-style'" -style Fusion
expect 2 err "zorvanel: unknown argument '-platform'" -platform offscreen

# An answer written where it cannot go, as to a full disk, fails with one line saying why.
for option in --help --version; do
    "${program[@]}" "$option" >/dev/full 2>"$work/err" </dev/null
    status=$?
    said=$(tr -d '\r' <"$work/err")
    if [ "$status" -ne 1 ] ||
        [ "$said" != "zorvanel: could not write the answer: No space left on device" ]; then
        echo "FAIL: zorvanel $option >/dev/full: status $status (expected 1), stderr '$said'"
        failed=1
    fi
done
exit $failed
