#!/usr/bin/env bash
# Velorin for the browser, built on Debian: Qt for WebAssembly
# (tools/web_qt.sh, built once and cached), Velorin built against it with
# Debian's emscripten, then a folder that any static web server can serve.
#   tools/web.sh [OUTDIR]   (default build-web/)
# OUTDIR gets velorin-<version>-web/ (index.html, velorin.js, velorin.wasm,
# licenses/) and build/ (the build tree).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

OUT=${1:-build-web}
velorin_install_packages "${VELORIN_PACKAGES[@]}" "${VELORIN_WEB_PACKAGES[@]}"
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

QT=$(tools/web_qt.sh | tail -n 1)
[[ -f $QT/velorin-qt.stamp ]] || { velorin_say "no Qt for WebAssembly"; exit 1; }
# Qt's toolchain file finds emscripten through the folder web_qt.sh made.
export EMSDK=$QT/emsdk
node -e "require('acorn')" 2>/dev/null || export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

BUILD=$OUT/build
# A tree configured against another Qt keeps that Qt's paths in its cache.
if [[ -f $BUILD/CMakeCache.txt ]] &&
   ! grep -qxF "Qt6_DIR:PATH=$QT/lib/cmake/Qt6" "$BUILD/CMakeCache.txt"; then
  rm -rf "$BUILD"
fi
# -O2 as in the Linux build, without its debug information. Eigen is headers
# alone: Debian's serve this build too, outside emscripten's search root.
VELORIN_BUILD_TYPE=Release velorin_configure "$BUILD" \
  -DCMAKE_TOOLCHAIN_FILE="$QT/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DVELORIN_TESTS=OFF -DVELORIN_BENCH=OFF \
  -DEigen3_DIR=/usr/share/eigen3/cmake >/dev/null
velorin_build "$BUILD" velorin

VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
NAME=velorin-$VERSION-web
STAGE=$OUT/$NAME
rm -rf "$STAGE"
cmake --install "$BUILD" --prefix "$STAGE" >/dev/null
# The page shows the download's progress against the program's size, which
# a server's compression hides from the browser.
sed -i "s/@VELORIN_WASM_BYTES@/$(stat -c %s "$STAGE/velorin.wasm")/" "$STAGE/index.html"

# The licences of everything in the folder, where each packager put them.
LICENSES=$STAGE/licenses
mkdir -p "$LICENSES/qt" "$LICENSES/emscripten" "$LICENSES/fonts"
cp packaging/web-licenses.txt "$LICENSES/README.txt"
cp -r "$QT/licenses/." "$LICENSES/qt/"
cp /usr/share/doc/emscripten/copyright "$LICENSES/emscripten/copyright.txt"
cp /usr/share/doc/fonts-liberation/copyright "$LICENSES/fonts/liberation.txt"
mkdir -p "$LICENSES/eigen"
cp /usr/share/doc/libeigen3-dev/copyright "$LICENSES/eigen/eigen.txt"

WASM_GZ=$(gzip -9c "$STAGE/velorin.wasm" | wc -c)
JS_GZ=$(gzip -9c "$STAGE/velorin.js" | wc -c)
velorin_say "web build: $STAGE ($(du -sk "$STAGE" | cut -f1) KB; velorin.wasm $(($(stat -c %s "$STAGE/velorin.wasm") / 1024)) KB, gzipped $((WASM_GZ / 1024)) KB; velorin.js gzipped $((JS_GZ / 1024)) KB)"
