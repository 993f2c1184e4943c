#!/usr/bin/env bash
# Regenerates the README pictures in docs/ from the real program on a private X server.
# One capture line per window; a window that does not appear in time is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh
# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh

BUILD=${VELORIN_BUILD_DIR:-build}
BIN=$BUILD/app/velorin
WAIT=${VELORIN_SHOT_TIMEOUT:-5}

velorin_install_packages
[[ -f $BUILD/CMakeCache.txt ]] || velorin_configure "$BUILD"
velorin_build "$BUILD" velorin

trap 'stop_app; stop_xvfb' EXIT
# Room for the windows at twice their size too.
XVFB_SCREEN=3200x2400x24 start_xvfb
mkdir -p docs

# capture FILE [X Y [TITLE]]: start Velorin, click the menu at X,Y and save the window that
# opens (the menu itself without X,Y). With TITLE, only a window of that title counts.
# Arguments Velorin starts with: the language, whatever the system's.
VELORIN_ARGS=(--language el)
capture() {
  local file=$1 x=${2:-} y=${3:-} title=${4:-} menu before id=''
  start_app "$BIN" "${VELORIN_ARGS[@]}"
  if ! menu=$(wait_window "$MENU_TITLE" 30); then
    velorin_say "the main window did not appear"
    return 1
  fi
  if [[ -z $x ]]; then
    id=$menu
  else
    before=$(visible_windows)
    click_at "$menu" "$x" "$y"
    if [[ -n $title ]]; then
      id=$(wait_window "$title" "$WAIT") || id=''
    else
      id=$(wait_new_window "$before" "$WAIT") || id=''
    fi
  fi
  if [[ -n $id ]]; then
    shot "$id" "$file"
    velorin_say "saved $file ($(xdotool getwindowname "$id" 2>/dev/null))"
  else
    velorin_say "skipped $file: no window within ${WAIT}s"
  fi
  stop_app
}

capture docs/menu.png
capture docs/single_slit.png "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE"
capture docs/double_slit.png "${MENU_DOUBLE_SLIT[@]}"
capture docs/polarization.png "${MENU_POLARIZATION[@]}"
capture docs/standing_waves.png "${MENU_STANDING[@]}"
capture docs/radar.png "${MENU_RADAR[@]}"
# The same windows on a high-density screen: twice the pixels, the same layout.
QT_SCALE_FACTOR=2 capture docs/menu@2x.png
QT_SCALE_FACTOR=2 capture docs/single_slit@2x.png $((2 * MENU_SINGLE_SLIT[0])) $((2 * MENU_SINGLE_SLIT[1])) "$SINGLE_TITLE"
QT_SCALE_FACTOR=2 capture docs/radar@2x.png $((2 * MENU_RADAR[0])) $((2 * MENU_RADAR[1]))
# And at one and a half times (125-175 % is what most laptops run at): the menu's
# click positions in device pixels, rounded down.
QT_SCALE_FACTOR=1.5 capture docs/single_slit@1.5x.png $((3 * MENU_SINGLE_SLIT[0] / 2)) $((3 * MENU_SINGLE_SLIT[1] / 2)) "$SINGLE_TITLE"
QT_SCALE_FACTOR=1.5 capture docs/standing_waves@1.5x.png $((3 * MENU_STANDING[0] / 2)) $((3 * MENU_STANDING[1] / 2))

# Every window in English, at the designed size.
VELORIN_ARGS=(--language en)
MENU_TITLE=$MENU_TITLE_EN
SINGLE_TITLE=$SINGLE_TITLE_EN
mkdir -p docs/en
capture docs/en/menu.png
capture docs/en/single_slit.png "${MENU_SINGLE_SLIT[@]}" "$SINGLE_TITLE"
capture docs/en/double_slit.png "${MENU_DOUBLE_SLIT[@]}"
capture docs/en/polarization.png "${MENU_POLARIZATION[@]}"
capture docs/en/standing_waves.png "${MENU_STANDING[@]}"
capture docs/en/radar.png "${MENU_RADAR[@]}"
