#!/usr/bin/env bash
# Runs the built program on each kind of desktop and checks which window system it uses: X11
# wherever an X server is offered (alone, or beside Wayland as XWayland), the platform the user
# names in QT_QPA_PLATFORM whatever else is offered, native Wayland where Wayland is alone; and
# one line of its own with exit status 1 where there is no desktop or the chosen one does not
# start. Then plays a whole game on Wayland alone with real key presses and clicks, and keeps
# screenshots of it in BUILD/wayland-screenshots/.
#
# The desktops: Xvfb is the X server (and stands for XWayland where both are offered); weston,
# with its x11 backend, runs inside it as the Wayland compositor and turns the key presses and
# clicks sent to its X window into Wayland input.
# Called as `bash 26-platforms.sh ROOT BUILD` with BUILD configured and built.
set -euo pipefail
root=${1:?ROOT}
build=${2:?BUILD}
source "$root/scripts/deps.sh"
zorvanel_install_missing xvfb weston qt6-wayland xdotool imagemagick python3 python3-pil

app="$build/app/zorvanel"
shots="$build/wayland-screenshots"
rm -rf "$shots"
mkdir -p "$shots"

source "$root/scripts/checks.sh"
# What the program last asked of the compositor and heard from it.
fail_context() { [ -z "${log:-}" ] || tail -n 20 "$log"; }

# ---- No desktop, or a desktop that does not start ------------------------------------------
# Each case runs the program in an empty environment plus the given variables, in a directory
# of its own where a crash would leave its core. The program's own line comes last, once; Qt's
# fatal message (its list of plugins and the advice to reinstall) never comes.
expect_refusal() {
    local line=$1
    shift
    local dir="$work/refusal" status=0
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && ulimit -c unlimited && env -i XDG_RUNTIME_DIR="$work" "$@" "$app") \
        >"$dir/out" 2>"$dir/err" </dev/null || status=$?
    label="[${*:-empty environment}]"
    [ "$status" -eq 1 ] || fail "$label: exit status $status, not 1; stderr: $(cat "$dir/err")"
    [ "$(tail -n 1 "$dir/err")" = "$line" ] || fail "$label: said '$(cat "$dir/err")', not '$line'"
    [ "$(grep -c '^zorvanel:' "$dir/err")" -eq 1 ] || fail "$label: more than one line of its own"
    ! grep -qiE 'reinstall|available platform plugins' "$dir/err" ||
        fail "$label: passed on Qt's fatal message: $(cat "$dir/err")"
    [ ! -s "$dir/out" ] || fail "$label: wrote to stdout: $(cat "$dir/out")"
    ! ls "$dir" | grep -q core || fail "$label: dumped core"
    reasons=$(head -n -1 "$dir/err")
}

# Without a desktop Qt never starts: the one line is all.
no_desktop="zorvanel: needs a graphical desktop (X11 or Wayland), but neither DISPLAY nor WAYLAND_DISPLAY is set"
expect_no_desktop() {
    expect_refusal "$no_desktop" "$@"
    [ -z "$reasons" ] || fail "$label: more than one line: $reasons"
}
expect_no_desktop
expect_no_desktop XDG_SESSION_TYPE=tty TERM=linux

# A desktop the user or the environment names, but which does not answer: Qt's warnings, as they
# came, say why, then the program's line.
not_started="zorvanel: could not open a window on the graphical desktop"
expect_not_started() {
    local platform=$1 reason=$2
    shift 2
    expect_refusal "$not_started (QT_QPA_PLATFORM=$platform)" "$@"
    grep -qF "$reason" <<<"$reasons" || fail "$label: did not pass on '$reason': $reasons"
}
expect_not_started xcb "could not connect to display :987" DISPLAY=:987
expect_not_started xcb "could not connect to display" QT_QPA_PLATFORM=xcb
expect_not_started wayland "Failed to create wl_display" WAYLAND_DISPLAY=no-such-socket
expect_not_started "xcb;wayland" "Failed to create wl_display" DISPLAY=:987 \
    WAYLAND_DISPLAY=no-such-socket
expect_not_started no-such-platform 'Could not find the Qt platform plugin "no-such-platform"' \
    QT_QPA_PLATFORM=no-such-platform DISPLAY=:987
echo "26-platforms: without a desktop the program says so in a line of its own and exits with" \
    "status 1, after Qt's warnings that say why"

# ---- The desktops ---------------------------------------------------------------------------
start_xvfb

socket=wayland-zorvanel
XDG_RUNTIME_DIR="$work" weston --config="$root/tests/wm/weston.ini" --backend=x11-backend.so \
    --use-pixman --width=1024 --height=768 --socket="$socket" >"$work/weston.log" 2>&1 &
started+=($!)
weston_pid=$!
await "weston's socket" test -S "$work/$socket"
export XDG_RUNTIME_DIR="$work"

# Starts the program with the given environment, its Wayland requests and events logged to
# $log; sets $pid.
launch() {
    log="$work/client-$RANDOM.log"
    : >"$log"
    env -u QT_QPA_PLATFORM "$@" WAYLAND_DEBUG=client "$app" >/dev/null 2>"$log" &
    pid=$!
    started+=("$pid")
}
start_window_on_x11() { xdotool search --name '^Zorvanel$' >/dev/null 2>&1; }
wayland_title() { grep -q "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$log"; }
finish() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# X11 is used where it is offered, alone or beside an unscaled Wayland: the start window is an X
# window on the X server, and the program made no Wayland surface (it may have asked the
# compositor about its outputs, to see whether X11 windows would be magnified).
expect_x11() {
    launch "$@"
    await "the start window on X11 [$*]" start_window_on_x11
    ! grep -q 'wl_compositor@[0-9]*\.create_surface(' "$log" ||
        fail "[$*] made a Wayland surface"
    finish
}
# Wayland is used: the compositor got the start window, and no X window has its title.
expect_wayland() {
    launch "$@"
    await "the start window on Wayland [$*]" wayland_title Zorvanel
    ! start_window_on_x11 || fail "[$*] showed the start window on X11"
    finish
}

