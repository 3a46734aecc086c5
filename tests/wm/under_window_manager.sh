#!/usr/bin/env bash
# Runs the window-place checks on the X display of $DISPLAY under one window manager:
#   under_window_manager.sh NAME ROOT BUILD [COMMAND...]
# COMMAND, when given, starts the window manager (and is stopped afterwards); without it the
# window manager runs already. NAME is the name it announces in _NET_WM_NAME, which it must do
# within a deadline before anything is shown.
set -euo pipefail
name=${1:?NAME}
root=${2:?ROOT}
build=${3:?BUILD}
shift 3

wm=
if [ $# -gt 0 ]; then
    "$@" >"$build/window-manager-$name.log" 2>&1 &
    wm=$!
fi
stop_wm() {
    if [ -n "$wm" ]; then
        kill "$wm" 2>/dev/null || true
        wait "$wm" 2>/dev/null || true
    fi
}
trap stop_wm EXIT

# The window manager that has announced itself on the root window, if any. A window manager
# that is still starting can keep the X server from answering for a while: each question has
# a time limit, so that the deadline below holds.
announced() {
    local check
    check=$(timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') ||
        return 0
    timeout 5 xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p'
}
deadline=$((SECONDS + 60))
until [ "$(announced)" = "$name" ]; do
    if [ $SECONDS -ge $deadline ]; then
        echo "FAIL: $name did not announce itself within 60 s (announced: '$(announced)')" >&2
        [ -z "$wm" ] || tail -n 20 "$build/window-manager-$name.log" >&2
        exit 1
    fi
    if [ -n "$wm" ] && ! kill -0 "$wm" 2>/dev/null; then
        echo "FAIL: $name ended before it announced itself" >&2
        tail -n 20 "$build/window-manager-$name.log" >&2
        exit 1
    fi
    sleep 0.1
done

# Both checks run, whatever the first finds.
status=0
# Qt's own view: every kind of window centred, frame included, when it is first shown.
QT_QPA_PLATFORM=xcb "$build/tests/ui/window_set_test" windowsAreCentredWhenFirstShown || status=1
# The window manager's view, over five games played by key presses.
/usr/bin/python3 "$root/tests/wm/window_manager_test.py" "$build/app/zorvanel" \
    "$root/data/io.github.zorvanel.Zorvanel.desktop" || status=1
exit $status
