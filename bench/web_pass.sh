#!/usr/bin/env bash
# The single slit's pass in the browser against the native one, in the same
# run: the native medians from velorin_bench (SingleSlitPass at the designed
# client, 698x513, and at 1920x1080), the browser's from the page at the same
# sizes in headless Chromium (bench/web_pass.py). Prints both and the ratio.
# Usage: bench/web_pass.sh BUILD-WEB-DIR BUILD-DIR [BATCHES]
#   BUILD-WEB-DIR  what tools/web.sh wrote (or its velorin-<version>-web/)
#   BUILD-DIR      a Linux build with the benchmarks (build/bench/velorin_bench)
set -euo pipefail
WEB=${1:?usage: web_pass.sh BUILD-WEB-DIR BUILD-DIR [BATCHES]}
BUILD=${2:?usage: web_pass.sh BUILD-WEB-DIR BUILD-DIR [BATCHES]}
BATCHES=${3:-21}
[[ -f $WEB/index.html ]] || WEB=$(find "$WEB" -maxdepth 1 -type d -name 'velorin-*-web' | sort | tail -n 1)
[[ -n $WEB && -f $WEB/velorin.wasm ]] || { echo "no built web folder in $1" >&2; exit 1; }
BENCH=$BUILD/bench/velorin_bench
[[ -x $BENCH ]] || { echo "no $BENCH: build with the benchmarks" >&2; exit 1; }
python=/usr/bin/python3 # Debian's, with python3-websocket
here=$(cd "$(dirname "$0")" && pwd)
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

declare -A native
while read -r name median; do
  native[$name]=$median
done < <(QT_QPA_PLATFORM=offscreen "$BENCH" --benchmark_filter='^SingleSlitPass/' \
  --benchmark_repetitions="$BATCHES" --benchmark_report_aggregates_only=true --benchmark_format=json |
  "$python" -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    if b.get("aggregate_name") == "median":
        size = "698x513" if "/design" in b["run_name"] else b["run_name"].split("/")[1]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[b["time_unit"]]
        print(size, b["real_time"] * scale)')

printf '%-10s %12s %12s %7s\n' size browser_ms native_ms ratio
while read -r size browser; do
  awk -v s="$size" -v b="$browser" -v n="${native[$size]}" \
    'BEGIN { printf "%-10s %12.3f %12.3f %6.2fx\n", s, b, n, b / n }'
done < <("$python" "$here/web_pass.py" "$WEB" "$BATCHES" 20 698x513 1920x1080)
