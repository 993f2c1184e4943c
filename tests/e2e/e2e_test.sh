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

# step, ok, fail, check, equals and has_colour come from lib.sh.
at_least() { (($1 >= $2)) || { printf '   got %s, want at least %s\n' "$1" "$2" >&2; return 1; }; }
# Quiet forms for polling: they fail without a word until the condition holds.
pixel_is() { [[ $(pixel "$1" "$2" "$3") == "$4" ]]; }

# open_from_menu X Y TITLE: click the menu at X,Y and print the id of the window TITLE.
open_from_menu() {
  click_at "$MENU" "$1" "$2" || fail "click at $1,$2 on the menu"
  wait_window "$3" || fail "window \"$3\" did not appear"
}
box_has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
gone_id() { ! xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"; }

# close_with ID X Y TITLE: click X,Y in window ID and wait until TITLE is no longer viewable.
close_with() {
  click_at "$1" "$2" "$3" || fail "click at $2,$3 on \"$4\""
  check "\"$4\" is no longer viewable" wait_gone "$4"
}

# Window titles, sizes and button positions come from windows.sh (via lib.sh).

step "Start Velorin on a private X server${E2E_WM:+, managed by $E2E_WM}"
check "Xvfb started" start_xvfb
ok "display $DISPLAY"
check "a session bus of its own" start_session_bus
if [[ ${E2E_WM:-} == openbox ]]; then
  check "openbox manages the display" start_wm
fi
start_app "$BIN" --language el
MENU=$(wait_window "$MENU_TITLE" 20) || fail "menu window \"$MENU_TITLE\" did not appear"
ok "menu window $MENU"
check "the menu is painted navy" wait_shot "$MENU" "$ART/menu.png" pixel_is "$ART/menu.png" 10 10 "$NAVY"
xdotool getwindowgeometry "$MENU" | sed 's/^/   /'

if [[ -n $WM_PID ]]; then
  step "Every window sits where it was designed, its client area at its designed size in the frame"
  # placed ID X,Y: the frame of window ID comes to rest with its top-left corner at X,Y.
  placed() {
    _at() { [[ $(frame_origin "$1") == "$2" ]]; }
    wait_until 5 _at "$1" "$2" ||
      { printf '   frame at %s, want %s\n' "$(frame_origin "$1")" "$2" >&2; return 1; }
  }
  sized() { [[ $(window_size "$1") == "$2" ]]; }
  check "menu at $MENU_AT" placed "$MENU" "$MENU_AT"
  check "menu client size is $MENU_SIZE" equals "$(window_size "$MENU")" "$MENU_SIZE"
  for w in SINGLE DOUBLE POLARIZATION STANDING RADAR; do
    opener=MENU_$w exit_at=${w}_EXIT title=${w}_TITLE size=${w}_SIZE at=${w}_AT
    [[ $w == SINGLE || $w == DOUBLE ]] && opener=MENU_${w}_SLIT
    [[ $w == STANDING ]] && opener=MENU_STANDING
    opener="${opener}[@]" exit_at="${exit_at}[@]"
    id=$(open_from_menu "${!opener}" "${!title}") || exit 1
    want_size=${!size}
    # The radar widens itself to 800 outer on its first show.
    [[ $w == RADAR ]] && want_size="$((800 - $(frame_width "$id")))x${RADAR_SIZE#*x}"
    check "\"${!title}\" at ${!at}" placed "$id" "${!at}"
    # The radar widens itself once shown: its size is waited for.
    check "\"${!title}\" client size is $want_size" wait_until 5 sized "$id" "$want_size"
    close_with "$id" "${!exit_at}" "${!title}"
  done
fi

step "Single slit: open from the menu"
SINGLE=$(open_from_menu "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE") || exit 1
ok "window $SINGLE"
check "client size is $SINGLE_SIZE" equals "$(window_size "$SINGLE")" "$SINGLE_SIZE"
check "navy curve peak in column 473, y 70..75" \
  wait_shot "$SINGLE" "$ART/single_slit.png" has_colour "$ART/single_slit.png" "$NAVY" 473 70 1 6
check "chart panel is white at 400,40" equals "$(pixel "$ART/single_slit.png" 400 40)" "$WHITE"

step "Single slit: a wrong range brings up the real message box; Return dismisses it"
check "θmax typed as -70" type_into "$SINGLE" "${SINGLE_MAX[@]}" -70
click_at "$SINGLE" "${SINGLE_CALCULATE[@]}" || fail "click on Νέος Υπολογισμός"
BOX=$(wait_window "$BOX_TITLE") || fail "no message box \"$BOX_TITLE\" appeared"
ok "message box $BOX"
if [[ -n $WM_PID ]]; then
  check "the box is above its window" wait_until 5 stacked_above "$BOX" "$SINGLE"
fi
check "the box has the keyboard focus" wait_until 5 box_has_focus "$BOX"
xdotool key --clearmodifiers Return
check "Return dismisses the box" wait_until 5 gone_id "$BOX"
check "the window goes on: θmax reset to 60" equals "$(edit_text "$SINGLE" "${SINGLE_MAX[@]}")" 60
check "the reset range draws the first picture again" \
  wait_shot "$SINGLE" "$ART/single_slit-reset.png" \
  same_picture "$ART/single_slit.png" "$ART/single_slit-reset.png" "${SINGLE_CHART[@]}"

step "Single slit: text that is not a number brings up one box in Greek; the window goes on"
check "λ typed as 4x" type_into "$SINGLE" "${SINGLE_LAMBDA[@]}" 4x
click_at "$SINGLE" "${SINGLE_CALCULATE[@]}" || fail "click on Νέος Υπολογισμός"
# Reported in the program's own box, in Greek, never by the raw exception display.
BOX=$(wait_window "$BOX_TITLE") || fail "no message box \"$BOX_TITLE\" appeared"
ok "message box $BOX"
check "not the raw exception display" eval '! window_visible "$ERROR_TITLE"'
check "the box has the keyboard focus" wait_until 5 box_has_focus "$BOX"
xdotool key --clearmodifiers Return
check "Return dismisses the box" wait_until 5 gone_id "$BOX"
check "λ typed as 8" type_into "$SINGLE" "${SINGLE_LAMBDA[@]}" 8
click_at "$SINGLE" "${SINGLE_CALCULATE[@]}" || fail "click on Νέος Υπολογισμός"
check "the window still computes: λ 8 widens the curve" \
  wait_shot "$SINGLE" "$ART/single_slit-lambda8.png" \
  differs "$ART/single_slit.png" "$ART/single_slit-lambda8.png" "${SINGLE_CHART[@]}"
check "λ typed as 4 again" type_into "$SINGLE" "${SINGLE_LAMBDA[@]}" 4
click_at "$SINGLE" "${SINGLE_CALCULATE[@]}" || fail "click on Νέος Υπολογισμός"
check "λ 4 draws the first picture again" \
  wait_shot "$SINGLE" "$ART/single_slit-again.png" \
  same_picture "$ART/single_slit.png" "$ART/single_slit-again.png" "${SINGLE_CHART[@]}"

if [[ -n $WM_PID ]]; then
  step "Single slit: a click on the window leaves its box above it with the keyboard"
  # transient_for ID: the window ID is transient for, in decimal as xdotool names windows.
  transient_for() {
    local hex
    hex=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -o '0x[0-9a-f]*') || return 1
    printf '%d\n' "$hex"
  }
  is_modal() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -qw _NET_WM_STATE_MODAL; }
  focus_not_on() { [[ $(xdotool getwindowfocus 2>/dev/null) != "$1" ]]; }
  # holds CMD..: CMD holds at every poll for a while, as a user would look twice.
  holds() {
    local i
    for i in "${!E2E_POLLS[@]}"; do
      "$@" || return 1
      sleep "${E2E_POLLS[i]}"
    done
    "$@"
  }
  box_on_top() { stacked_above "$BOX" "$SINGLE" && box_has_focus "$BOX"; }
  check "λ typed as 0" type_into "$SINGLE" "${SINGLE_LAMBDA[@]}" 0
  xdotool key --clearmodifiers Return
  BOX=$(wait_window "$BOX_TITLE") || fail "no message box \"$BOX_TITLE\" appeared"
  ok "message box $BOX"
  check "the box is modal (_NET_WM_STATE_MODAL)" is_modal "$BOX"
  check "the box is transient for the single slit" equals "$(transient_for "$BOX")" "$SINGLE"
  check "the box has the keyboard focus" wait_until 5 box_has_focus "$BOX"
  # The menu stays usable; raised, it takes the keyboard. A click on the window's
  # title bar then brings the window up again, and with it its box.
  wmctrl -i -a "$MENU" || fail "wmctrl -a on the menu"
  check "the menu comes up with the keyboard" wait_until 5 eval 'box_has_focus "$MENU" && stacked_above "$MENU" "$SINGLE"'
  click_at "$SINGLE" 300 -10 || fail "click on the single slit's title bar"
  check "the click on the title bar is taken: the keyboard leaves the menu" wait_until 5 focus_not_on "$MENU"
  check "the window came up over the menu" wait_until 5 stacked_above "$SINGLE" "$MENU"
  check "and its box above it, with the keyboard" holds box_on_top
  click_at "$SINGLE" "${SINGLE_MAX[@]}" || fail "click on θmax"
  click_at "$SINGLE" "${SINGLE_CALCULATE[@]}" || fail "click on Νέος Υπολογισμός"
  check "a click on a field or a button leaves the box above with the keyboard" holds box_on_top
  xdotool key --clearmodifiers Return
  check "Return, sent where the keyboard is, dismisses the box" wait_until 5 gone_id "$BOX"
  check "the window takes the keyboard back" wait_until 5 box_has_focus "$SINGLE"
  check "the clicks made while the box was open are not run after it: no second box" \
    holds eval '! window_visible "$BOX_TITLE"'
  check "λ typed as 8" type_into "$SINGLE" "${SINGLE_LAMBDA[@]}" 8
  xdotool key --clearmodifiers Return
  check "Return computes again: λ 8 widens the curve" \
    wait_shot "$SINGLE" "$ART/single_slit-after-box.png" \
    differs "$ART/single_slit.png" "$ART/single_slit-after-box.png" "${SINGLE_CHART[@]}"
  check "λ typed as 4 again" type_into "$SINGLE" "${SINGLE_LAMBDA[@]}" 4
  xdotool key --clearmodifiers Return
  check "λ 4 draws the first picture again" \
    wait_shot "$SINGLE" "$ART/single_slit-after-box-4.png" \
    same_picture "$ART/single_slit.png" "$ART/single_slit-after-box-4.png" "${SINGLE_CHART[@]}"
