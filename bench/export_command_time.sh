#!/usr/bin/env bash
# Wall time of the whole `velorin export` process (start, pass, write, exit)
# for every window and format, with no display; prints the median of RUNS runs,
# wall time and the processor time (user + system) it used, which a busy
# machine does not inflate.
# Usage: bench/export_command_time.sh PATH-TO-VELORIN [RUNS]
set -euo pipefail
BIN=${1:?usage: export_command_time.sh PATH-TO-VELORIN [RUNS]}
RUNS=${2:-9}
OUT=$(mktemp -d /tmp/velorin-export-time.XXXXXX)
trap 'rm -rf "$OUT"' EXIT

# median_ms ARGS..: "WALL/CPU" in milliseconds, the medians of RUNS runs.
median_ms() {
  local -a wall=() cpu=()
  local i line
  for ((i = 0; i < RUNS; i++)); do
    line=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/time -f '%e %U %S' "$BIN" export "$@" 2>&1 >/dev/null | tail -n 1)
    read -r e u s <<<"$line"
    wall+=("$(awk -v e="$e" 'BEGIN { printf "%d", e * 1000 }')")
    cpu+=("$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%d", (u + s) * 1000 }')")
  done
  local mid=$(((RUNS + 1) / 2))
  printf '%s/%s\n' "$(printf '%s\n' "${wall[@]}" | sort -n | sed -n "${mid}p")" \
    "$(printf '%s\n' "${cpu[@]}" | sort -n | sed -n "${mid}p")"
}

printf '%-16s %9s %9s %9s   (median wall/cpu ms of %d runs)\n' window png svg csv "$RUNS"
for window in single-slit double-slit polarization standing-waves radar; do
  row=()
  for format in png svg csv; do
    row+=("$(median_ms "$window" -o "$OUT/$window.$format")")
  done
  printf '%-16s %9s %9s %9s\n' "$window" "${row[@]}"
done
