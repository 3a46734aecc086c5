#!/usr/bin/env bash
# The windows under four window managers, each drawing its own frames: openbox, metacity and
# KWin (with its Breeze decoration) on Xvfb, and GNOME's mutter as a headless Wayland compositor
# with its own XWayland, where the program runs as it chooses. Under each, every window must be
# centred, frame included, the first time it is shown, and stand where it was left every later
# time, over five games with the start window moved once (tests/wm/under_window_manager.sh).
set -euo pipefail
root=${1:?ROOT}
build=${2:?BUILD}
source "$root/scripts/deps.sh"
zorvanel_install_missing xvfb x11-utils xdotool wmctrl dbus openbox metacity kwin-x11 breeze \
    mutter xwayland python3 python3-xlib

under="$root/tests/wm/under_window_manager.sh"

source "$root/scripts/checks.sh"

# Runs a command on an Xvfb screen of its own, stopped once the command ends; DISPLAY names that
# screen for the command alone.
on_xvfb() {
    local status=0 DISPLAY
    start_xvfb
    "$@" || status=$?
    kill "${started[-1]}"
    wait "${started[-1]}" 2>/dev/null || true
    return "$status"
}

run() {
    local began=$SECONDS
    echo "-- $1"
    "${@:2}"
    echo "-- $1: $((SECONDS - began)) s"
}

run openbox on_xvfb dbus-run-session -- bash "$under" Openbox "$root" "$build" openbox
run metacity on_xvfb dbus-run-session -- bash "$under" Metacity "$root" "$build" metacity
run KWin on_xvfb dbus-run-session -- bash "$under" KWin "$root" "$build" kwin_x11 --replace

# mutter runs the checks as its child, with DISPLAY and XAUTHORITY of its XWayland and
# WAYLAND_DISPLAY set, and ends when they end; its runtime directory is its own.
runtime="$work/mutter"
mkdir -m 700 "$runtime"
status="$runtime/passed"
run mutter env XDG_RUNTIME_DIR="$runtime" dbus-run-session -- \
    mutter --headless --wayland --virtual-monitor 1280x1024 -- \
    bash -c 'bash "$@" && touch "$0"' "$status" "$under" Mutter "$root" "$build"
# mutter's own status may not tell a failed check from a clean end.
[ -e "$status" ] || fail "the checks under mutter did not pass"