fi

step "Single slit: ΕΞΟΔΟΣ closes it and gives the menu back"
close_with "$SINGLE" "${SINGLE_EXIT[@]}" "$SINGLE_TITLE"
SINGLE=$(open_from_menu "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE") || exit 1
ok "menu singleSlitButton works again: window $SINGLE"
check "it shows its picture again" \
  wait_shot "$SINGLE" "$ART/single_slit-reopened.png" has_colour "$ART/single_slit-reopened.png" "$NAVY" 473 70 1 6
close_with "$SINGLE" "${SINGLE_EXIT[@]}" "$SINGLE_TITLE"

if [[ -n $WM_PID ]]; then
  step "Single slit: closing through the window manager is ΕΞΟΔΟΣ"
  SINGLE=$(open_from_menu "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE") || exit 1
  check "θmax typed as 70" type_into "$SINGLE" "${SINGLE_MAX[@]}" 70
  wmctrl -i -c "$SINGLE" || fail "wmctrl -c on the single slit"
  check "\"$SINGLE_TITLE\" is no longer viewable" wait_gone "$SINGLE_TITLE"
  SINGLE=$(open_from_menu "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE") || exit 1
  ok "the menu's buttons came back: window $SINGLE"
  check "the last input is kept" equals "$(edit_text "$SINGLE" "${SINGLE_MAX[@]}")" 70
  check "θmax typed as 60 again" type_into "$SINGLE" "${SINGLE_MAX[@]}" 60
  click_at "$SINGLE" "${SINGLE_CALCULATE[@]}" || fail "click on Νέος Υπολογισμός"
  check "the first picture again" wait_shot "$SINGLE" "$ART/wm-single.png" \
    same_picture "$ART/single_slit.png" "$ART/wm-single.png" "${SINGLE_CHART[@]}"

  step "Single slit: minimise and restore bring back the same picture"
  xdotool windowminimize "$SINGLE" || fail "minimise"
  check "minimised" wait_gone "$SINGLE_TITLE"
  wmctrl -i -a "$SINGLE" || fail "restore"
  check "restored with the same picture" wait_shot "$SINGLE" "$ART/wm-restored.png" \
    same_picture "$ART/wm-single.png" "$ART/wm-restored.png" "${SINGLE_CHART[@]}"

  step "Single slit: a resize below the minimum snaps back"
  xdotool windowsize "$SINGLE" 400 300 || fail "resize"
  single_frame=$(frame_width "$SINGLE")
  at_minimum() { [[ $(window_size "$SINGLE") == "$((650 - single_frame))x"* ]]; }
  check "the outer width snaps back to 650" wait_until 5 at_minimum
  ok "client size now $(window_size "$SINGLE")"
  # ΕΞΟΔΟΣ now lies below the client area: close through the window manager.
  wmctrl -i -c "$SINGLE" || fail "wmctrl -c on the single slit"
  check "\"$SINGLE_TITLE\" is no longer viewable" wait_gone "$SINGLE_TITLE"
