#!/usr/bin/env bash
# Accessibility test: reads the running program through the AT-SPI bus, as a screen reader
# does, on its own X server and session bus.
# Usage: accessibility_test.sh PATH-TO-VELORIN
# Exit 0 on success, 1 on failure; a missing tool is a failure under CI=true or test.sh,
# and 77 (skipped) in a plain ctest run.
set -uo pipefail

BIN=${1:?usage: accessibility_test.sh PATH-TO-VELORIN}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$HERE/../e2e/lib.sh"

need_tools "xvfb xdotool dbus at-spi2-core" Xvfb xdotool dbus-run-session dbus-send
# Debian's bindings live with the system's Python, whatever python3 comes first on PATH.
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import pyatspi' 2>/dev/null || need_tools "python3-pyatspi" python3-pyatspi
[[ -x $BIN ]] || { echo "not an executable: $BIN" >&2; exit 1; }

# A private session bus: the accessibility bus is started on demand from it and ends with it.
if [[ -z ${VELORIN_A11Y_SESSION:-} ]]; then
  VELORIN_A11Y_SESSION=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

trap 'stop_app; stop_xvfb' EXIT
start_xvfb || exit 1
echo "display $DISPLAY"
# Qt's bridge is on only when asked for where no desktop announces a screen reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# Start the accessibility bus before the program, which looks for it once as it starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
  { echo "FAIL: no accessibility bus on the session bus (Debian: at-spi2-core)" >&2; exit 1; }
start_app "$BIN" --language el
wait_window "$MENU_TITLE" 20 >/dev/null || { echo "FAIL: the menu did not appear" >&2; exit 1; }
"$PYTHON" "$HERE/read_by_screen_reader.py" "$APP_PID"
read_status=$?
((read_status == 0)) || exit "$read_status"

# Once more, to hear the chart's readout; what the program writes to standard error is
# kept, each message with its category, and must hold no accessibility warning.
HEAR_ERR=$E2E_TMP/hear_the_readout.err
QT_MESSAGE_PATTERN='%{category}: %{message}' start_app "$BIN" --language el 2>"$HEAR_ERR"
wait_window "$MENU_TITLE" 20 >/dev/null || { echo "FAIL: the menu did not appear again" >&2; exit 1; }
"$PYTHON" "$HERE/hear_the_readout.py" "$APP_PID" || { cat "$HEAR_ERR" >&2; exit 1; }
wait_exit "$APP_PID" 10 || { echo "FAIL: the program did not end" >&2; exit 1; }
APP_PID=
if grep -Ei 'accessib|atspi' "$HEAR_ERR" >&2; then
  echo "FAIL: accessibility warnings on standard error (above)" >&2
  exit 1
fi
echo "   ok: no accessibility warning on standard error ($(wc -l <"$HEAR_ERR") lines)"
