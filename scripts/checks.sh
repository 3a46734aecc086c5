#!/usr/bin/env bash
# What the checks in scripts/test.d/ (and scripts/bench) share, sourced first: one way to fail; a
# private scratch directory $work and the processes the check adds to $started, both gone when
# the check exits, after the check's own on_exit if it defines one; waits for an event with a
# deadline; Xvfb on a display of its own; the windows' design (tests/design.py).

# Ends the check with "NAME: FAIL: MESSAGE" on stderr, NAME the check's file name; a check that
# defines fail_context adds what it prints there (a log's last lines, say).
check_name=$(basename "$0" .sh)
fail() {
    echo "$check_name: FAIL: $*" >&2
    ! declare -F fail_context >/dev/null || fail_context >&2
    exit 1
}

work=$(mktemp -d)
chmod 700 "$work" # a Wayland socket's directory must be private
started=()
cleanup() {
    ! declare -F on_exit >/dev/null || on_exit || true
    local pid
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The windows' design, as the players share it: `design game 45`, `design box YES`.
design() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../tests/design.py" "$@"; }

# Waits until the command succeeds; fails with the message after 30 seconds.
await() {
    local what=$1 tries=300
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# Starts Xvfb with a screen of 1280 by 1024 pixels, or the size given (WIDTHxHEIGHT), on a free
# display and exports DISPLAY. Without
# autorepeat: a key a check presses is one press, even where a busy machine holds it down longer
# than the repeat delay (a repeated Return would answer the next window too).
start_xvfb() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -r -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    started+=($!)
    await "Xvfb" test -s "$work/display"
    export DISPLAY=":$(cat "$work/display")"
}