fi

step "Double slit: open from the menu, ΕΞΟΔΟΣ closes it"
DOUBLE=$(open_from_menu "${MENU_DOUBLE_SLIT[@]}" "$DOUBLE_TITLE") || exit 1
ok "window $DOUBLE"
check "client size is $DOUBLE_SIZE" equals "$(window_size "$DOUBLE")" "$DOUBLE_SIZE"
check "navy curve peak in column 477, y 70..75" \
  wait_shot "$DOUBLE" "$ART/double_slit.png" has_colour "$ART/double_slit.png" "$NAVY" 477 70 1 6
close_with "$DOUBLE" "${DOUBLE_EXIT[@]}" "$DOUBLE_TITLE"

step "Polarization: open from the menu, ΕΞΟΔΟΣ closes it"
POLARIZATION=$(open_from_menu "${MENU_POLARIZATION[@]}" "$POLARIZATION_TITLE") || exit 1
ok "window $POLARIZATION"
check "client size is $POLARIZATION_SIZE" equals "$(window_size "$POLARIZATION")" "$POLARIZATION_SIZE"
check "navy curve peak at 440,70 (Θ 90.8)" \
  wait_shot "$POLARIZATION" "$ART/polarization.png" pixel_is "$ART/polarization.png" 440 70 "$NAVY"
