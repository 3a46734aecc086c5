#!/usr/bin/env bash
# Plays a game of the real program on Xvfb under metacity, with keys pressed through xdotool, on
# the default desktop and under the colour themes and styles that Debian users choose: qt6ct with
# its "darker" scheme, Adwaita-Dark forced with QT_STYLE_OVERRIDE, and through qt6ct a white on
# black high-contrast scheme (with the Windows style and a large serif font) and a light one with
# a pale selection colour. For the start window, page 1, the result and the farewell window it
# measures the WCAG 2.1 contrast of every text from a screenshot (tests/contrast/contrast.py):
# 4.5:1, or 3:1 for 14 pt bold and larger. The windows carry their own colours and style, so
# under every theme each of them must also look exactly as on the default desktop. The
# screenshots stay in BUILD/theme-screenshots/.
# Called as `bash 28-colour-themes.sh ROOT BUILD` with BUILD configured and built.
set -euo pipefail
root=${1:?ROOT}
build=${2:?BUILD}
source "$root/scripts/deps.sh"
zorvanel_install_missing xvfb metacity x11-utils xdotool imagemagick python3 qt6ct adwaita-qt6 \
    fonts-dejavu-core

app="$build/app/zorvanel"
measure=("/usr/bin/python3" "$root/tests/contrast/contrast.py")
shots="$build/theme-screenshots"
rm -rf "$shots"
mkdir -p "$shots"
source "$root/scripts/checks.sh"
failures=0

start_xvfb
metacity --replace >"$work/metacity.log" 2>&1 &
started+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
await "metacity" wm_running
# The pointer stays off the windows, so that no button is drawn as hovered.
xdotool mousemove 1279 1023

# ---- The themes -------------------------------------------------------------------------------
# A qt6ct configuration in a directory of its own: the colour scheme file, then further lines.
qt6ct_config() {
    local name=$1 scheme=$2
    shift 2
    mkdir -p "$work/$name/qt6ct"
    {
        echo "[Appearance]"
        echo "color_scheme_path=$scheme"
        echo "custom_palette=true"
        printf '%s\n' "$@"
    } >"$work/$name/qt6ct/qt6ct.conf"
    echo "$work/$name"
}
# A qt6ct colour scheme: the colours of the 21 palette roles, the same in every colour group.
qt6ct_scheme() {
    local file="$work/$1.conf" colours=$2
    printf '[ColorScheme]\nactive_colors=%s\ninactive_colors=%s\ndisabled_colors=%s\n' \
        "$colours" "$colours" "$colours" >"$file"
    echo "$file"
}
# Roles in qt6ct's order: WindowText Button Light Midlight Dark Mid Text BrightText ButtonText
# Base Window Shadow Highlight HighlightedText Link LinkVisited AlternateBase NoRole ToolTipBase
# ToolTipText PlaceholderText.
high_contrast=$(qt6ct_scheme high-contrast "#ffffffff, #ff000000, #ffffffff, #ffc0c0c0, \
#ff808080, #ff404040, #ffffffff, #ffffffff, #ffffffff, #ff000000, #ff000000, #ff000000, \
#ff00ffff, #ff000000, #ffffff00, #ff00ff00, #ff000000, #ff000000, #ff000000, #ffffffff, #ffc0c0c0")
pale_selection=$(qt6ct_scheme pale-selection "#ff232629, #fffcfcfc, #ffffffff, #fff6f7f7, \
#ff888e93, #ffc4c9cd, #ff232629, #ffffffff, #ff232629, #ffffffff, #ffeff0f1, #ff474a4c, \
#ff3daee9, #ffffffff, #ff2980b9, #ff9b59b6, #fff7f7f7, #ff000000, #fff7f7f7, #ff232629, \
#ff80232629")

themes=(default qt6ct-darker adwaita-dark high-contrast pale-selection)
declare -A theme_env=(
    [default]=""
    [qt6ct-darker]="QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$(qt6ct_config darker \
        /usr/share/qt6ct/colors/darker.conf)"
    [adwaita-dark]="QT_STYLE_OVERRIDE=Adwaita-Dark"
    [high-contrast]="QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$(qt6ct_config high-contrast \
        "$high_contrast" "style=Windows" "[Fonts]" \
        'general="DejaVu Serif,16,-1,5,700,0,0,0,0,0,0,0,0,0,0,1"')"
    [pale-selection]="QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$(qt6ct_config pale \
        "$pale_selection")"
)

# ---- What is measured -------------------------------------------------------------------------
# Each text's box in twips as the windows lay them out, with its threshold; a button's box loses
# 4 pixels on each side, its frame. 14.25 pt bold and larger is large text. The buttons' and the
# result's boxes are those of the design (tests/design.py).
button() { echo "$1=$(design box "$2"),4@4.5"; }
start_texts=("question=960,720,4455,495@3" "range=720,1440,4575,495@3")
# Page 1's numbers: five full rows, and one number in a sixth row beside the buttons.
page1_texts=("question=840,120,4095,375@4.5" "numbers=240,720,5295,2895@3" "90=240,3720,495,495@3"
    "$(button yes YES)" "$(button no NO)")
