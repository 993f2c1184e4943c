#!/usr/bin/env bash
# End-to-end test: drives the real program on a private X server, the way a student would.
# Usage: e2e_test.sh PATH-TO-VELORIN [ARTIFACT-DIR]
# Exit 0 on success, 1 on failure (screenshots kept in ARTIFACT-DIR); a missing X tool is a
# failure under CI=true or test.sh, and 77 (skipped) in a plain ctest run.
set -uo pipefail

BIN=${1:?usage: e2e_test.sh PATH-TO-VELORIN [ARTIFACT-DIR]}
ART=${2:-$PWD/e2e-artifacts}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$HERE/lib.sh"

e2e_need_tools
[[ -x $BIN ]] || { echo "not an executable: $BIN" >&2; exit 1; }
rm -rf "$ART" && mkdir -p "$ART"

trap 'stop_app; stop_xvfb' EXIT

step() { printf '\n== %s\n' "$*"; }
ok() { printf '   ok: %s\n' "$*"; }
fail() {
  printf '   FAIL: %s\n' "$*" >&2
  [[ -n ${DISPLAY:-} ]] && import -window root "$ART/failure-screen.png" 2>/dev/null
  printf '   screenshots: %s\n' "$ART" >&2
  exit 1
}
# check DESCRIPTION COMMAND..: run COMMAND, fail the test with DESCRIPTION if it fails.
check() {
  local what=$1
  shift
  if "$@"; then ok "$what"; else fail "$what"; fi
}
equals() { [[ $1 == "$2" ]] || { printf '   got %s, want %s\n' "$1" "$2" >&2; return 1; }; }
at_least() { (($1 >= $2)) || { printf '   got %s, want at least %s\n' "$1" "$2" >&2; return 1; }; }

# open_from_menu X Y TITLE: click the menu at X,Y and print the id of the window TITLE.
open_from_menu() {
  click_at "$MENU" "$1" "$2" || fail "click at $1,$2 on the menu"
  wait_window "$3" || fail "window \"$3\" did not appear"
}
# close_with ID X Y TITLE: click X,Y in window ID and wait until TITLE is no longer viewable.
close_with() {
  click_at "$1" "$2" "$3" || fail "click at $2,$3 on \"$4\""
  check "\"$4\" is no longer viewable" wait_gone "$4"
}

# Window titles, sizes and button positions come from windows.sh (via lib.sh).

step "Start Velorin on a private X server"
check "Xvfb started" start_xvfb
ok "display $DISPLAY"
start_app "$BIN"
MENU=$(wait_window "$MENU_TITLE" 20) || fail "menu window \"$MENU_TITLE\" did not appear"
ok "menu window $MENU"
shot "$MENU" "$ART/menu.png"
xdotool getwindowgeometry "$MENU" | sed 's/^/   /'

step "Single slit: open from the menu"
SINGLE=$(open_from_menu "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE") || exit 1
ok "window $SINGLE"
check "client size is $SINGLE_SIZE" equals "$(window_size "$SINGLE")" "$SINGLE_SIZE"
shot "$SINGLE" "$ART/single_slit.png"
check "chart panel is white at 400,40" equals "$(pixel "$ART/single_slit.png" 400 40)" "$WHITE"
check "navy curve peak in column 473, y 70..75" \
  at_least "$(count_colour "$ART/single_slit.png" "$NAVY" 473 70 1 6)" 1

step "Single slit: ΕΞΟΔΟΣ closes it and gives the menu back"
close_with "$SINGLE" "${SINGLE_EXIT[@]}" "$SINGLE_TITLE"
SINGLE=$(open_from_menu "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE") || exit 1
ok "menu Button1 works again: window $SINGLE"
shot "$SINGLE" "$ART/single_slit-again.png"
close_with "$SINGLE" "${SINGLE_EXIT[@]}" "$SINGLE_TITLE"