check "maroon right of the buttons at 165,40" equals "$(pixel "$ART/polarization.png" 165 40)" "$MAROON"
close_with "$POLARIZATION" "${POLARIZATION_EXIT[@]}" "$POLARIZATION_TITLE"

# Further windows: open_from_menu, check pictures, close_with, as above.

# changes ID NAME X Y W H: shoot ID as NAME-1.png, then shoot NAME-2.png until it differs in the region.
changes() {
  local id=$1 name=$2
  shift 2
  # A window that widens itself after the first shot (the radar, once the window
  # manager's frame is known) starts the comparison again at its new size.
  _differs_or_resized() {
    differs "$ART/$name-1.png" "$ART/$name-2.png" "$@" && return 0
    [[ $(picture_size "$ART/$name-1.png") == "$(picture_size "$ART/$name-2.png")" ]] ||
      mv "$ART/$name-2.png" "$ART/$name-1.png"
    return 1
  }
  # The first shot too: a window that widens between reading its size and the
  # shot is shot again.
  wait_until "$E2E_TIMEOUT" shot "$id" "$ART/$name-1.png" || return 1
  wait_shot "$id" "$ART/$name-2.png" _differs_or_resized "$@"
}

# stands_still ID NAME X Y W H: once two shots in a row agree in the region, four more
# taken at uneven intervals agree with them too.
stands_still() {
  local id=$1 name=$2 i
  shift 2
  _agrees_with_last() {
    shot "$id" "$ART/$name-1.png" || return 1
    same_picture "$ART/$name-0.png" "$ART/$name-1.png" "$@" && return 0
    mv "$ART/$name-1.png" "$ART/$name-0.png"
    return 1
  }
  shot "$id" "$ART/$name-0.png" || return 1
  wait_until "$E2E_TIMEOUT" _agrees_with_last "$@" || return 1
  for i in 2 3 4 5; do
    sleep "${E2E_POLLS[i]}"
    shot "$id" "$ART/$name-$i.png" || return 1
    same_picture "$ART/$name-0.png" "$ART/$name-$i.png" "$@" || return 1
  done
}


