#!/usr/bin/env bash
# Start to a painted main menu under Xvfb, against a yardstick: bare_window (a
# plain Qt window of the menu's size) or text_window (the same with the menu's
# texts in its fonts). Both programs run in turn, RUNS times each, on one X
# server; a run ends when the program says its first paint has gone to the
# server (VELORIN_REPORT_FIRST_PAINT), and the program is held still there.
# Prints the medians of wall time, processor time (all threads, as the program
# reports it; a busy machine inflates it less) and resident memory at that
# moment, and Velorin's ratios to the yardstick. Both run under one session
# bus started for them, which stops with the X server.
# Usage: bench/startup_time.sh PATH-TO-VELORIN PATH-TO-YARDSTICK [RUNS]
set -euo pipefail
VELORIN=$(realpath "${1:?usage: startup_time.sh PATH-TO-VELORIN PATH-TO-YARDSTICK [RUNS]}")
BARE=$(realpath "${2:?usage: startup_time.sh PATH-TO-VELORIN PATH-TO-YARDSTICK [RUNS]}")
RUNS=${3:-15}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../tests/e2e/lib.sh"
need_tools "xvfb x11-utils dbus" Xvfb xdotool dbus-daemon
trap stop_xvfb EXIT
start_xvfb
# A session bus of the runs' own, as a desktop has one: without it Qt's
# accessibility bridge has dbus-launch start one on the first run, and that
# start would be counted as the program's.
start_session_bus
mkdir -m 700 "$E2E_TMP/runtime"

# run_once BINARY: prints "WALL_US CPU_MS RSS_KB" for one start.
run_once() {
  local start end pid line rss cpu
  start=$(_now_us)
  exec 3< <(exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_TMP/runtime" VELORIN_REPORT_FIRST_PAINT=1 "$1")
  pid=$!
  if ! read -r -t 20 line <&3 || [[ $line != "painted "* ]]; then
    echo "$1 did not report a painted window" >&2
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  end=$(_now_us)
  # Held still: what the program does after its first frame is not counted.
  kill -STOP "$pid" 2>/dev/null || true
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  cpu=$(awk '{ printf "%.1f", $2 / 1000 }' <<<"$line")
  kill "$pid" 2>/dev/null || true
  kill -CONT "$pid" 2>/dev/null || true
  exec 3<&-
  wait_exit "$pid" 5 >/dev/null 2>&1 || true
  echo "$((end - start)) $cpu $rss"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -a v_wall=() v_cpu=() v_rss=() b_wall=() b_cpu=() b_rss=()
# One start of each to warm the file cache, not counted.
run_once "$BARE" >/dev/null
run_once "$VELORIN" >/dev/null
for ((i = 0; i < RUNS; i++)); do
  out=$(run_once "$BARE")
  read -r w c r <<<"$out"
  b_wall+=("$w") b_cpu+=("$c") b_rss+=("$r")
  out=$(run_once "$VELORIN")
  read -r w c r <<<"$out"
  v_wall+=("$w") v_cpu+=("$c") v_rss+=("$r")
done

bw=$(printf '%s\n' "${b_wall[@]}" | median) vw=$(printf '%s\n' "${v_wall[@]}" | median)
bc=$(printf '%s\n' "${b_cpu[@]}" | median) vc=$(printf '%s\n' "${v_cpu[@]}" | median)
br=$(printf '%s\n' "${b_rss[@]}" | median) vr=$(printf '%s\n' "${v_rss[@]}" | median)
printf 'medians of %d starts each     %12s %12s %12s\n' "$RUNS" 'wall ms' 'cpu ms' 'resident MB'
awk -v bw="$bw" -v vw="$vw" -v bc="$bc" -v vc="$vc" -v br="$br" -v vr="$vr" \
  -v bn="$(basename "$BARE")" -v vn="$(basename "$VELORIN")" 'BEGIN {
  printf "%-29s %12.1f %12.1f %12.1f\n", bn, bw / 1000, bc, br / 1024
  printf "%-29s %12.1f %12.1f %12.1f\n", vn, vw / 1000, vc, vr / 1024
  printf "%-29s %12.2f %12.2f %+11.1f MB\n", vn " / " bn, vw / bw, (bc > 0 ? vc / bc : 0), (vr - br) / 1024
}'
