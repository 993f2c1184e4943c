#!/usr/bin/env bash
# The Qt-free core (conversions, models, pixel geometry) and its tests,
# cross-built for Windows with MinGW-w64 and run under wine.
#   tools/cross_core.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

BUILD=${1:?usage: tools/cross_core.sh BUILD_DIR}
for tool in x86_64-w64-mingw32-g++-posix wine; do
  command -v "$tool" >/dev/null || { velorin_say "missing: $tool"; exit 1; }
done
GTEST_SOURCE=/usr/src/googletest
[[ -f $GTEST_SOURCE/CMakeLists.txt ]] || { velorin_say "missing: GoogleTest sources in $GTEST_SOURCE"; exit 1; }

# A private wine prefix, quiet, with no desktop integration.
mkdir -p "$BUILD"
export WINEPREFIX=${WINEPREFIX:-$(cd "$BUILD" && pwd)/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=

velorin_configure "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/mingw-w64.cmake" -DVELORIN_CORE_ONLY=ON \
  -DVELORIN_GTEST_SOURCE_DIR="$GTEST_SOURCE" -Dgtest_disable_pthreads=ON
velorin_build "$BUILD"
wineboot --init >/dev/null 2>&1 || true
# A hang fails the test rather than the whole run.
(cd "$BUILD" && ctest --output-on-failure --no-tests=error --timeout 300 </dev/null)
wineserver -k 2>/dev/null || true