step "Standing waves: open from the menu, the curves move"
STANDING=$(open_from_menu "${MENU_STANDING[@]}" "$STANDING_TITLE") || exit 1
ok "window $STANDING"
check "client size is $STANDING_SIZE" equals "$(window_size "$STANDING")" "$STANDING_SIZE"
check "purple amplitude axis at column 298" \
  wait_shot "$STANDING" "$ART/standing_waves-0.png" has_colour "$ART/standing_waves-0.png" '#800080' 298 45 1 95 90
check "top box is white at 230,20" equals "$(pixel "$ART/standing_waves-0.png" 230 20)" "$WHITE"
check "the curves change" changes "$STANDING" standing_waves "${STANDING_PANELS[@]}"

step "Standing waves: Παύση stops the animation"
click_at "$STANDING" "${STANDING_PAUSE[@]}" || fail "click on Παύση"
check "the curves stand still" stands_still "$STANDING" standing_waves-paused "${STANDING_PANELS[@]}"

step "Standing waves: ΕΞΟΔΟΣ closes it and gives the menu back"
close_with "$STANDING" "${STANDING_EXIT[@]}" "$STANDING_TITLE"
STANDING=$(open_from_menu "${MENU_STANDING[@]}" "$STANDING_TITLE") || exit 1
ok "menu standingWavesButton works again: window $STANDING"
close_with "$STANDING" "${STANDING_EXIT[@]}" "$STANDING_TITLE"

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

# radar_ready ID FILE: the radar ID has come to rest and shows its first frame there, shot as
# FILE: widened to 800 outer (less the window manager's frame, or the designed 8 without one),
# at its designed corner under a window manager, its emitted box painted white and its
# resultant drawn. Until then a click can land on a window still moving, and a pixel read
# can come from before the paint.
radar_ready() {
  local id=$1 file=$2 frame
  frame=$(frame_width "$id")
  [[ $(window_size "$id") == "$((800 - ${frame:-8}))x${RADAR_SIZE#*x}" ]] || return 1
  [[ -z $WM_PID || $(frame_origin "$id") == "$RADAR_AT" ]] || return 1
  shot "$id" "$file" 2>/dev/null && pixel_is "$file" 200 20 "$WHITE" &&
    has_colour "$file" "$MAROON" "${RADAR_RESULTANT[@]}" 20
}

step "Radar Doppler: open from the menu, the curves move"
RADAR=$(open_from_menu "${MENU_RADAR[@]}" "$RADAR_TITLE") || exit 1
ok "window $RADAR"
check "widened to 800 outer, at rest, its panels painted and the resultant drawn" \
  wait_until "$E2E_TIMEOUT" radar_ready "$RADAR" "$ART/radar-0.png"
ok "client size $(window_size "$RADAR")"
# The window's own colours, read from its first frame at rest.
check "navy right of the controls at 181,3" equals "$(pixel "$ART/radar-0.png" 181 3)" "$NAVY"
check "maroon amplitude axis at column 266" \
  at_least "$(count_colour "$ART/radar-0.png" '#800000' 266 45 1 102)" 100
check "the emitted curve moves" changes "$RADAR" radar "${RADAR_EMITTED[@]}"
radar_half_metre=$(maroon_per_row "$ART/radar-0.png" "${RADAR_RESULTANT[@]}")
ok "resultant over 0.5 m: $radar_half_metre maroon pixels per row"

step "Radar Doppler: 100 km redraws the resultant, not the emitted scale"
click_at "$RADAR" "${RADAR_100KM[@]}" || fail "click on 100 km"
dense() { (($(maroon_per_row "$1" "${RADAR_RESULTANT[@]}") >= 2 * radar_half_metre)); }
check "the resultant over 100 km zigzags, twice as dense at least" \
  wait_shot "$RADAR" "$ART/radar-100km.png" dense "$ART/radar-100km.png"
ok "resultant over 100 km: $(maroon_per_row "$ART/radar-100km.png" "${RADAR_RESULTANT[@]}") maroon pixels per row"
check "the emitted scale is unchanged" \
  same_picture "$ART/radar-1.png" "$ART/radar-100km.png" "${RADAR_SCALE[@]}"

