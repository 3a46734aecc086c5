#!/usr/bin/env bash
# Starts scaled Wayland desktops headless and launches the program there as the desktop does
# (DISPLAY and WAYLAND_DISPLAY set, XDG_SESSION_TYPE=wayland, no QT_QPA_PLATFORM), and checks
# which window system it takes: Wayland where the compositor magnifies X11 windows (their text
# would be blurred), X11 where X11 windows are drawn at full resolution. Desktops:
#   weston, headless, unscaled              -> X11
#   weston, headless, scale 2               -> Wayland, drawn at twice its size (XWayland's
#                                              screen is half the output)
#   KWin, virtual output at 2, X11 programs scaled by the system (KWin's default) -> Wayland,
#     drawn at twice its size
#   KWin, output at 2 shown in an X server of its own, X11 programs scaling themselves
#     ([Xwayland] Scale=2 in kwinrc, Xft.dpi 192 as Plasma sets it) -> X11, the start window
#     twice its designed size and centred with the frame KWin draws, measured on KWin's picture
#     (KWin tells a title bar half the height it draws there)
#   GNOME's mutter, headless, a virtual monitor of 2560 by 1600 pixels, scaled through its
#     DisplayConfig D-Bus interface: the logical layout (the experimental
#     scale-monitor-framebuffer) at 2, 1.5, 1.25 -> Wayland; the physical layout at 2, with
#     Xft.dpi 192 as GNOME sets it -> X11, drawn at full resolution
# Called as `bash 29-scaled-desktops.sh ROOT BUILD` with BUILD configured and built.
set -euo pipefail
root=${1:?ROOT}
build=${2:?BUILD}
source "$root/scripts/deps.sh"
zorvanel_install_missing weston xwayland qt6-wayland kwin-wayland breeze mutter dbus \
    libglib2.0-bin x11-utils x11-xserver-utils xdotool imagemagick python3 \
    python3-pil xvfb

app="$build/app/zorvanel"
failures=0
source "$root/scripts/checks.sh"

# Prints the window system the program took on the desktop of the environment: "wayland@N"
# when it made a Wayland toplevel whose buffers are drawn at N times its size (the output's
# scale, so that the compositor shows them pixel for pixel), "x11" when its start window is an
# X window; "none" when neither came within 30 s.
platform_taken() {
    local log="$work/client-$RANDOM.log" pid taken=
    env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client "$app" \
        >/dev/null 2>"$log" &
    pid=$!
    for _ in $(seq 300); do
        if grep -q 'xdg_toplevel@[0-9]*\.set_title("Zorvanel")' "$log" &&
            grep -q 'wl_surface@[0-9]*\.attach(' "$log"; then
            taken=wayland@$(sed -n 's/.*wl_surface@[0-9]*\.set_buffer_scale(\([0-9]*\)).*/\1/p' \
                "$log" | tail -n 1)
            [ "$taken" != wayland@ ] || taken=wayland@1
        elif xdotool search --onlyvisible --name '^Zorvanel$' >/dev/null 2>&1; then
            taken=x11
        fi
        [ -z "$taken" ] || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "${taken:-none}"
}

# One line per desktop; the check fails at the end if any desktop failed.
report() { # desktop expected taken
    if [ "$2" = "$3" ]; then
        echo "29-scaled-desktops: $1: $3, as it should"
    else
        echo "29-scaled-desktops: FAIL: $1: took ${3}, should take $2" >&2
        failures=$((failures + 1))
    fi
}

# ---- weston, headless, with its XWayland ----------------------------------------------------
# weston shows its output to weston-screenshooter when started with --debug. The text's edges
# are measured on it (tests/scaled/edge_width.py): at most 1.5 pixels wide where the text is
# drawn at the output's resolution. As a control, the program forced onto X11 at scale 2 must
# measure blurred.
edge_width() { # [VAR=VALUE...]: the mean edge width of the program's text on weston's output
    env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland "$@" "$app" >/dev/null 2>&1 &
    local pid=$! shot
    sleep 3 # shown and painted; the platform was checked already
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && weston-screenshooter) || fail "weston-screenshooter failed"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    shot=$(ls "$work"/wayland-screenshot-*.png | head -n 1)
    convert "$shot" -colorspace Gray "pgm:$work/shot.pgm"
    /usr/bin/python3 "$root/tests/scaled/edge_width.py" "$work/shot.pgm" | cut -d' ' -f1
}
sharp() { awk -v w="$1" 'BEGIN { exit !(w <= 1.5) }'; }
weston_desktop() { # scale expected
    local runtime="$work/weston-$1" socket=wayland-scaled
    mkdir -m 700 "$runtime"
    XDG_RUNTIME_DIR="$runtime" weston --config="$root/tests/wm/weston.ini" --backend=headless-backend.so \
        --use-pixman --width=1280 --height=800 --scale="$1" --socket="$socket" --xwayland \
        --debug >"$work/weston-$1.log" 2>&1 &
    local weston=$!
    await "weston at scale $1" test -S "$runtime/$socket"
    await "weston's XWayland display" grep -q 'xserver listening on display' "$work/weston-$1.log"
    local display width
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston-$1.log")
    export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket DISPLAY=$display
    taken=$(platform_taken)
    report "weston at scale $1" "$2" "$taken"
    width=$(edge_width)
    if sharp "$width"; then
        echo "29-scaled-desktops: weston at scale $1: text edges $width px wide, sharp"
    else
        echo "29-scaled-desktops: FAIL: weston at scale $1: text edges $width px wide," \
            "blurred (at most 1.5)" >&2
        failures=$((failures + 1))
    fi
    if [ "$1" != 1 ]; then
        width=$(edge_width QT_QPA_PLATFORM=xcb)
        ! sharp "$width" || fail "weston at scale $1: X11 forced measures $width px, as" \
            "sharp as native: the measurement does not see the compositor's magnification"
        echo "29-scaled-desktops: weston at scale $1: X11 forced would be $width px wide"
    fi
    unset XDG_RUNTIME_DIR WAYLAND_DISPLAY DISPLAY
    kill "$weston"
    wait "$weston" 2>/dev/null || true
}
weston_desktop 1 x11
weston_desktop 2 wayland@2

