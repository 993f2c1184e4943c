#!/usr/bin/env bash
# The Windows build end to end, under wine on a private Xvfb managed by openbox:
# velorin.exe unpacked from the zip alone (no DLL from the build machine), its
# resources, `velorin.exe export` against the Linux build, the real windows
# against the Linux build's on the same screen, the installer and uninstaller.
# Usage: wine_e2e_test.sh ZIP SETUP-EXE LINUX-VELORIN [ARTIFACT-DIR]
# WINEPREFIX should name an initialised prefix (tools/windows_test.sh makes one).
# Exit 0 on success, 1 on failure, pictures kept in ARTIFACT-DIR.
set -uo pipefail

ZIP=${1:?usage: wine_e2e_test.sh ZIP SETUP-EXE LINUX-VELORIN [ARTIFACT-DIR]}
SETUP=${2:?}
LINUX=${3:?}
ART=${4:-$PWD/wine-e2e-artifacts}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$HERE/lib.sh"

e2e_need_tools compare
need_tools "wine wine64 bsdutils" wine script
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The program finds its DLLs beside itself or nowhere.
unset WINEPATH QT_QPA_PLATFORM QT_PLUGIN_PATH
rm -rf "$ART" && mkdir -p "$ART"
WINE_PID=
stop_wine_app() {
  [[ -n $WINE_PID ]] && kill "$WINE_PID" 2>/dev/null
  WINE_PID=
  wineserver -k 2>/dev/null || true
}
trap 'stop_app; stop_wine_app; stop_xvfb' EXIT

# step, ok, fail, check, equals and has_colour come from lib.sh; a failure names
# the folder of pictures and outputs it keeps.
E2E_ART_NAME=artifacts

# differing_pixels A B X Y W H: how many pixels of the region differ (A's region, B's top-left
# at BX,BY when given as 7th and 8th arguments, else the same region).
differing_pixels() {
  local bx=${7:-$3} by=${8:-$4}
  convert "$1" -crop "${5}x${6}+${3}+${4}" +repage -alpha off "$ART/cmp-a.png" &&
    convert "$2" -crop "${5}x${6}+${bx}+${by}" +repage -alpha off "$ART/cmp-b.png" || return 1
  compare -metric AE "$ART/cmp-a.png" "$ART/cmp-b.png" null: 2>&1 || true
}
# same_region WHAT A B X Y W H [BX BY]: no pixel differs; otherwise a picture of where.
same_region() {
  local what=$1 n
  shift
  n=$(differing_pixels "$@")
  if [[ $n == 0 ]]; then
    ok "$what: pixel for pixel"
    return 0
  fi
  compare "$ART/cmp-a.png" "$ART/cmp-b.png" "$ART/difference-${what// /-}.png" 2>/dev/null
  printf '   %s pixels differ\n' "$n" >&2
  return 1
}

WORK=$(mktemp -d /tmp/velorin-wine-e2e.XXXXXX)
trap 'stop_app; stop_wine_app; stop_xvfb; rm -rf "$WORK"' EXIT
step "The zip alone, unpacked"
check "unpacked" cmake -E chdir "$WORK" cmake -E tar xf "$ZIP"
DIR=$(find "$WORK" -mindepth 1 -maxdepth 1 -type d | head -n 1)
EXE=$DIR/velorin.exe
for f in velorin.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Svg.dll platforms/qwindows.dll \
  platforms/qoffscreen.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll licenses/README.txt; do
  [[ -f $DIR/$f ]] || fail "the zip lacks $f"
done
ok "program, Qt, plugins, MinGW runtime, licences"
check "a windowed program (no console window)" \
  grep -q 'Windows GUI' <(x86_64-w64-mingw32-objdump -p "$EXE")
resources() {
  python3 - "$EXE" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
wanted = {'icon group': b'\x00\x00\x01\x00', 'per-monitor v2 manifest': b'<dpiAwareness',
          'version': 'FileVersion'.encode('utf-16-le'), 'asInvoker': b'asInvoker'}
missing = [name for name, needle in wanted.items() if needle not in data]
print('missing: ' + ', '.join(missing) if missing else 'all there')
sys.exit(1 if missing else 0)
EOF
}
check "icon, version and per-monitor DPI manifest in the resources" resources
check "the manifest asks for per-monitor v2" grep -q 'PerMonitorV2' "$EXE"

