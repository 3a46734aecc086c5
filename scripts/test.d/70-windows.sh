#!/usr/bin/env bash
# Zorvanel for Windows, cross-built and proven under Wine: builds it with scripts/build-windows
# (Qt for Windows comes from its cache, built once), reads zorvanel.exe's headers and resources
# (GUI subsystem, ASLR with high entropy, DEP, stack protector, _FORTIFY_SOURCE, icon, version,
# manifest), checks what the zip carries, runs the tests built for Windows under Wine, and plays
# the program as a person would: three whole games (90, 93 shown as 90, and 100 with the reproach
# and the runaway button), the farewell and exit status 0 from the unpacked zip at 96 DPI; one
# game (45) from it at 144 DPI; the installer, one game from the installed copy at 96 DPI, and
# the uninstaller, checking that nothing is left.
# Wine runs in prefixes of its own on Xvfb, with none of this machine's fonts (scripts/wine.sh).
# The pictures of every window go to build-windows/screenshots/<dpi>/.
# Called as `bash 70-windows.sh ROOT BUILD`; BUILD (the Linux build) is not used.
set -euo pipefail
root=${1:?ROOT}
source "$root/scripts/deps.sh"
zorvanel_install_missing xvfb xdotool imagemagick unzip icoutils python3

source "$root/scripts/checks.sh"
source "$root/scripts/wine.sh"

began=$SECONDS
took() { echo "$((SECONDS - $1)) s"; }

# ---- The build ------------------------------------------------------------------------------
"$root/scripts/build-windows" --tests || fail "scripts/build-windows --tests failed"
build="$root/build-windows"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip="$build/zorvanel-$version-win64.zip"
setup="$build/zorvanel-$version-win64-setup.exe"
[ -f "$zip" ] || fail "no $zip"
[ -f "$setup" ] || fail "no $setup"
echo "70-windows: built the program, $(basename "$zip") and $(basename "$setup") in $(took "$began")"

# ---- zorvanel.exe ---------------------------------------------------------------------------
exe="$build/bin/zorvanel.exe"
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -qE '^Subsystem[[:space:]]+0+2[[:space:]]+\(Windows GUI\)' <<<"$headers" ||
    fail "zorvanel.exe is not a program of the GUI subsystem"
