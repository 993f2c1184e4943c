#!/usr/bin/env bash
# Builds Velorin and starts it. Without $DISPLAY it runs on a virtual X display,
# saves a screenshot of the main window and keeps running until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")"
# shellcheck source=tools/setup.sh
source tools/setup.sh

BUILD=${VELORIN_BUILD_DIR:-build}
velorin_install_packages
velorin_configure "$BUILD"
velorin_build "$BUILD" velorin
BIN=$BUILD/app/velorin

if [[ -n ${DISPLAY:-} ]]; then
  exec "$BIN" "$@"
fi

# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh
trap 'stop_app; stop_xvfb' EXIT
trap 'exit 130' INT TERM

start_xvfb
start_app "$BIN" "$@"
if ! menu=$(wait_window "$MENU_TITLE" 30); then
  velorin_say "the main window \"$MENU_TITLE\" did not appear"
  exit 1
fi
SHOT=${VELORIN_SHOT:-/tmp/velorin-menu.png}
shot "$menu" "$SHOT"
velorin_say "no \$DISPLAY: Velorin runs on virtual display $DISPLAY"
velorin_say "screenshot of the main window: $SHOT"
velorin_say "press Ctrl-C to stop"
status=0
wait "$APP_PID" || status=$?
APP_PID=
exit "$status"