step "velorin.exe export with no display, against the Linux build"
# In Greek on both: wine's language is not the build machine's.
win_export() { env -u DISPLAY wine "$EXE" --language el export "$@" </dev/null; }
lin_export() { env -u DISPLAY -u QT_QPA_PLATFORM "$LINUX" --language el export "$@" </dev/null; }
check "version printed to the caller's output" equals "$(env -u DISPLAY wine "$EXE" --version </dev/null | tr -d '\r')" \
  "$("$LINUX" --version)"
# Typed into a command prompt, its console (a pseudo-terminal here) shows the Greek help whole.
in_console() {
  local exe
  exe=$(env -u DISPLAY winepath -w "$EXE" 2>/dev/null)
  script -qc "env -u DISPLAY wine cmd /c '$exe' --language el --help" "$ART/console.typescript" \
    </dev/null >/dev/null 2>&1 || return 1
  # The console's cursor movements stand for spaces; only the letters are compared.
  sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' "$ART/console.typescript" | tr -d '\r ' >"$ART/console.txt"
  grep -qx 'Χρήση:' "$ART/console.txt" && grep -q 'ανοίγειτοπρόγραμμα' "$ART/console.txt"
}
check "help in a command prompt's console, in Greek" in_console
for sim in single-slit double-slit polarization standing-waves radar; do
  win_export "$sim" -o "$ART/$sim-windows.csv" || fail "$sim: data export exited $?"
  lin_export "$sim" -o "$ART/$sim-linux.csv" || fail "$sim: Linux data export exited $?"
  if cmp -s "$ART/$sim-windows.csv" "$ART/$sim-linux.csv"; then
    ok "$sim: the same CSV, byte for byte"
  else
    # Every field that differs, with its relative difference, for the record.
    python3 - "$ART/$sim-linux.csv" "$ART/$sim-windows.csv" <<'EOF' || fail "$sim: the CSV differs beyond rounding"
import csv, sys
a = list(csv.reader(open(sys.argv[1], newline='')))
b = list(csv.reader(open(sys.argv[2], newline='')))
assert len(a) == len(b) and all(len(r) == len(s) for r, s in zip(a, b)), 'different shapes'
fields = differ = 0
worst = 0.0
for r, s in zip(a, b):
    for x, y in zip(r, s):
        fields += 1
        if x == y:
            continue
        differ += 1
        fx, fy = float(x.replace(',', '.')), float(y.replace(',', '.'))
        rel = abs(fx - fy) / max(abs(fx), abs(fy))
        worst = max(worst, rel)
print(f'   {differ} of {fields} fields differ in the last digits, at most {worst:.1e} relative')
sys.exit(0 if worst < 1e-9 else 1)
EOF
  fi
done
for sim in single-slit double-slit polarization; do
  win_export "$sim" -o "$ART/$sim-windows.png" || fail "$sim: picture export exited $?"
  lin_export "$sim" -o "$ART/$sim-linux.png" || fail "$sim: Linux picture export exited $?"
  check "$sim: the same picture size" equals "$(picture_size "$ART/$sim-windows.png")" "$(picture_size "$ART/$sim-linux.png")"
  size=$(picture_size "$ART/$sim-linux.png")
  same_region "$sim exported picture" "$ART/$sim-linux.png" "$ART/$sim-windows.png" 0 0 "${size%x*}" "${size#*x}" ||
    fail "$sim: the exported picture differs"
done
out=$(win_export single-slit --set lambda=abc -o "$ART/refused.png" 2>&1)
rc=$?
check "a refused input exits 2" equals "$rc" 2
check "and says so in Greek, as on Linux" equals "$(tr -d '\r' <<<"$out")" \
  "$(lin_export single-slit --set lambda=abc -o "$ART/refused.png" 2>&1)"
check "writing no file" test ! -e "$ART/refused.png"

