#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian's own Qt sources with Debian's
# emscripten, once per machine: static, single-threaded, only what Velorin
# uses. The result is cached outside the repository, keyed by the sources'
# versions, the toolchain and the configure options.
#   tools/web_qt.sh       prints the folder of the built Qt on its last line
# The folder holds emsdk/, the small emscripten "SDK" Qt's CMake asks for
# through $EMSDK; export EMSDK=<folder>/emsdk before using that Qt.
# VELORIN_CACHE_DIR   where the cache lives (default ~/.cache/velorin)
# VELORIN_THIRD_PARTY a folder holding qtsvg-everywhere-src-<version>.tar.xz, for
#                     when the package archive does not serve qt6-svg's source
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/setup.sh
source tools/setup.sh

CACHE=${VELORIN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/velorin}
# Several builds share the machine: the build of Qt takes at most eight cores.
QT_JOBS=${VELORIN_QT_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}

# shellcheck source=tools/qt_common.sh
source tools/qt_common.sh

# Core, Gui, Widgets and Svg. What Velorin neither uses nor needs for what it
# uses is off: the other modules, the image formats but PNG (and the small
# ones the styles draw with), the widgets it never shows. The browser's
# canvas is drawn through WebGL, hence OpenGL ES 2.
QT_OPTIONS=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_thread=OFF -DINPUT_opengl=es2
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF -DFEATURE_tabletevent=OFF
  "${QT_UNUSED_FEATURE_OPTIONS[@]}"
  -DFEATURE_style_windows=OFF -DFEATURE_style_stylesheet=OFF
  "${QT_UNUSED_WIDGET_OPTIONS[@]}"
)
# What Velorin uses: the configuration must keep each of these on.
QT_NEEDED_FEATURES=(
  widgets lineedit pushbutton radiobutton toolbutton label groupbox formlayout combobox menu
  contextmenu tooltip messagebox dialog dialogbuttonbox filedialog treeview filesystemmodel
  validator style_fusion accessibility clipboard shortcut temporaryfile png freetype harfbuzz
  opengles2 xmlstreamreader regularexpression commandlineparser translation textbrowser
)

# Qt's own tools (moc, rcc) come from the host's Qt of the same version.
velorin_install_packages qt6-base-dev qt6-svg-dev dpkg-dev cmake ninja-build "${VELORIN_WEB_PACKAGES[@]}"
command -v dpkg-source >/dev/null || { velorin_say "missing: dpkg-source"; exit 1; }
for tool in emcc em++ emar emranlib emcmake; do
  command -v "$tool" >/dev/null || { velorin_say "missing: $tool (Debian's emscripten; tools/setup.sh lists it)"; exit 1; }
done
EMSCRIPTEN_SHARE=/usr/share/emscripten
[[ -f $EMSCRIPTEN_SHARE/cmake/Modules/Platform/Emscripten.cmake ]] ||
  { velorin_say "missing: $EMSCRIPTEN_SHARE (Debian's emscripten)"; exit 1; }
# emscripten's JavaScript tools need acorn, which Debian's node finds by itself
# and another node (such as NodeSource's) only through NODE_PATH.
node -e "require('acorn')" 2>/dev/null || export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

velorin_qt_versions
KEY=$( {
  printf '%s\n' "$BASE_VERSION" "$SVG_VERSION" "${QT_OPTIONS[@]}"
  emcc --version | head -1
  dpkg-query -W -f='${Version}\n' emscripten 2>/dev/null || true
  cat "$EMSCRIPTEN_SHARE/emscripten-version.txt"
} | sha256sum | cut -c1-12)
PREFIX=$CACHE/qt-$QT_VERSION-wasm-$KEY
if [[ -f $PREFIX/velorin-qt.stamp ]]; then
  echo "$PREFIX"
  exit 0
fi

velorin_say "building Qt $QT_VERSION for WebAssembly once, with $QT_JOBS jobs, into $PREFIX"
# An interrupted or failed build is taken up again where it stopped.
WORK=$CACHE/work-wasm-$KEY
mkdir -p "$WORK" "$PREFIX"
START=$SECONDS

# Qt's CMake reads EMSCRIPTEN_ROOT from $EMSDK/.emscripten and expects the
# tools and emscripten's CMake files under it; Debian's are linked there.
EMSDK=$PREFIX/emsdk
mkdir -p "$EMSDK/emscripten"
printf "EMSCRIPTEN_ROOT = emsdk_path + '/emscripten'\n" >"$EMSDK/.emscripten"
for tool in emcc em++ emar emranlib emcmake; do
  ln -sfn "$(command -v "$tool")" "$EMSDK/emscripten/$tool"
done
ln -sfn "$EMSCRIPTEN_SHARE/cmake" "$EMSDK/emscripten/cmake"
# Emscripten's toolchain file knows its root by this file beside it.
ln -sfn "$EMSCRIPTEN_SHARE/emranlib.py" "$EMSDK/emscripten/emranlib.py"
export EMSDK

velorin_qt_sources "$WORK"

# Each stage's time goes to the log and the stamp, for planning CI.
TIMES=$WORK/times.txt
stage() {
  local name=$1 begin=$SECONDS
  shift
  "$@"
  printf '%s %d s\n' "$name" $((SECONDS - begin)) | tee -a "$TIMES" >&2
}
fail_with_log() { tail -50 "$1"; exit 1; }

HOST=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
stage "qtbase configure" cmake -S "$BASE_SRC" -B "$WORK/base-build" -G Ninja -Wno-dev \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" "${HOST[@]}" "${QT_OPTIONS[@]}" >"$WORK/base-configure.log" 2>&1 ||
  fail_with_log "$WORK/base-configure.log"
# A feature Velorin uses that the trimming took away is found here, not in Velorin's build.
for feature in "${QT_NEEDED_FEATURES[@]}"; do
  grep -q "^QT_FEATURE_$feature:INTERNAL=ON$" "$WORK/base-build/CMakeCache.txt" ||
    { velorin_say "Qt for WebAssembly is configured without $feature, which Velorin uses"; exit 1; }
done
stage "qtbase build (-j$QT_JOBS)" cmake --build "$WORK/base-build" -j "$QT_JOBS"
stage "qtbase install" cmake --install "$WORK/base-build" >/dev/null

stage "qtsvg configure" cmake -S "$SVG_SRC" -B "$WORK/svg-build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" "${HOST[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >"$WORK/svg-configure.log" 2>&1 ||
  fail_with_log "$WORK/svg-configure.log"
stage "qtsvg build (-j$QT_JOBS)" cmake --build "$WORK/svg-build" -j "$QT_JOBS"
stage "qtsvg install" cmake --install "$WORK/svg-build" >/dev/null

velorin_qt_licenses "$PREFIX"

{
  printf 'qt6-base %s\nqt6-svg %s\n%s\n' "$BASE_VERSION" "$SVG_VERSION" "$(emcc --version | head -1)"
  cat "$TIMES"
  printf 'built in %d s\n' $((SECONDS - START))
} >"$PREFIX/velorin-qt.stamp"
rm -rf "$WORK"
velorin_say "Qt for WebAssembly built in $((SECONDS - START)) s"
echo "$PREFIX"
