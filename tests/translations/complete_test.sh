#!/usr/bin/env bash
# Every text in the code has its English translation, and Qt's texts their
# Greek one: the English file is brought up to date with the code in a
# scratch copy (as `update_translations` would), then both are checked.
# usage: complete_test.sh LUPDATE SOURCE_DIR LUPDATE_OPTION...
set -euo pipefail
lupdate=$1
source_dir=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$source_dir/translations/velorin_en.ts" "$scratch/velorin_en.ts"
(cd "$source_dir" && "$lupdate" -extensions cpp,h app platform charts readout export sims "$@" \
  -ts "$scratch/velorin_en.ts") >"$scratch/lupdate.log" 2>&1 || {
  cat "$scratch/lupdate.log"
  exit 1
}
python3 "$(dirname "$0")/check_ts.py" "$scratch/velorin_en.ts" "$source_dir/translations/qt_el.ts"
