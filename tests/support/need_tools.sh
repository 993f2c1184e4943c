# shellcheck shell=bash
# need_tools PACKAGE-HINT TOOL..: return 0 if every TOOL is on PATH. Otherwise name the
# missing ones and exit: 1 (a failure) under CI=true or VELORIN_REQUIRE_TOOLS=1, which
# test.sh sets; 77 (skipped, and saying so) only for a developer's plain ctest run.
need_tools() {
  local hint=$1 tool missing=()
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  ((${#missing[@]} == 0)) && return 0
  if [[ ${CI:-} == true || ${VELORIN_REQUIRE_TOOLS:-0} == 1 ]]; then
    echo "FAIL: missing tools: ${missing[*]} (Debian: $hint)" >&2
    exit 1
  fi
  echo "SKIPPED: missing tools: ${missing[*]} (Debian: $hint)." >&2
  echo "A plain ctest run skips this test; under CI=true or test.sh it fails." >&2
  exit 77
}
