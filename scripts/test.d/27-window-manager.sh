#!/usr/bin/env bash
# The windows on an X server with a window manager, whose title bars make a frame thicker at the
# top than at the bottom (the offscreen platform draws the same frame on every side): each window
# must still be centred as a whole when it is first shown.
set -euo pipefail
root=$1
build=$2
source "$root/scripts/deps.sh"
zorvanel_install_missing xvfb xauth openbox x11-utils

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    # Wait for the window manager to announce itself, so that it frames the first window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    status=0
    QT_QPA_PLATFORM=xcb "$1" windowsAreCentredWhenFirstShown || status=$?
    kill "$wm"
    exit "$status"' _ "$build/tests/ui/window_set_test"
