#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) from Debian's own Qt sources, once
# per machine: the result is cached outside the repository, keyed by the
# sources' versions, the compiler and the configure options, and relocatable.
#   tools/windows_qt.sh       prints the folder of the built Qt on its last line
# VELORIN_CACHE_DIR   where the cache lives (default ~/.cache/velorin)
# VELORIN_THIRD_PARTY a folder holding qtsvg-everywhere-src-<version>.tar.xz, for
#                     when the package archive does not serve qt6-svg's source
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

# shellcheck source=tools/qt_common.sh
source tools/qt_common.sh

CACHE=${VELORIN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/velorin}
TOOLCHAIN=$PWD/tools/mingw-w64.cmake

# What Velorin does not use is left out (with the widgets of tools/qt_common.sh,
# and the Vista style, which needs some of them: Velorin draws in Fusion); freetype stays (the offscreen plugin,
# and the same glyphs as on Linux). direct2d needs directwrite3 off too, and
# Debian's sources have no tablet headers; without OpenGL the windows plugin
# must not load it dynamically either.
QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_testlib=ON
  "${QT_UNUSED_FEATURE_OPTIONS[@]}" "${QT_UNUSED_WIDGET_OPTIONS[@]}"
  -DFEATURE_style_windowsvista=OFF
)

for tool in x86_64-w64-mingw32-g++-posix dpkg-source; do
  command -v "$tool" >/dev/null || { velorin_say "missing: $tool"; exit 1; }
done

velorin_qt_versions
KEY=$( {
  printf '%s\n' "$BASE_VERSION" "$SVG_VERSION" "${QT_OPTIONS[@]}"
  x86_64-w64-mingw32-g++-posix --version | head -1
  cat "$TOOLCHAIN"
} | sha256sum | cut -c1-12)
PREFIX=$CACHE/qt-$QT_VERSION-mingw-x64-$KEY
if [[ -f $PREFIX/velorin-qt.stamp ]]; then
  echo "$PREFIX"
  exit 0
fi

velorin_say "building Qt $QT_VERSION for Windows (MinGW-w64) once, into $PREFIX"
# An interrupted or failed build is taken up again where it stopped.
WORK=$CACHE/work-$KEY
mkdir -p "$WORK" "$PREFIX"
START=$SECONDS

# The toolchain file goes with the build: Qt's own toolchain file loads it by path.
cp "$TOOLCHAIN" "$PREFIX/mingw-w64.cmake"

velorin_qt_sources "$WORK"

HOST=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
cmake -S "$BASE_SRC" -B "$WORK/base-build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$PREFIX/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
  "${HOST[@]}" "${QT_OPTIONS[@]}" >"$WORK/base-configure.log" ||
  { tail -50 "$WORK/base-configure.log"; exit 1; }
cmake --build "$WORK/base-build" -j "$VELORIN_JOBS"
cmake --install "$WORK/base-build" >/dev/null

cmake -S "$SVG_SRC" -B "$WORK/svg-build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" "${HOST[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >"$WORK/svg-configure.log" ||
  { tail -50 "$WORK/svg-configure.log"; exit 1; }
cmake --build "$WORK/svg-build" -j "$VELORIN_JOBS"
cmake --install "$WORK/svg-build" >/dev/null

velorin_qt_licenses "$PREFIX"

printf 'qt6-base %s\nqt6-svg %s\nbuilt in %d s\n' "$BASE_VERSION" "$SVG_VERSION" $((SECONDS - START)) \
  >"$PREFIX/velorin-qt.stamp"
rm -rf "$WORK"
velorin_say "Qt for Windows built in $((SECONDS - START)) s"
echo "$PREFIX"
