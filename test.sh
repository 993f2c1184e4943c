#!/usr/bin/env bash
# Builds Velorin with its tests and runs every test; non-zero exit on any failure.
set -euo pipefail
cd "$(dirname "$0")"
# shellcheck source=tools/setup.sh
source tools/setup.sh

BUILD=${VELORIN_BUILD_DIR:-build}
velorin_install_packages

# The test programs set these themselves; exported too so nothing can reach a real display.
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d /tmp/velorin-test-runtime.XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

velorin_configure "$BUILD"
velorin_build "$BUILD"
cd "$BUILD"
ctest --output-on-failure --no-tests=error -j "$VELORIN_JOBS" </dev/null