step "The real windows on one screen: Linux first, then velorin.exe under wine"
check "Xvfb started" start_xvfb
check "openbox manages the windows" start_wm
start_app "$LINUX" --language el
MENU=$(wait_window "$MENU_TITLE" 20) || fail "the Linux menu did not appear"
# As it first shows, with the focus on its first button.
wait_until 10 shot "$MENU" "$ART/menu-linux.png" || fail "no screenshot of the Linux menu"
# shoot_window MENU-X MENU-Y TITLE EXIT-X EXIT-Y NAME SIZE CURVE-REGION..: open TITLE from the
# menu, check its client size, shoot it as NAME.png once its curve is drawn, close it.
shoot_window() {
  click_at "$MENU" "$1" "$2" || fail "click on the menu"
  local id
  id=$(wait_window "$3" 30) || fail "\"$3\" did not appear"
  check "$3: client size $7" equals "$(window_size "$id")" "$7"
  wait_shot "$id" "$ART/$6.png" has_colour "$ART/$6.png" "$NAVY" "${@:8}" ||
    fail "$6: no curve drawn"
  click_at "$id" "$4" "$5" || fail "click on ΕΞΟΔΟΣ"
  wait_gone "$3" 20 || fail "\"$3\" did not close with ΕΞΟΔΟΣ"
  ok "$3 opens from its button, draws and closes with ΕΞΟΔΟΣ"
}
shoot_window "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE" "${SINGLE_EXIT[@]}" single-linux "$SINGLE_SIZE" "${SINGLE_CHART[@]}"
shoot_window "${MENU_DOUBLE_SLIT[@]}" "$DOUBLE_TITLE" "${DOUBLE_EXIT[@]}" double-linux "$DOUBLE_SIZE" 250 10 433 473
click_at "$MENU" "${MENU_EXIT[@]}"
wait_exit "$APP_PID" 10 || fail "the Linux menu did not end"
APP_PID=