step "Radar Doppler: ΕΞΟΔΟΣ closes it and gives the menu back"
close_with "$RADAR" "${RADAR_EXIT[@]}" "$RADAR_TITLE"
RADAR=$(open_from_menu "${MENU_RADAR[@]}" "$RADAR_TITLE") || exit 1
ok "menu radarButton works again: window $RADAR"
check "the radar is at rest and drawn again" wait_until "$E2E_TIMEOUT" radar_ready "$RADAR" "$ART/radar-again-0.png"
check "the length stays 100 km" dense "$ART/radar-again-0.png"
check "the animation runs again" changes "$RADAR" radar-again "${RADAR_EMITTED[@]}"
close_with "$RADAR" "${RADAR_EXIT[@]}" "$RADAR_TITLE"

step "Menu ΕΞΟΔΟΣ ends the program"
click_at "$MENU" "${MENU_EXIT[@]}" || fail "click on the menu's ΕΞΟΔΟΣ"
wait_exit "$APP_PID" 5
status=$?
APP_PID=
check "program exited with status 0" equals "$status" 0

# start_in_locale NAME LANG [LANGUAGE]: starts Velorin from a shell of its own
# with only LANG (and LANGUAGE, if given) saying the locale and the language,
# as a desktop session would; sets APP_PID and SHELL_PID.
start_in_locale() {
  (
    unset LC_ALL LC_NUMERIC LC_MESSAGES LANGUAGE
    export LANG=$2
    [[ -n ${3:-} ]] && export LANGUAGE=$3
    start_app "$BIN"
    printf '%s\n' "$APP_PID" >"$ART/$1.pid"
    wait "$APP_PID"
  ) &
  SHELL_PID=$!
  wait_until 5 test -s "$ART/$1.pid" || fail "the program did not start under $2 ${3:-}"
  APP_PID=$(<"$ART/$1.pid")
}

step "Greek locale: numbers shown and typed with the comma"
start_in_locale greek el_GR.UTF-8
GREEK_SHELL=$SHELL_PID
MENU=$(wait_window "$MENU_TITLE" 20) || fail "menu did not appear under el_GR.UTF-8"
SINGLE=$(open_from_menu "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE") || exit 1
check "the single slit draws its curve" \
  wait_shot "$SINGLE" "$ART/greek-single_slit.png" has_colour "$ART/greek-single_slit.png" "$NAVY" 473 70 1 6
# "-60,0" … "60,0": a comma's tail reaches below the digits, a full stop's does not.
c_bottom=$(ink_bottom "$ART/single_slit.png" "${SINGLE_LABELS[@]}")
el_bottom=$(ink_bottom "$ART/greek-single_slit.png" "${SINGLE_LABELS[@]}")
check "the angle labels end in a comma under el_GR (ink down to row $el_bottom, $c_bottom with full stops)" \
  at_least "$el_bottom" $((c_bottom + 1))
check "λ typed as 4,5" type_into "$SINGLE" "${SINGLE_LAMBDA[@]}" 4,5
click_at "$SINGLE" "${SINGLE_CALCULATE[@]}" || fail "click on Νέος Υπολογισμός"
check "λ 4,5 is taken: the curve changes" \
  wait_shot "$SINGLE" "$ART/greek-single_slit-4,5.png" \
  differs "$ART/greek-single_slit.png" "$ART/greek-single_slit-4,5.png" "${SINGLE_CHART[@]}"
check "and no box came up" eval '! window_visible "$BOX_TITLE" && ! window_visible "$ERROR_TITLE"'
# The full stop is a decimal mark in every locale: a student may type either.
check "λ typed as 4.5" type_into "$SINGLE" "${SINGLE_LAMBDA[@]}" 4.5
click_at "$SINGLE" "${SINGLE_CALCULATE[@]}" || fail "click on Νέος Υπολογισμός"
check "λ 4.5 is taken: the curve changes from λ 4" \
  wait_shot "$SINGLE" "$ART/greek-single_slit-4.5.png" \
  differs "$ART/greek-single_slit.png" "$ART/greek-single_slit-4.5.png" "${SINGLE_CHART[@]}"
check "λ 4.5 draws what λ 4,5 drew" \
  same_picture "$ART/greek-single_slit-4,5.png" "$ART/greek-single_slit-4.5.png" "${SINGLE_CHART[@]}"