result_texts=("heading=$(design box HEADING)@3" "number=$(design box NUMBER)@3"
    "$(button correct CORRECT)" "$(button wrong WRONG_RIGHT)" "$(button again AGAIN)"
    "$(button exit EXIT)")
farewell_texts=("title=2160,360,1755,510@3")
# The greeting scrolls across the whole width of the window, below everything else. It is
# measured once at least half of it (150 of its 297 pixels) is in view, so that whole letters are.
greeting_top=4140
greeting_height=420
greeting_band="greeting=0,$greeting_top,5835,$greeting_height@4.5"
greeting_in_view=150
farewell_still=4080 # twips of the farewell window above the greeting

# ---- Driving the program ----------------------------------------------------------------------
# The visible window of the game with this title; sets $wid and the client area's $x $y $w $h.
find_window() {
    wid=$(xdotool search --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$wid" ] || return 1
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ] || return 1
    read -r x y w h < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x = $4}
        /Absolute upper-left Y/ {y = $4} /  Width:/ {w = $2} /  Height:/ {h = $2}
        END {print x, y, w, h}')
}
# The top `height` pixels of the client area, or all of it, into a file.
grab() { import -window root -crop "${w}x${2:-$h}+$x+$y" +repage "$1"; }
# Painted and settled (above `still` pixels only, if given): three grabs in a row are the same
# and show more than one colour.
settled() {
    grab "$work/a.ppm" "${1:-}"
    [ "$(identify -format %k "$work/a.ppm")" -gt 1 ] || return 1
    local n
    for n in 1 2; do
        sleep 0.1
        grab "$work/b.ppm" "${1:-}"
        cmp -s "$work/a.ppm" "$work/b.ppm" || return 1
    done
}
# Waits for the window, shown and active: keys go to it.
await_window() { await "the window \"$1\" [$theme]" find_window "$1"; }
press() { xdotool key --delay 50 "$@"; }

# Once the window is painted, takes a screenshot of its client area, measures the texts in it and compares it with
# the default desktop's (above `still` pixels only, if given); counts a failure of either.
measure_texts() {
    local name=$1 still=$2
    shift 2
    local shot="$shots/$theme-$name.png"
    await "the window $name painted [$theme]" settled "$still"
    grab "$shot"
    echo "== $theme, $name"
    "${measure[@]}" "$shot" 0 0 "$@" || failures=$((failures + 1))
    [ "$theme" != default ] || return 0
    local crop=("-crop" "${w}x${still:-$h}+0+0" "+repage") differ
    convert "$shots/default-$name.png" "${crop[@]}" "$work/expected.png"
    convert "$shot" "${crop[@]}" "$work/actual.png"
    differ=$(compare -metric AE "$work/expected.png" "$work/actual.png" null: 2>&1) || true
    if [ "$differ" != 0 ]; then
        echo "$name: $differ pixels differ from the default desktop: DIFFERENT"
        failures=$((failures + 1))
    fi
}
greeting_shown() {
    grab "$work/greeting.png"
    local span
    span=$(convert "$work/greeting.png" \
        -crop "${w}x$((greeting_height / 15))+0+$((greeting_top / 15))" +repage \
        -fuzz 5% -trim -format %w info: 2>/dev/null)
    [ "$span" -ge "$greeting_in_view" ] || return 1
    "${measure[@]}" "$work/greeting.png" 0 0 "$greeting_band" >"$work/greeting.txt" || true
}

play() {
    # shellcheck disable=SC2086 # the theme's variables are words
    env ${theme_env[$theme]} "$app" >"$work/$theme.log" 2>&1 &
    pid=$!
    started+=("$pid")
    # The game for 45 by keys, then the exit button: each window, and the keys that act in it.
    local line window title keys
    for line in "${game[@]}"; do
        IFS=$'\t' read -r window title keys <<<"$line"
        await_window "$title"
        case $window in
        start) measure_texts start "" "${start_texts[@]}" ;;
        page1) measure_texts page1 "" "${page1_texts[@]}" ;;
        result) measure_texts result "" "${result_texts[@]}" ;;
        farewell)
            await "the greeting [$theme]" greeting_shown
            measure_texts farewell "$((farewell_still / 15))" "${farewell_texts[@]}"
            cat "$work/greeting.txt"
            grep -q ': ok$' "$work/greeting.txt" || failures=$((failures + 1))
            ;;
        esac
        # shellcheck disable=SC2086 # the keys are words
        [ -z "$keys" ] || press $keys
    done
    press alt+F4
    ended() { ! kill -0 "$pid" 2>/dev/null; }
    await "the end of the program [$theme]" ended
}

mapfile -t game < <(design game 45)
for theme in "${themes[@]}"; do
    play
done
[ "$failures" -eq 0 ] || fail "$failures texts or windows fell short; screenshots in $shots"
echo "28-colour-themes: every text readable and every window as designed under ${themes[*]}"
