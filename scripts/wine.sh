#!/usr/bin/env bash
# Runs Windows programs under Wine as on a Windows without Zorvanel's faces: a 64-bit Wine prefix
# of its own, where Wine sees none of this machine's fonts, only the faces Windows draws its own
# title bars with, and draws the windows' frames itself. Sourced by scripts/wine-run and the
# Windows check.
#
#   zorvanel_wine PREFIX      exports what Wine needs to run in PREFIX; makes PREFIX if missing
#   zorvanel_wine_dpi DPI     sets the screen density of the prefix's desktop (96, 144, ...)
set -euo pipefail

zorvanel_wine() {
    local prefix=$1
    export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
    # Wine neither writes desktop entries for this machine's menus (winemenubuilder) nor asks to
    # download Mono and Gecko.
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
    # Wine takes the machine's fonts from fontconfig: a configuration without a font folder
    # leaves it only the faces in the prefix's Windows\Fonts.
    export FONTCONFIG_FILE=$prefix/fontconfig/fonts.conf
    [ -f "$prefix/.zorvanel-ready" ] && return 0
    mkdir -p "$(dirname "$prefix")"
    # Tests started side by side make the prefix once.
    local lock
    exec {lock}>"$prefix.lock"
    flock "$lock"
    if [ -f "$prefix/.zorvanel-ready" ]; then
        exec {lock}>&-
        return 0
    fi
    rm -rf "$prefix"
    mkdir -p "$prefix/fontconfig"
    cat >"$FONTCONFIG_FILE" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <cachedir>$prefix/fontconfig/cache</cachedir>
</fontconfig>
CONF
    wineboot --init >/dev/null 2>&1
    # What Windows draws its own title bars with: Tahoma, which has Arabic letters for the
    # windows' titles, and Marlett for the frame buttons; Wine's own copies, which Debian's Wine
    # does not put in the prefix by itself.
    cp /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$prefix/drive_c/windows/Fonts/"
    # Wine draws the windows' frames itself, as Windows does, and no window manager is asked to.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver --wait
    touch "$prefix/.zorvanel-ready"
    exec {lock}>&-
}

zorvanel_wine_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    # Wine reads the density when its server starts.
    wineserver --wait
}
