#!/usr/bin/env bash
# Builds Velorin and runs every test: the suite, the Windows build (its tests
# and the program under wine), the browser build (its page in headless
# Chromium), the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a bounded time. Non-zero exit on any failure or finding.
# VELORIN_QUICK=1 runs only the plain suite (for quick local iterations).
set -euo pipefail
cd "$(dirname "$0")"
# shellcheck source=tools/setup.sh
source tools/setup.sh

BUILD=${VELORIN_BUILD_DIR:-build}
FUZZ_SECONDS=${VELORIN_FUZZ_SECONDS:-30}
velorin_install_packages
velorin_install_locales
# A test that lacks a tool fails here, naming it; only a plain ctest run may skip.
export VELORIN_REQUIRE_TOOLS=1

# The test programs set these themselves; exported too so nothing can reach a real display.
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d /tmp/velorin-test-runtime.XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
SCRATCH=$(mktemp -d /tmp/velorin-test-scratch.XXXXXX)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$SCRATCH"' EXIT

run_suite() {
  (cd "$1" && ctest --output-on-failure --no-tests=error -j "$VELORIN_JOBS" "${@:2}" </dev/null)
}

velorin_say "plain build and the whole suite"
velorin_configure "$BUILD"
velorin_build "$BUILD"
run_suite "$BUILD"

velorin_say "the Qt-free core with double as its extended precision, compared picture for picture"
tools/compare_extended.sh "$BUILD-core"
[[ ${VELORIN_QUICK:-0} == 1 ]] && exit 0

velorin_say "Velorin for Windows: the MinGW Qt (once, then cached), the program, its zip and installer"
# Qt Svg's source, where the package archive does not serve it.
if [[ -z ${VELORIN_THIRD_PARTY:-} && -d ../shared/third_party ]]; then
  VELORIN_THIRD_PARTY=$(cd ../shared/third_party && pwd)
  export VELORIN_THIRD_PARTY
fi
tools/windows.sh "$BUILD-windows"
velorin_say "the Windows test programs and velorin.exe under wine"
tools/windows_test.sh "$BUILD-windows" "$BUILD"

velorin_say "Velorin in the browser: Qt for WebAssembly (once, then cached), the program and its page"
tools/web.sh "$BUILD-web"
velorin_say "the page in headless Chromium, served on 127.0.0.1, against the Linux build"
bash tests/web/web_test.sh "$BUILD-web" "$BUILD/app/velorin"

velorin_say "the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer"
SANITIZE=$BUILD-sanitize
velorin_configure "$SANITIZE" -DVELORIN_SANITIZE=ON -DVELORIN_BENCH=OFF
velorin_build "$SANITIZE"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_suite "$SANITIZE" -E '^(install_desktop_program|debian_package)$'

velorin_say "fuzz targets, ${FUZZ_SECONDS}s each"
FUZZ=$BUILD-fuzz
velorin_configure "$FUZZ" -DCMAKE_CXX_COMPILER=clang++-14 -DVELORIN_FUZZ=ON -DVELORIN_TESTS=OFF -DVELORIN_BENCH=OFF
velorin_build "$FUZZ" convert_fuzz pass_fuzz window_fuzz measurement_fuzz
for target in convert pass window measurement; do
  corpus=$SCRATCH/$target
  mkdir -p "$corpus" "$FUZZ/findings"
  # New inputs go to the scratch folder; the kept corpus is only read.
  LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0 "$FUZZ/fuzz/${target}_fuzz" -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 \
    -artifact_prefix="$FUZZ/findings/${target}-" "$corpus" "fuzz/corpus/$target" </dev/null
done
velorin_say "all tests passed"
