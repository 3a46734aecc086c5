#!/usr/bin/env bash
# What the checks in scripts/test.d/ that run the program on a virtual desktop share. Sourced by
# a check after it has defined fail MESSAGE: a private scratch directory $work and the processes
# the check adds to $started, both gone when the check exits; waits for an event with a deadline;
# Xvfb on a display of its own.

work=$(mktemp -d)
chmod 700 "$work" # a Wayland socket's directory must be private
started=()
cleanup() {
    local pid
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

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

# Starts Xvfb with a 1280 by 1024 screen on a free display and exports DISPLAY.
start_xvfb() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    started+=($!)
    await "Xvfb" test -s "$work/display"
    export DISPLAY=":$(cat "$work/display")"
}
