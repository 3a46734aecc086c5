#!/usr/bin/env bash
# Plays three games through the accessibility bus, as a screen reader does, and checks what a
# reader hears as each window appears (tests/atspi/screen_reader_test.py). Runs the program on
# its own session bus and X server, with a window manager to make its windows active.
# Called as `bash 50-screen-reader.sh ROOT BUILD` with BUILD configured and built.
set -euo pipefail
root=${1:?ROOT}
build=${2:?BUILD}
source "$root/scripts/deps.sh"
zorvanel_install_missing dbus at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0 xvfb xauth \
    openbox x11-utils xdotool

# The Debian python, which has pyatspi, whatever python3 comes first on PATH.
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24 -r" \
    /usr/bin/python3 "$root/tests/atspi/screen_reader_test.py" "$build/app/zorvanel"
