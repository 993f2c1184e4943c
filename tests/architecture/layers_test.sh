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

# A simulation window is reached through the catalogue alone: outside its own
# folder nothing includes its window or entry header, but the catalogue's list
# its entry. Its Qt-free model is anyone's (pass_fuzz); the tests and
# benchmarks of a window's own behaviour are the exception.
windows=0 reached=0
for entry in sims/*/*_entry.h; do
  [[ -f $entry ]] || continue
  windows=$((windows + 1))
  folder=${entry%/*}
  while IFS= read -r -d '' file; do
    [[ $file == "$folder"/* ]] && continue
    while IFS= read -r target; do
      [[ $target == "$folder"/*_window.h || $target == "$entry" ]] || continue
      [[ $file == app/simulations.cpp && $target == "$entry" ]] && continue
      echo "$file includes $target: only $folder/ and app/simulations.cpp (its entry) may"
      reached=$((reached + 1))
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done < <(find platform charts readout export sims app fuzz -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null)
done
((windows > 0)) || { echo "no simulation entries under sims/"; exit 1; }
echo "$windows simulation windows, $reached includes past the catalogue"
((wrong == 0 && reached == 0))