flags=$(sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$headers")
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -qw "$flag" <<<"$flags" || fail "zorvanel.exe lacks $flag in its PE headers"
done
# The stack protector's checks come from libssp. _FORTIFY_SOURCE leaves a trace in the program
# only where the code calls a C function it checks, so the compiler's commands tell of it.
grep -qw __stack_chk_fail <<<"$headers" || fail "zorvanel.exe has no stack protector"
unfortified=$(/usr/bin/python3 - "$build/compile_commands.json" "$root" <<'PY'
import json, sys
root = sys.argv[2] + "/"
for entry in json.load(open(sys.argv[1])):
    own = (entry["file"].startswith(root) and "/tests/" not in entry["file"]
           and entry["file"].endswith((".cpp", ".c")))  # not the resource script
    command = entry.get("command", " ".join(entry.get("arguments", [])))
    if own and not ("-D_FORTIFY_SOURCE=2" in command and "-fstack-protector-strong" in command):
        print(entry["file"])
PY
)
[ -z "$unfortified" ] || fail "built without _FORTIFY_SOURCE or the stack protector: $unfortified"
# The icon in the sizes Windows asks for, the version and the manifest.
resources=$(wrestool --list "$exe")
for type in 14 16 24; do
    grep -q -- "--type=$type " <<<"$resources" || fail "zorvanel.exe has no resource of type $type"
done
# The icon's sizes, from its group directory (entries of 14 bytes; a width of 0 is 256).
sizes=$(wrestool --extract --raw --type=14 "$exe" | /usr/bin/python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
print(" ".join(str(data[6 + 14 * i] or 256) for i in range(struct.unpack_from("<H", data, 4)[0])))')
[ "$sizes" = "16 20 24 32 40 48 64 256" ] || fail "zorvanel.exe's icon has the sizes $sizes"
strings -el "$exe" | grep -qx "$version" || fail "zorvanel.exe's version resource lacks $version"
echo "70-windows: zorvanel.exe: GUI subsystem, ASLR with high entropy, DEP, stack protector," \
    "_FORTIFY_SOURCE; icon in 8 sizes, version $version, manifest"

# ---- The zip --------------------------------------------------------------------------------
folder="zorvanel-$version-win64"
unzip -Z1 "$zip" | sed "s|^$folder/||" | grep -v '/$' | sort >"$work/zip.list"
expected_dlls="Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libgcc_s_seh-1.dll libssp-0.dll
libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll"
dlls=$(grep -i '\.dll$' "$work/zip.list" | sort | tr '\n' ' ')
[ "$dlls" = "$(tr '\n' ' ' <<<"$expected_dlls" | tr -s ' ' | xargs -n1 | sort | tr '\n' ' ')" ] ||
    fail "the zip carries the DLLs $dlls"
for file in zorvanel.exe fonts/Scheherazade-Bold.ttf fonts/NotoSansArabicUI-Regular.ttf \
    fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf licences/Zorvanel.txt \
    licences/README.txt licences/Qt/LGPL-3.0-only.txt licences/GCC-runtime.txt \
    licences/MinGW-w64-winpthreads.txt licences/Scheherazade.txt \
    licences/Noto-Sans-Arabic-UI.txt licences/Liberation-Sans.txt; do
    grep -qx "$file" "$work/zip.list" || fail "the zip lacks $file"
done
# Without the symbols only a debugger reads.
unzip -q "$zip" -d "$work/zip"
for dll in "$work/zip/$folder"/*.dll "$work/zip/$folder"/*/*.dll; do
    ! x86_64-w64-mingw32-objdump -h "$dll" | grep -q '\.debug_' || fail "$(basename "$dll") is not stripped"
done
echo "70-windows: the zip carries the program, its $(wc -w <<<"$dlls") DLLs and no others," \
    "stripped, its faces and the licences"

# ---- The tests built for Windows, under Wine --------------------------------------------------
start_xvfb
# Wine's servers end with the check: those of the tests' prefix and of the check's own.
on_exit() {
    local prefix
    for prefix in "$build/wine" "$work/wine"; do
        [ ! -d "$prefix" ] || WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
}
started_tests=$SECONDS
rm -rf "$build/wine" "$build/wine.lock"
# Made before the tests are listed: making it takes longer than listing them may.
(zorvanel_wine "$build/wine") || fail "could not make the tests' Wine prefix"
# The game's and the command line's tests, and the windows' tests on Windows' own platform (the
# layout, and every kind of window centred as it shows). The windows' other tests run offscreen
# on Linux; under Wine they would take a quarter of an hour on two cores.
# Wine's own client now and then loses its wineserver as a test starts ("wine client error:0:
# recvmsg: Connection reset by peer") and the test fails before it runs: a test that fails is run
# again, up to three times in all; a fault of the program fails every time.
ctest --test-dir "$build" --output-on-failure -j2 -R '^(game|app)\.|_windows$' \
    --repeat until-pass:3 >"$work/ctest.log" 2>&1 || {
    tail -n 60 "$work/ctest.log" >&2
    fail "the tests built for Windows failed under Wine"
}
echo "70-windows: $(grep -o '[0-9]*% tests passed.*' "$work/ctest.log" | head -n 1)," \
    "under Wine in $(took "$started_tests")"

# ---- Games, as a person plays them ------------------------------------------------------------
zorvanel_wine "$work/wine"
places=(wine "$build/bin/window_places.exe")
play() { # DPI PLAN WHAT PROGRAM.exe
    local dpi=$1 plan=$2 what=$3 program=$4 shots="$build/screenshots/$1dpi" started_game=$SECONDS
    zorvanel_wine_dpi "$dpi"
    mkdir -p "$shots"
    /usr/bin/python3 "$root/tests/windows/play_under_wine.py" "$dpi" "$shots" "$plan" \
        -- "${places[@]}" -- wine "$program" ||
        fail "playing from $what at $dpi DPI failed (see the line above)"
    echo "70-windows: played from $what at $dpi DPI in $(took "$started_game")"
}
play 96 all "the zip" "$work/zip/$folder/zorvanel.exe"
play 144 one "the zip" "$work/zip/$folder/zorvanel.exe"

# ---- The installer and the uninstaller --------------------------------------------------------
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Zorvanel"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zorvanel"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvanel'
wine "$setup" /S
wineserver --wait
[ -f "$installed/zorvanel.exe" ] || fail "the installer put no zorvanel.exe in Program Files"
[ -f "$menu/Zorvanel.lnk" ] || fail "the installer made no Start-menu entry"
wine reg query "$uninstall_key" /v UninstallString >"$work/uninstall.txt" 2>/dev/null ||
    fail "the installer registered no uninstaller"
(cd "$installed" && find . -type f | sed 's|^\./||' | sort) >"$work/installed.list"
diff <(grep -v '^Uninstall.exe$' "$work/installed.list") "$work/zip.list" >&2 ||
    fail "the installed files differ from the zip's"
echo "70-windows: installed into Program Files, with a Start-menu entry and an uninstaller"
play 96 one "the installed copy" "$installed/zorvanel.exe"

wine "$installed/Uninstall.exe" /S
wineserver --wait
# The uninstaller runs on from a copy of itself: wait until it has removed the folder.
removed() { [ ! -e "$installed" ]; }
await "the uninstaller to remove $installed" removed
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left its registry key"
! wine reg query 'HKLM\Software\The Zorvanel developers' >/dev/null 2>&1 ||
    fail "the uninstaller left the program's registry key"
echo "70-windows: the uninstaller left nothing behind"
echo "70-windows: done in $(took "$began")"