expect_x11 -u WAYLAND_DISPLAY DISPLAY="$DISPLAY"                  # X11 alone
expect_x11 WAYLAND_DISPLAY="$socket" DISPLAY="$DISPLAY"           # XWayland beside Wayland
expect_wayland WAYLAND_DISPLAY="$socket" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=wayland
expect_wayland -u DISPLAY WAYLAND_DISPLAY="$socket"               # Wayland alone
echo "26-platforms: X11 wherever an X server is offered, Wayland alone or when chosen"

# ---- A whole game on Wayland alone ----------------------------------------------------------
# Every show of a window makes a new Wayland window with its title. The compositor then gives it
# the keyboard, and Qt makes it the active window once a round trip to the compositor has come
# back; only then do keys reach its focused button. A key is sent only after that.
shown() { # title: the last window made has this title and is active
    awk -v want="set_title(\"$1\")" '
        /xdg_toplevel@[0-9]+\.set_title\(/ { last = index($0, want) > 0; state = 0; next }
        state == 0 && /wl_keyboard@[0-9]+\.enter\(/ { state = 1; next }
        state == 1 && /wl_display@1\.sync\(new id wl_callback@/ {
            match($0, /wl_callback@[0-9]+/)
            sync = substr($0, RSTART, RLENGTH) ".done("
            state = 2
            next
        }
        state == 2 && index($0, sync) { state = 3 }
        END { exit !(last && state == 3) }' "$log"
}
await_window() { await "the window \"$1\"" shown "$1"; }
press() { xdotool key --delay 50 "$@"; }
# The visible window's outline on the compositor's output (its X window fills the top left of
# the screen), as "width height left top": everything that differs from the background.
window_box() {
    import -window root -crop 1024x768+0+0 +repage "$work/now.png"
    convert "$work/now.png" -fill black -fuzz 2% -opaque '#204060' -format '%@' info: |
        tr 'x+' '  '
    echo
}
# Qt draws the title bar itself on Wayland, its boxes drawn in dark lines on a light bar: the
# close box is the right-most of them. Prints the centre of its ink, found inside the bar's right
# end (80 by 30 pixels, 5 in from the window's edges, clear of its rounded corner); fails when
# there is no ink there.
close_box() { # width left top
    local strip_left=$(($2 + $1 - 85)) strip_top=$(($3 + 5))
    import -window root -crop "80x30+$strip_left+$strip_top" +repage "$work/bar.png"
    /usr/bin/python3 "$root/tests/pictures.py" close-box "$work/bar.png" "$strip_left" "$strip_top"
}
shot() { import -window root -crop 1024x768+0+0 +repage "$shots/$1.png"; }

# Keys go to the compositor's X window; the pointer stays off its output until it clicks.
weston_window() { xdotool search --limit 1 --class 'Weston Compositor' 2>/dev/null; }
await "weston's window" weston_window >/dev/null
xdotool windowfocus --sync "$(weston_window)"
xdotool mousemove 1279 1023
launch -u DISPLAY WAYLAND_DISPLAY="$socket"
game_pid=$pid
# The game for 45 by keys, then the exit button: each window, and the keys that act in it.
mapfile -t game < <(design game 45)
for line in "${game[@]}"; do
    IFS=$'\t' read -r window title keys <<<"$line"
    await_window "$title"
    case $window in start | page1 | result | farewell) shot "wayland-$window" ;; esac
    # shellcheck disable=SC2086 # the keys are words
    [ -z "$keys" ] || press $keys
done
read -r width height left top < <(window_box)
[ "$width" -gt 100 ] && [ "$height" -gt 100 ] || fail "no farewell window on the screen"
read -r close_x close_y < <(close_box "$width" "$left" "$top") ||
    fail "no close box in the farewell window's title bar"
xdotool mousemove "$close_x" "$close_y" click 1
ended() { ! kill -0 "$game_pid" 2>/dev/null; }
await "the end of the program after the farewell window's close box" ended
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status on Wayland"
kill -0 "$weston_pid" || fail "weston died during the game"
echo "26-platforms: a whole game on Wayland alone; screenshots in $shots"

# A desktop finds the launcher of a Wayland window by its app_id, the name of the desktop entry:
# every window of the game must have said it.
entry=$(basename "$root"/data/*.desktop .desktop)
windows=$(grep -c 'xdg_surface@[0-9]*\.get_toplevel(' "$log" || true)
named=$(grep -cF "set_app_id(\"$entry\")" "$log" || true)
others=$(grep 'xdg_toplevel@[0-9]*\.set_app_id(' "$log" | grep -vF "(\"$entry\")" || true)
[ "$windows" -ge 10 ] || fail "only $windows Wayland windows in a whole game"
[ "$named" -eq "$windows" ] && [ -z "$others" ] ||
    fail "$named of $windows windows have the app_id $entry; others: ${others:-none}"
echo "26-platforms: every window has the app_id of the desktop entry, $entry"
