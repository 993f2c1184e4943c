#!/usr/bin/env bash
# Builds the Qt-free core twice on this machine, with the 80-bit extended
# precision and with double standing in for it (as under MSVC and on Apple
# Silicon), runs the core tests in the double build, and compares every
# picture the two builds compute. The differences found are kept in
# tests/portable/extended_as_double.expected; any other difference fails.
#   tools/compare_extended.sh BUILD_PREFIX
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

PREFIX=${1:?usage: tools/compare_extended.sh BUILD_PREFIX}
EXPECTED=tests/portable/extended_as_double.expected
ticks=2000 # a long run, so errors in the animation time can build up

for variant in extended double; do
  dir=$PREFIX-$variant
  as_double=OFF
  [[ $variant == double ]] && as_double=ON
  velorin_configure "$dir" -DVELORIN_CORE_ONLY=ON -DVELORIN_BENCH=OFF -DVELORIN_EXTENDED_AS_DOUBLE=$as_double
  velorin_build "$dir"
done
(cd "$PREFIX-double" && ctest --output-on-failure --no-tests=error </dev/null)

"$PREFIX-extended/tests/core_pictures" $ticks >"$PREFIX-extended/pictures.txt"
"$PREFIX-double/tests/core_pictures" $ticks >"$PREFIX-double/pictures.txt"
if ! cmp -s <(cut -d' ' -f1 "$PREFIX-extended/pictures.txt") <(cut -d' ' -f1 "$PREFIX-double/pictures.txt"); then
  velorin_say "the two builds computed different sets of pictures"
  exit 1
fi
found=$(paste -d' ' "$PREFIX-extended/pictures.txt" "$PREFIX-double/pictures.txt" |
  awk '{ n = NF / 2; same = 1; for (i = 2; i <= n; i++) if ($i != $(i + n)) same = 0; if (!same) print $1 }')
total=$(wc -l <"$PREFIX-extended/pictures.txt")
differing=$(printf '%s' "$found" | grep -c . || true)
velorin_say "extended as double: $differing of $total pictures differ"

while read -r picture; do
  [[ -n $picture ]] || continue
  paste <("$PREFIX-extended/tests/core_pictures" $ticks "$picture") <("$PREFIX-double/tests/core_pictures" $ticks "$picture") |
    awk -v p="$picture" '{ n++; d = $1 - $2; if (d < 0) d = -d; if (d) { k++; if (d > m) m = d } }
      END { printf "[velorin]   %s: %d of %d pixel coordinates differ, by at most %d px\n", p, k, n, m }' >&2
done <<<"$found"
if ! diff <(printf '%s\n' "$found" | grep . || true) <(grep -v '^#' "$EXPECTED" | grep . || true); then
  velorin_say "the pictures that differ are not those listed in $EXPECTED (< found, > listed)"
  exit 1
fi