step "Double slit: open from the menu, ΕΞΟΔΟΣ closes it"
DOUBLE=$(open_from_menu "${MENU_DOUBLE_SLIT[@]}" "$DOUBLE_TITLE") || exit 1
ok "window $DOUBLE"
check "client size is $DOUBLE_SIZE" equals "$(window_size "$DOUBLE")" "$DOUBLE_SIZE"
shot "$DOUBLE" "$ART/double_slit.png"
check "navy curve peak in column 477, y 70..75" \
  at_least "$(count_colour "$ART/double_slit.png" "$NAVY" 477 70 1 6)" 1
close_with "$DOUBLE" "${DOUBLE_EXIT[@]}" "$DOUBLE_TITLE"

step "Polarization: open from the menu, ΕΞΟΔΟΣ closes it"
POLARIZATION=$(open_from_menu "${MENU_POLARIZATION[@]}" "$POLARIZATION_TITLE") || exit 1
ok "window $POLARIZATION"
check "client size is $POLARIZATION_SIZE" equals "$(window_size "$POLARIZATION")" "$POLARIZATION_SIZE"
shot "$POLARIZATION" "$ART/polarization.png"
check "navy curve peak at 440,70 (Θ 90.8)" equals "$(pixel "$ART/polarization.png" 440 70)" "$NAVY"
check "maroon right of the buttons at 165,40" equals "$(pixel "$ART/polarization.png" 165 40)" "$MAROON"
close_with "$POLARIZATION" "${POLARIZATION_EXIT[@]}" "$POLARIZATION_TITLE"

# Further windows: open_from_menu, check pictures, close_with, as above.