check "and no box came up" eval '! window_visible "$BOX_TITLE" && ! window_visible "$ERROR_TITLE"'
close_with "$SINGLE" "${SINGLE_EXIT[@]}" "$SINGLE_TITLE"
RADAR=$(open_from_menu "${MENU_RADAR[@]}" "$RADAR_TITLE") || exit 1
# A click before the window has come to rest with its first frame can be lost on a loaded machine.
check "the radar is at rest and drawn" wait_until "$E2E_TIMEOUT" radar_ready "$RADAR" "$ART/radar-greek-0.png"
click_at "$RADAR" "${RADAR_SPEED_UP[@]}" || fail "click on the speed's up arrow"
echo_shifted() { echo_text=$(edit_text "$RADAR" "${RADAR_ECHO[@]}") && [[ $echo_text != 10 ]]; }
check "a speed of 10 m/s shifts the echo frequency" wait_until 5 echo_shifted
ok "echo frequency reads $echo_text"
check "the echo frequency is written with the comma" eval '[[ $echo_text == 10,* && $echo_text != *.* ]]'
close_with "$RADAR" "${RADAR_EXIT[@]}" "$RADAR_TITLE"
click_at "$MENU" "${MENU_EXIT[@]}" || fail "click on the menu's ΕΞΟΔΟΣ"
wait_exit "$GREEK_SHELL" 5
status=$?
APP_PID=
check "program exited with status 0" equals "$status" 0

# leave_by_close_box SCENARIO: close the menu through the window manager and check that the
# program ends at once with status 0, leaving no process, window or file behind.
leave_by_close_box() {
  local children status
  # Whatever it started must end with it.
  children=$(pgrep -P "$APP_PID" | tr '\n' ' ' || true)
  wmctrl -i -c "$MENU" || fail "wmctrl -c on the menu"
  wait_exit "$APP_PID" 5
  status=$?
  check "$1: program exited with status 0" equals "$status" 0
  # shellcheck disable=SC2086  # one word per process id
  check "$1: no process left behind" eval "[[ -z '$children' ]] || ! kill -0 $children 2>/dev/null"
  check "$1: no window left behind" eval '! xwininfo -id "$MENU" >/dev/null 2>&1 && ! window_visible "$SINGLE_TITLE" &&
    ! window_visible "$RADAR_TITLE" && ! window_visible "$BOX_TITLE"'
  # The folder is the program's alone: the session bus keeps its files in its own.
  check "$1: nothing left in its runtime folder" equals "$(ls -A "$E2E_TMP/runtime")" ""
  APP_PID=
}

step "Leaving by the menu's close box, under openbox"
[[ -n $WM_PID ]] || check "openbox manages the display" start_wm
start_app "$BIN" --language el
MENU=$(wait_window "$MENU_TITLE" 20) || fail "menu did not appear"
leave_by_close_box "menu alone"

step "Leaving by the menu's close box while the radar animates"
start_app "$BIN" --language el
MENU=$(wait_window "$MENU_TITLE" 20) || fail "menu did not appear"
RADAR=$(open_from_menu "${MENU_RADAR[@]}" "$RADAR_TITLE") || exit 1
check "the radar animates" changes "$RADAR" leave-radar "${RADAR_EMITTED[@]}"
leave_by_close_box "radar open"

step "Leaving by the menu's close box while a message box waits"
start_app "$BIN" --language el
MENU=$(wait_window "$MENU_TITLE" 20) || fail "menu did not appear"
SINGLE=$(open_from_menu "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE") || exit 1
check "θmax typed as -70" type_into "$SINGLE" "${SINGLE_MAX[@]}" -70
click_at "$SINGLE" "${SINGLE_CALCULATE[@]}" || fail "click on Νέος Υπολογισμός"
BOX=$(wait_window "$BOX_TITLE") || fail "no message box \"$BOX_TITLE\" appeared"
leave_by_close_box "box open"

step "English: asked for on the command line, or the system's first language"
start_app "$BIN" --language en
MENU=$(wait_window "$MENU_TITLE_EN" 20) || fail "the English menu did not appear"
SINGLE=$(open_from_menu "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE_EN") || exit 1
ok "the single slit opens under its English title: window $SINGLE"
stop_app
start_in_locale english el_GR.UTF-8 en_GB:el
MENU=$(wait_window "$MENU_TITLE_EN" 20) || fail "the menu is not English with LANGUAGE=en_GB:el"
ok "LANGUAGE=en_GB:el gives the English menu"
stop_app
wait "$SHELL_PID" 2>/dev/null || true

printf '\nAll end-to-end checks passed.\n'
