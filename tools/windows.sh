#!/usr/bin/env bash
# Velorin for 64-bit Windows, built on Debian: the MinGW Qt (tools/windows_qt.sh,
# built once and cached), Velorin cross-built against it, then a zip and an
# installer that need nothing else on the Windows machine.
#   tools/windows.sh [OUTDIR]   (default build-windows/)
# OUTDIR gets velorin-<version>-windows-x64.zip, velorin-<version>-setup-x64.exe,
# the folder the zip holds, and build/ (the build tree, its tests configured).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

OUT=${1:-build-windows}
velorin_install_packages
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
for tool in x86_64-w64-mingw32-g++-posix makensis; do
  command -v "$tool" >/dev/null || { velorin_say "missing: $tool (tools/setup.sh lists the packages)"; exit 1; }
done

QT=$(tools/windows_qt.sh | tail -n 1)
[[ -f $QT/velorin-qt.stamp ]] || { velorin_say "no MinGW Qt"; exit 1; }

BUILD=$OUT/build
# -O2 as in the Linux build, without its debug information. Eigen is headers
# alone: Debian's serve the cross-build too, outside the MinGW search root.
VELORIN_BUILD_TYPE=Release velorin_configure "$BUILD" \
  -DCMAKE_TOOLCHAIN_FILE="$QT/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_HOST_PATH=/usr \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DVELORIN_BENCH=OFF \
  -DVELORIN_GTEST_SOURCE_DIR=/usr/src/googletest -Dgtest_disable_pthreads=ON \
  -DEigen3_DIR=/usr/share/eigen3/cmake >/dev/null
velorin_build "$BUILD" velorin

VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
NAME=velorin-$VERSION-windows-x64
STAGE=$OUT/$NAME
rm -rf "$STAGE"
cmake --install "$BUILD" --prefix "$STAGE" --strip >/dev/null

# The licences of everything in the folder, where each packager put them.
LICENSES=$STAGE/licenses
mkdir -p "$LICENSES/qt" "$LICENSES/mingw" "$LICENSES/fonts"
cp packaging/windows-licenses.txt "$LICENSES/README.txt"
cp -r "$QT/licenses/." "$LICENSES/qt/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$LICENSES/mingw/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$LICENSES/mingw/mingw-w64.txt"
cp /usr/share/doc/fonts-liberation/copyright "$LICENSES/fonts/liberation.txt"
mkdir -p "$LICENSES/eigen"
cp /usr/share/doc/libeigen3-dev/copyright "$LICENSES/eigen/eigen.txt"

ZIP=$OUT/$NAME.zip
rm -f "$ZIP"
(cd "$OUT" && cmake -E tar cf "$ZIP" --format=zip "$NAME")

# The uninstaller removes exactly what was installed: the files, then their folders deepest first.
FILE_LIST=$OUT/uninstall-files.nsh
{
  (cd "$STAGE" && find . -type f | sort) | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  (cd "$STAGE" && find . -mindepth 1 -type d | sort -r) | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
} >"$FILE_LIST"
SETUP=$OUT/velorin-$VERSION-setup-x64.exe
makensis -V2 -DVERSION="$VERSION" -DSTAGE="$STAGE" -DICON="$PWD/packaging/velorin.ico" \
  -DFILE_LIST="$FILE_LIST" -DOUTFILE="$SETUP" packaging/velorin.nsi

velorin_say "Windows build: $ZIP ($(du -k "$ZIP" | cut -f1) KB), $SETUP ($(du -k "$SETUP" | cut -f1) KB)"
