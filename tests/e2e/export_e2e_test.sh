#!/usr/bin/env bash
# End-to-end test of the export: `velorin export` run with no display writes
# the same picture as a screenshot of the real window under Xvfb, and the
# window's own Ctrl+E writes, through the real file dialog, the same data.
# Usage: export_e2e_test.sh PATH-TO-VELORIN [ARTIFACT-DIR]
# Exit 0 on success, 1 on failure (pictures kept in ARTIFACT-DIR); a missing tool is a
# failure under CI=true or test.sh, and 77 (skipped) in a plain ctest run.
set -uo pipefail

BIN=${1:?usage: export_e2e_test.sh PATH-TO-VELORIN [ARTIFACT-DIR]}
ART=${2:-$PWD/export-e2e-artifacts}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$HERE/lib.sh"

e2e_need_tools compare
[[ -x $BIN ]] || { echo "not an executable: $BIN" >&2; exit 1; }
rm -rf "$ART" && mkdir -p "$ART"
trap 'stop_app; stop_xvfb' EXIT
# lib.sh's fail names $ART as "pictures"; it also shoots $DISPLAY, which before
# start_xvfb would be the caller's own screen.
E2E_ART_NAME=pictures
unset DISPLAY

# headless_export ARGS..: the command as run over ssh, with no display at all.
headless_export() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN" export "$@"
}

# same_panels SCREENSHOT EXPORTED W H X Y: the top W x H of the exported PNG equals the screenshot
# at X,Y (where the window's status bar covers the bottom of a panel, only the part above it).
# Both are cut to W x H first: lib.sh's same_picture compares pictures of one size.
same_panels() {
  local cut=${1%.png}-cut.png flat=${2%.png}-flat.png
  convert "$1" -crop "${3}x${4}+${5}+${6}" +repage -alpha off "$cut" || return 1
  convert "$2" -crop "${3}x${4}+0+0" +repage -alpha off "$flat" || return 1
  same_picture "$cut" "$flat" && return 0
  printf '   %s pixels differ\n' "$(compare -metric AE "$cut" "$flat" null: 2>&1)" >&2
  return 1
}

step 'velorin export with no display'
headless_export single-slit -o "$ART/single-command.png" || fail "single-slit export exited $?"
headless_export double-slit -o "$ART/double-command.png" || fail "double-slit export exited $?"
headless_export polarization -o "$ART/polarization-command.png" || fail "polarization export exited $?"
headless_export single-slit -o "$ART/single-command.csv" || fail "single-slit data export exited $?"
ok "pictures and data written"

step 'the real windows under Xvfb'
start_xvfb || fail "Xvfb did not start"
start_session_bus || fail "the session bus did not start"
start_app "$BIN" --language el
MENU=$(wait_window "$MENU_TITLE" 20) || fail "menu did not appear"

# check_window MENU-X MENU-Y TITLE EXIT-X EXIT-Y NAME W H X Y
check_window() {
  click_at "$MENU" "$1" "$2" || fail "click on the menu"
  local id
  id=$(wait_window "$3") || fail "\"$3\" did not appear"
  shot "$id" "$ART/$6-window.png" || fail "$6: no screenshot of the window"
  same_panels "$ART/$6-window.png" "$ART/$6-command.png" "$7" "$8" "$9" "${10}" ||
    fail "$6: the exported picture differs from the window"
  ok "$6: exported picture equals the window's panels"
  WINDOW=$id
}

check_window "${MENU_DOUBLE_SLIT[@]}" "$DOUBLE_TITLE" "${DOUBLE_EXIT[@]}" double 433 473 250 10
click_at "$WINDOW" "${DOUBLE_EXIT[@]}"
wait_gone "$DOUBLE_TITLE" || fail "double slit did not close"
check_window "${MENU_POLARIZATION[@]}" "$POLARIZATION_TITLE" "${POLARIZATION_EXIT[@]}" polarization 509 403 174 10 # status bar from y 413
click_at "$WINDOW" "${POLARIZATION_EXIT[@]}"
wait_gone "$POLARIZATION_TITLE" || fail "polarization did not close"
check_window "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE" "${SINGLE_EXIT[@]}" single 441 474 242 10

step 'Ctrl+E in the window, through the real file dialog'
SINGLE=$WINDOW
# No window manager here: a click on the drawing area makes the window active.
click_at "$SINGLE" 600 300
xdotool key ctrl+e
DIALOG=$(wait_window "Εξαγωγή δεδομένων") || fail "the export dialog did not open"
# Keys go where the input focus is: wait until the dialog has it, as a user would.
focus_in_dialog() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$DIALOG" ]]; }
wait_until "$E2E_TIMEOUT" focus_in_dialog || fail "the export dialog did not take the keyboard focus"
# The name field has the focus with the suggested name selected: replace it.
xdotool key ctrl+a
xdotool type --delay 5 "$ART/single-window.csv"
xdotool key Return
end=$((SECONDS + 10))
while [[ ! -s $ART/single-window.csv ]] && ((SECONDS < end)); do sleep 0.2; done
[[ -s $ART/single-window.csv ]] || fail "Ctrl+E wrote no file"
cmp -s "$ART/single-window.csv" "$ART/single-command.csv" || fail "the window's data differ from the command's"
ok "the window's Ctrl+E writes the same data as the command"
exit 0
