#!/usr/bin/env bash
# Proves the Windows build under wine: the test programs (the Qt-free core and
# the windows, offscreen) cross-built and run, then the zip's velorin.exe and
# the installer end to end against the Linux build.
#   tools/windows_test.sh WINDOWS-OUTDIR LINUX-BUILD-DIR
# WINDOWS-OUTDIR is what tools/windows.sh wrote; LINUX-BUILD-DIR holds a
# native build of the same tree (app/velorin).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

OUT=$(cd "${1:?usage: tools/windows_test.sh WINDOWS-OUTDIR LINUX-BUILD-DIR}" && pwd)
LINUX=$(cd "${2:?usage: tools/windows_test.sh WINDOWS-OUTDIR LINUX-BUILD-DIR}" && pwd)
QT=$(tools/windows_qt.sh | tail -n 1)
BUILD=$OUT/build
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")

# A private wine prefix, quiet, with no desktop integration.
export WINEPREFIX=$OUT/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
env -u DISPLAY wineboot --init >/dev/null 2>&1 || true

velorin_say "the Windows test programs, under wine"
velorin_build "$BUILD"
# The test programs find Qt's and the MinGW runtime's DLLs where they were built.
to_windows() { printf 'Z:%s' "${1//\//\\}"; }
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthreads=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
WINEPATH="$(to_windows "$QT/bin");$(to_windows "$runtime");$(to_windows "$pthreads")" \
  DISPLAY= QT_QPA_PLATFORM=offscreen \
  bash -c 'cd "$1" && ctest --output-on-failure --no-tests=error -j "$2" </dev/null' _ "$BUILD" "$VELORIN_JOBS"

velorin_say "velorin.exe from the zip and the installer, under wine, against the Linux build"
bash tests/e2e/wine_e2e_test.sh "$OUT/velorin-$VERSION-windows-x64.zip" "$OUT/velorin-$VERSION-setup-x64.exe" \
  "$LINUX/app/velorin" "$OUT/wine-e2e-artifacts"
wineserver -k 2>/dev/null || true
