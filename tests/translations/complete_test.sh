#!/usr/bin/env bash
# Every text in the code has its translation in every language, and Qt's texts
# their Greek one: each of the program's .ts files is brought up to date with
# the code in a scratch copy (as `update_translations` would), then checked.
# usage: complete_test.sh LUPDATE SOURCE_DIR LUPDATE_OPTION...
set -euo pipefail
lupdate=$1
source_dir=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
checked=()
for ts in "$source_dir"/translations/velorin_*.ts; do
  copy=$scratch/$(basename "$ts")
  cp "$ts" "$copy"
  (cd "$source_dir" && "$lupdate" -extensions cpp,h app platform charts readout export sims "$@" -ts "$copy") \
    >"$scratch/lupdate.log" 2>&1 || {
    cat "$scratch/lupdate.log"
    exit 1
  }
  checked+=("$copy")
done
((${#checked[@]} > 0)) || { echo "no translations/velorin_*.ts"; exit 1; }
python3 "$(dirname "$0")/check_ts.py" "${checked[@]}" "$source_dir/translations/qt_el.ts"