wine "$EXE" --language el >"$ART/wine-stdout.txt" 2>"$ART/wine-stderr.txt" &
WINE_PID=$!
MENU=$(wait_window "$MENU_TITLE" 60) || fail "the menu of velorin.exe did not appear"
ok "the menu appears"
check "the menu's size as on Linux" equals "$(window_size "$MENU")" "$MENU_SIZE"
# The buttons take Windows' own button colour (wine's differs from Fusion's on
# Linux by a few levels); the text, the layout and the program's own colours
# must be Linux's: the dark pixels agree but for a few anti-aliased edges.
dark_mask() { convert "$1" -alpha off -colorspace gray -threshold 50% "$2"; }
menu_drawn() { shot "$MENU" "$ART/menu-windows.png" && has_colour "$ART/menu-windows.png" "$NAVY" 0 0 20 20; }
wait_until 10 menu_drawn || fail "no screenshot of the menu"
dark_mask "$ART/menu-linux.png" "$ART/menu-linux-dark.png"
dark_mask "$ART/menu-windows.png" "$ART/menu-windows-dark.png"
edges=$(compare -metric AE "$ART/menu-linux-dark.png" "$ART/menu-windows-dark.png" null: 2>&1) || true
printf '   %s pixels of text and frames differ from Linux (%s in all differ by the button colour)\n' "$edges" \
  "$(differing_pixels "$ART/menu-linux.png" "$ART/menu-windows.png" 0 0 "${MENU_SIZE%x*}" "${MENU_SIZE#*x}")"
check "the menu's text and layout as on Linux" test "$edges" -le 64
shoot_window "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE" "${SINGLE_EXIT[@]}" single-windows "$SINGLE_SIZE" "${SINGLE_CHART[@]}"
same_region "single-slit chart" "$ART/single-linux.png" "$ART/single-windows.png" 242 10 441 474 ||
  fail "the single-slit chart differs from Linux's"
shoot_window "${MENU_DOUBLE_SLIT[@]}" "$DOUBLE_TITLE" "${DOUBLE_EXIT[@]}" double-windows "$DOUBLE_SIZE" 250 10 433 473
same_region "double-slit chart" "$ART/double-linux.png" "$ART/double-windows.png" 250 10 433 473 ||
  fail "the double-slit chart differs from Linux's"

# Polarization: opens, draws, closes.
shoot_window "${MENU_POLARIZATION[@]}" "$POLARIZATION_TITLE" "${POLARIZATION_EXIT[@]}" polarization-windows "$POLARIZATION_SIZE" 174 10 509 403

step "Animation, a refused input, the radar's width"
click_at "$MENU" "${MENU_STANDING[@]}" || fail "click on the menu"
STANDING=$(wait_window "$STANDING_TITLE" 30) || fail "standing waves did not appear"
moves() {
  shot "$STANDING" "$ART/standing-2.png" && differs "$ART/standing-1.png" "$ART/standing-2.png" "${STANDING_PANELS[@]}"
}
wait_until 10 shot "$STANDING" "$ART/standing-1.png" || fail "no screenshot of standing waves"
check "the standing waves move" wait_until 10 moves
click_at "$STANDING" "${STANDING_EXIT[@]}"
check "standing waves close with ΕΞΟΔΟΣ" wait_gone "$STANDING_TITLE" 20

click_at "$MENU" "${MENU_RADAR[@]}" || fail "click on the menu"
RADAR=$(wait_window "$RADAR_TITLE" 30) || fail "the radar did not appear"
check "the radar is drawn" wait_shot "$RADAR" "$ART/radar-1.png" \
  has_colour "$ART/radar-1.png" "$MAROON" "${RADAR_RESULTANT[@]}" 20
radar_moves() { shot "$RADAR" "$ART/radar-2.png" && differs "$ART/radar-1.png" "$ART/radar-2.png" "${RADAR_EMITTED[@]}"; }
check "the radar's waves move" wait_until 10 radar_moves
# It widens itself to 800 outer on its first show, less the side frame Windows
# reports: none under wine, whose windows openbox frames outside Windows' sight.
check "the radar widens itself to 800 outer" equals "$(window_size "$RADAR")" "800x${RADAR_SIZE#*x}"
click_at "$RADAR" "${RADAR_EXIT[@]}"
check "the radar closes with ΕΞΟΔΟΣ" wait_gone "$RADAR_TITLE" 20

click_at "$MENU" "${MENU_SINGLE_SLIT[@]}" || fail "click on the menu"
SINGLE=$(wait_window "$SINGLE_TITLE" 30) || fail "single slit did not appear"
check "λ typed as 4x" type_into "$SINGLE" "${SINGLE_LAMBDA[@]}" 4x
click_at "$SINGLE" "${SINGLE_CALCULATE[@]}" || fail "click on Νέος Υπολογισμός"
BOX=$(wait_window "$BOX_TITLE" 20) || fail "no message box \"$BOX_TITLE\" appeared"
ok "the Greek box \"$BOX_TITLE\" comes up"
shot "$BOX" "$ART/box.png" || true
xdotool key --clearmodifiers Return
box_gone() { ! xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$BOX"; }
check "Return dismisses it" wait_until 10 box_gone
click_at "$SINGLE" "${SINGLE_EXIT[@]}"
check "single slit closes with ΕΞΟΔΟΣ" wait_gone "$SINGLE_TITLE" 20

step "The menu's ΕΞΟΔΟΣ ends velorin.exe"
click_at "$MENU" "${MENU_EXIT[@]}"
wait_exit "$WINE_PID" 20
rc=$?
WINE_PID=
check "exit code 0" equals "$rc" 0
check "nothing on its error output" equals "$(tr -d '\r' <"$ART/wine-stderr.txt")" ""
stop_wine_app

step "The installer, per user, and its uninstaller"
stop_xvfb
APPDATA_DIR=$(env -u DISPLAY wine cmd /c echo %LOCALAPPDATA% </dev/null 2>/dev/null | tr -d '\r')
INSTALLED=$(env -u DISPLAY winepath -u "$APPDATA_DIR\\Programs\\Velorin" 2>/dev/null)
[[ -n $INSTALLED ]] || fail "no user program folder in the wine prefix"
rm -rf "$INSTALLED" # what an earlier run left there
env -u DISPLAY wine "$SETUP" /S </dev/null || fail "the installer exited $?"
PROGRAMS=$(env -u DISPLAY winepath -u "$(env -u DISPLAY wine cmd /c echo %APPDATA% </dev/null 2>/dev/null |
  tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs" 2>/dev/null)
check "installed under the user's own programs folder" test -f "$INSTALLED/velorin.exe"
check "with the same files as the zip" \
  diff <(cd "$DIR" && find . -type f | sort) <(cd "$INSTALLED" && find . -type f ! -name uninstall.exe | sort)
check "and an uninstaller" test -f "$INSTALLED/uninstall.exe"
check "a Start-menu entry" test -f "$PROGRAMS/Velorin.lnk"
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velorin'
listed() { env -u DISPLAY wine reg query "$UNINSTALL_KEY" /v UninstallString </dev/null >/dev/null 2>&1; }
check "listed for removal in the user's registry" listed
check "the installed program runs" equals "$(env -u DISPLAY wine "$INSTALLED/velorin.exe" --version </dev/null | tr -d '\r')" \
  "$("$LINUX" --version)"
touch "$INSTALLED/a-students-file.png"
env -u DISPLAY wine "$INSTALLED/uninstall.exe" /S </dev/null || fail "the uninstaller exited $?"
# The uninstaller works from a copy of itself in the background.
uninstalled() { [[ ! -e $INSTALLED/velorin.exe && ! -e $INSTALLED/uninstall.exe ]]; }
check "the uninstaller removes the program" wait_until 30 uninstalled
check "and the Start-menu entry" test ! -e "$PROGRAMS/Velorin.lnk"
check "and its registry entry" eval '! listed'
check "but not a file of the user's" test -f "$INSTALLED/a-students-file.png"
exit 0