# same_picture A B [X Y W H]: succeed if the two screenshots agree in the region.
same_picture() {
  local a=$1 b=$2 region=()
  (($# >= 6)) && region=(-crop "${5}x${6}+${3}+${4}" +repage)
  [[ $(convert "$a" "${region[@]}" -alpha off -depth 8 rgb:- | md5sum) == \
     $(convert "$b" "${region[@]}" -alpha off -depth 8 rgb:- | md5sum) ]]
}
differs() { ! same_picture "$@"; }

step "Standing waves: open from the menu, the curves move"
STANDING=$(open_from_menu "${MENU_STANDING[@]}" "$STANDING_TITLE") || exit 1
ok "window $STANDING"
check "client size is $STANDING_SIZE" equals "$(window_size "$STANDING")" "$STANDING_SIZE"
shot "$STANDING" "$ART/standing_waves-1.png"
sleep 0.3
shot "$STANDING" "$ART/standing_waves-2.png"
check "top box is white at 230,20" equals "$(pixel "$ART/standing_waves-1.png" 230 20)" "$WHITE"
check "purple amplitude axis at column 298" \
  at_least "$(count_colour "$ART/standing_waves-2.png" '#800080' 298 45 1 95)" 90
check "the curves change within 300 ms" \
  differs "$ART/standing_waves-1.png" "$ART/standing_waves-2.png" "${STANDING_PANELS[@]}"

step "Standing waves: Παύση stops the animation"
click_at "$STANDING" "${STANDING_PAUSE[@]}" || fail "click on Παύση"
sleep 0.3
shot "$STANDING" "$ART/standing_waves-paused-1.png"
sleep 0.3
shot "$STANDING" "$ART/standing_waves-paused-2.png"
check "the curves stand still" \
  same_picture "$ART/standing_waves-paused-1.png" "$ART/standing_waves-paused-2.png" "${STANDING_PANELS[@]}"

step "Standing waves: ΕΞΟΔΟΣ closes it and gives the menu back"
close_with "$STANDING" "${STANDING_EXIT[@]}" "$STANDING_TITLE"
STANDING=$(open_from_menu "${MENU_STANDING[@]}" "$STANDING_TITLE") || exit 1
ok "menu Button4 works again: window $STANDING"
close_with "$STANDING" "${STANDING_EXIT[@]}" "$STANDING_TITLE"

# moving ID NAME X Y W H: shoot ID as NAME-1.png, then succeed once a later shot differs in the region.
# The emitted wave repeats every ten ticks, so a single later picture may match by chance.
moving() {
  local id=$1 name=$2 i
  shift 2
  shot "$id" "$ART/$name-1.png"
  for i in 2 3 4 5 6; do
    sleep 0.13
    shot "$id" "$ART/$name-$i.png"
    differs "$ART/$name-1.png" "$ART/$name-$i.png" "$@" && return 0
  done
  return 1
}

# maroon_per_row FILE X Y W H: maroon pixels in the region per row that the maroon spans.
# Over 0.5 m the resultant is one smooth curve; over 100 km its samples land at unrelated
# phases and the segments zigzag, several per column. Both swell and shrink with the
# standing wave's phase, so the count is taken per row of their height.
maroon_per_row() {
  local file=$1 count geometry rows
  count=$(count_colour "$file" '#800000' "$2" "$3" "$4" "$5")
  geometry=$(convert "$file" -crop "${4}x${5}+${2}+${3}" +repage -alpha off \
    -fill black +opaque '#800000' -format '%@' info:)
  rows=${geometry#*x}
  rows=${rows%%+*}
  ((rows > 0)) || rows=1
  printf '%s\n' $((count / rows))
}

step "Radar Doppler: open from the menu, the curves move"
RADAR=$(open_from_menu "${MENU_RADAR[@]}" "$RADAR_TITLE") || exit 1
ok "window $RADAR"
check "client size is $RADAR_SIZE" equals "$(window_size "$RADAR")" "$RADAR_SIZE"
check "the emitted curve moves" moving "$RADAR" radar "${RADAR_EMITTED[@]}"
check "emitted box is white at 200,20" equals "$(pixel "$ART/radar-1.png" 200 20)" "$WHITE"
check "navy right of the controls at 181,3" equals "$(pixel "$ART/radar-1.png" 181 3)" "$NAVY"
check "maroon amplitude axis at column 266" \
  at_least "$(count_colour "$ART/radar-1.png" '#800000' 266 45 1 102)" 100
radar_half_metre=$(maroon_per_row "$ART/radar-1.png" "${RADAR_RESULTANT[@]}")
ok "resultant over 0.5 m: $radar_half_metre maroon pixels per row"

step "Radar Doppler: 100 km redraws the resultant, not the emitted scale"
click_at "$RADAR" "${RADAR_100KM[@]}" || fail "click on 100 km"
sleep 0.3
shot "$RADAR" "$ART/radar-100km.png"
radar_100km=$(maroon_per_row "$ART/radar-100km.png" "${RADAR_RESULTANT[@]}")
ok "resultant over 100 km: $radar_100km maroon pixels per row"
check "the resultant over 100 km zigzags, twice as dense at least" at_least "$radar_100km" $((2 * radar_half_metre))
check "the emitted scale is unchanged" \
  same_picture "$ART/radar-1.png" "$ART/radar-100km.png" "${RADAR_SCALE[@]}"

step "Radar Doppler: ΕΞΟΔΟΣ closes it and gives the menu back"
close_with "$RADAR" "${RADAR_EXIT[@]}" "$RADAR_TITLE"
RADAR=$(open_from_menu "${MENU_RADAR[@]}" "$RADAR_TITLE") || exit 1
ok "menu Button5 works again: window $RADAR"
check "the animation runs again" moving "$RADAR" radar-again "${RADAR_EMITTED[@]}"
check "the length stays 100 km" \
  at_least "$(maroon_per_row "$ART/radar-again-1.png" "${RADAR_RESULTANT[@]}")" $((2 * radar_half_metre))
close_with "$RADAR" "${RADAR_EXIT[@]}" "$RADAR_TITLE"

step "Menu ΕΞΟΔΟΣ ends the program"
click_at "$MENU" "${MENU_EXIT[@]}" || fail "click on the menu's ΕΞΟΔΟΣ"
wait_exit "$APP_PID" 5
status=$?
APP_PID=
check "program exited with status 0" equals "$status" 0

printf '\nAll end-to-end checks passed.\n'
