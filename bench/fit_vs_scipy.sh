#!/usr/bin/env bash
# Velorin's fit of measured points beside SciPy's curve_fit, in one run, on the
# same 10,000 points, model and start: the medians, their ratio, and how far
# the fitted values lie apart. Needs Debian's python3-scipy.
# Usage: bench/fit_vs_scipy.sh PATH-TO-FIT_BENCH [RUNS]
set -euo pipefail
BIN=${1:?usage: fit_vs_scipy.sh PATH-TO-FIT_BENCH [RUNS]}
RUNS=${2:-21}
HERE=$(cd "$(dirname "$0")" && pwd)
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import scipy' 2>/dev/null || { echo "fit_vs_scipy.sh: needs python3-scipy (apt-get install python3-scipy)" >&2; exit 1; }
OUT=$(mktemp -d /tmp/velorin-fit-bench.XXXXXX)
trap 'rm -rf "$OUT"' EXIT

ours=$("$BIN" --write "$OUT/points.txt" --runs "$RUNS")
theirs=$("$PYTHON" "$HERE/fit_scipy.py" "$OUT/points.txt" "$RUNS")
printf '%s\n' "$ours"
printf 'scipy.optimize.curve_fit: %s\n' "$(sed -n 1p <<<"$theirs")"
awk -v a="$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$ours" | head -n 1)" \
  -v b="$(sed -n 's/^median \([0-9.]*\) ms.*/\1/p' <<<"$theirs")" \
  'BEGIN { printf "ratio: SciPy takes %.2f times as long\n", b / a }'
# The largest relative difference between the two fits' values.
paste <(sed -n 's/^values: //p' <<<"$ours" | tr ' ' '\n') <(sed -n 's/^values: //p' <<<"$theirs" | tr ' ' '\n') |
  awk '{ d = ($1 - $2) / ($2 == 0 ? 1 : $2); d = d < 0 ? -d : d; if (d > m) m = d }
       END { printf "largest relative difference of the fitted values: %.2g\n", m }'