# ---- KWin on Wayland, virtual output, with its XWayland --------------------------------------
# Debian gives kwin_wayland a file capability (cap_sys_resource) that a container may not grant:
# a copy without it runs anywhere.
cp /usr/bin/kwin_wayland "$work/kwin_wayland"
cat >"$work/kwin-session.sh" <<'EOF'
#!/usr/bin/env bash
# Inside KWin's session: DISPLAY and WAYLAND_DISPLAY are KWin's.
set -euo pipefail
source "$1"
[ "$2" = self ] && echo 'Xft.dpi: 192' | xrdb -merge
echo "$(platform_taken)" >"$3"
if [ "$2" = self ]; then
    # The start window, centred on the X screen with the frame KWin draws around it.
    env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland "$app" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Zorvanel$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS | grep -q = && break
        sleep 0.1
    done
    sleep 1
    xwininfo -id "$window" >"$3.window"
    xprop -id "$window" _NET_FRAME_EXTENTS >>"$3.window"
    xwininfo -root >>"$3.window"
    import -display "$4" -window root "$3.png" # KWin's output, as the screen shows it
    kill "$pid"
fi
EOF
declare -f platform_taken >"$work/functions.sh"
echo "app=$app work=$work" >>"$work/functions.sh"
kwin_desktop() { # mode expected
    local runtime="$work/kwin-$1" config="$work/kwin-$1-config" answer="$work/kwin-$1.taken"
    local output=(--virtual) host=
    mkdir -m 700 "$runtime"
    mkdir -p "$config"
    if [ "$1" = self ]; then
        printf '[Xwayland]\nScale=2\n' >"$config/kwinrc"
        # KWin shows its output in a window of an X server of its own, where it is seen as a
        # person sees it: frames included.
        start_xvfb 2560x1600
        host=$DISPLAY output=(--x11-display "$host")
        unset DISPLAY
    fi
    XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$config" KWIN_COMPOSE=Q timeout 120 \
        dbus-run-session -- "$work/kwin_wayland" "${output[@]}" --xwayland --width 1280 \
        --height 800 --scale 2 --socket wayland-kwin --exit-with-session \
        "bash $work/kwin-session.sh $work/functions.sh $1 $answer $host" \
        >"$work/kwin-$1.log" 2>&1 || true
    [ -s "$answer" ] || fail "KWin ($1) ran no session; its log ends: $(tail -n 5 "$work/kwin-$1.log")"
    report "KWin at 2, X11 programs $3" "$2" "$(cat "$answer")"
    if [ "$1" = self ]; then
        local w="$answer.window" x y width height top screen_w screen_h
        x=$(sed -n 's/.*Absolute upper-left X: *//p' "$w" | head -n 1)
        y=$(sed -n 's/.*Absolute upper-left Y: *//p' "$w" | head -n 1)
        width=$(sed -n 's/^ *Width: *//p' "$w" | head -n 1)
        height=$(sed -n 's/^ *Height: *//p' "$w" | head -n 1)
        top=$(sed -n 's/.*_NET_FRAME_EXTENTS(CARDINAL) = [0-9]*, [0-9]*, \([0-9]*\),.*/\1/p' "$w")
        screen_w=$(sed -n 's/^ *Width: *//p' "$w" | tail -n 1)
        screen_h=$(sed -n 's/^ *Height: *//p' "$w" | tail -n 1)
        # The start window's client area (388 by 310 pixels at 96 dpi): twice that at Xft.dpi
        # 192, within 2 pixels.
        local want_w want_h
        read -r want_w want_h < <(design client Form8)
        want_w=$((want_w * 2 / 15)) want_h=$((want_h * 2 / 15))
        if [ $((width - want_w)) -gt 2 ] || [ $((want_w - width)) -gt 2 ] ||
            [ $((height - want_h)) -gt 2 ] || [ $((want_h - height)) -gt 2 ]; then
            echo "29-scaled-desktops: FAIL: KWin at 2, X11 programs scaling themselves: start" \
                "window ${width}x${height}, not ${want_w}x${want_h}" >&2
            failures=$((failures + 1))
        fi
        # Centred with the frame as KWin draws it, within the 2 pixels of a scale of 2.
        local left drawn_top right bottom
        read -r left drawn_top right bottom < <(/usr/bin/python3 "$root/tests/pictures.py" lit \
            "$answer.png" "$screen_w" "$screen_h") || fail "KWin's picture shows nothing"
        local off_x=$((left + right - screen_w)) off_y=$((drawn_top + bottom - screen_h))
        if [ "${off_x#-}" -le 4 ] && [ "${off_y#-}" -le 4 ]; then
            echo "29-scaled-desktops: KWin at 2, X11 programs scaling themselves: start window" \
                "${width}x${height} at $x,$y, frame drawn at $left,$drawn_top-$right,$bottom" \
                "(title bar $((y - drawn_top)) pixels, told $top), centred"
        else
            echo "29-scaled-desktops: FAIL: KWin at 2, X11 programs scaling themselves: start" \
                "window ${width}x${height} at $x,$y, its frame drawn at" \
                "$left,$drawn_top-$right,$bottom (title bar $((y - drawn_top)) pixels, told" \
                "$top), is off the ${screen_w}x${screen_h} screen's centre by" \
                "$((off_x / 2)),$((off_y / 2))" >&2
            failures=$((failures + 1))
        fi
    fi
}
kwin_desktop system wayland@2 "scaled by the system"
kwin_desktop self x11 "scaling themselves"

