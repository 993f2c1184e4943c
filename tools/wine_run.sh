#!/usr/bin/env bash
# Runs a Windows program under wine with the environment's QT_* variables,
# which wine does not hand on to Windows programs (QT_SCALE_FACTOR,
# QT_QPA_PLATFORM for the tests at other densities and on two screens).
#   tools/wine_run.sh PROGRAM.exe [ARG..]
set -euo pipefail
program=$1
shift
mapfile -t qt_variables < <(env | grep -E '^QT_[A-Za-z0-9_]*=' || true)
if ((${#qt_variables[@]} == 0)); then
  exec wine "$program" "$@"
fi
# cmd sets them inside Windows, then runs the program; its exit code is the
# program's. Nothing is quoted (wine would escape the quotes in a way cmd does
# not read): the test programs' paths and arguments have no spaces.
line=
for variable in "${qt_variables[@]}"; do
  line+="set ${variable}&& "
done
line+="Z:${program//\//\\}"
for argument in "$@"; do
  [[ $argument != *[[:space:]]* ]] || { echo "wine_run.sh: an argument with a space: $argument" >&2; exit 2; }
  line+=" ${argument}"
done
exec wine cmd /c "$line"
