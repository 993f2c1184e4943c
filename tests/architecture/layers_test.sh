#!/usr/bin/env bash
# Includes point one way: app -> sims -> charts, readout, export -> platform -> Qt.
# Lists every include that reaches a room its file may not use; fails if any.
set -euo pipefail
root=${1:?usage: layers_test.sh SOURCE_DIR}
cd "$root"

# The rooms a file in each room may include, its own among them.
allowed() {
  case $1 in
    platform) echo "platform" ;;
    charts) echo "platform charts" ;;
    readout) echo "platform readout" ;;
    export) echo "platform export" ;;
    sims) echo "platform charts readout export sims" ;;
    app) echo "platform charts readout export sims app" ;;
  esac
}

checked=0 wrong=0
for room in platform charts readout export sims app; do
  [[ -d $room ]] || continue
  ok=" $(allowed "$room") "
  while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    while IFS= read -r target; do
      used=${target%%/*}
      if [[ $ok != *" $used "* ]]; then
        echo "$file includes $target: $room may only use $(allowed "$room")"
        wrong=$((wrong + 1))
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done < <(find "$room" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

((checked > 0)) || { echo "no source files under $root"; exit 1; }
echo "$checked files checked, $wrong includes against the layers"
((wrong == 0))