# ---- GNOME's mutter, headless, with its XWayland ----------------------------------------------
cat >"$work/mutter-session.sh" <<'EOF'
#!/usr/bin/env bash
# Inside mutter's session: scales its monitor, then launches the program.
#   mutter-session.sh FUNCTIONS LAYOUT SCALE ANSWER   (LAYOUT 1 logical, 2 physical)
set -euo pipefail
source "$1"
call() {
    gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
        --object-path /org/gnome/Mutter/DisplayConfig --method "org.gnome.Mutter.DisplayConfig.$1" \
        "${@:2}"
}
state=$(call GetCurrentState)
serial=$(sed -n 's/^(uint32 \([0-9]*\),.*/\1/p' <<<"$state")
connector=$(grep -o "(('[^']*'" <<<"$state" | head -n 1 | tr -d "('")
mode=$(grep -o "'[0-9]*x[0-9]*@[0-9.]*'" <<<"$state" | head -n 1)
# The monitor's own scales: the one nearest the one wanted.
scale=$(grep -o "[0-9.]*, \[[0-9., ]*\]" <<<"$state" | head -n 1 | sed 's/.*\[//; s/\]//' |
    tr ',' '\n' | awk -v want="$3" '{ d = $1 - want; if (d < 0) d = -d
        if (best == "" || d < bestd) { best = $1; bestd = d } } END { print best }')
call ApplyMonitorsConfig "$serial" 1 \
    "[(0, 0, $scale, uint32 0, true, [('$connector', $mode, @a{sv} {})])]" \
    "{'layout-mode': <uint32 $2>}" >/dev/null
# As GNOME's settings daemon tells X11 programs the scale of the physical layout.
if [ "$2" = 2 ]; then echo 'Xft.dpi: 192' | xrdb -merge; fi
sleep 1
echo "$(platform_taken) $scale" >"$4"
EOF
mutter_desktop() { # layout(1 logical, 2 physical) scale expected
    local name="mutter-$1-$2" what=logical
    local runtime="$work/$name" config="$work/$name-config" answer="$work/$name.taken"
    [ "$1" = 1 ] || what=physical
    mkdir -m 700 "$runtime"
    mkdir -p "$config"
    # The experimental feature that gives the logical layout and fractional scales, in a
    # settings file of this desktop's own.
    XDG_CONFIG_HOME="$config" GSETTINGS_BACKEND=keyfile gsettings set org.gnome.mutter \
        experimental-features "['scale-monitor-framebuffer']"
    XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$config" GSETTINGS_BACKEND=keyfile \
        timeout 120 dbus-run-session -- mutter --headless --wayland \
        --virtual-monitor 2560x1600 -- bash "$work/mutter-session.sh" "$work/functions.sh" "$1" \
        "$2" "$answer" >"$work/$name.log" 2>&1 || true
    [ -s "$answer" ] || fail "mutter ($what layout, $2) ran no session; its log ends:" \
        "$(tail -n 5 "$work/$name.log")"
    local taken scale
    read -r taken scale <"$answer"
    report "mutter, $what layout at $scale" "$3" "$taken"
}
mutter_desktop 1 2 wayland@2
mutter_desktop 1 1.5 wayland@2
mutter_desktop 1 1.25 wayland@2
mutter_desktop 2 2 x11

[ "$failures" -eq 0 ] || fail "$failures of the scaled desktops above"
echo "29-scaled-desktops: every scaled desktop as it should"
