# shellcheck shell=bash
# Shared set-up for run.sh, test.sh and tools/screenshots.sh. Source it, do not run it.
#
#   velorin_install_packages [PKG..] install missing Debian packages (root or sudo), or name them and fail;
#                                by default VELORIN_PACKAGES
#   velorin_install_locales      generate the locales the tests run in, where missing
#   velorin_configure DIR [ARG..] configure DIR with CMake + Ninja (tests and benchmarks on, ARGs added)
#   velorin_build DIR [TARGET..] build DIR with -j2

VELORIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VELORIN_BUILD_TYPE=${VELORIN_BUILD_TYPE:-RelWithDebInfo}
VELORIN_JOBS=${VELORIN_JOBS:-2}

# Measured to be enough on a fresh Debian 12 to build, test and screenshot.
VELORIN_PACKAGES=(
  cmake g++ make ninja-build qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libfontconfig-dev libgtest-dev libbenchmark-dev libeigen3-dev
  fonts-liberation xvfb xauth xdotool imagemagick
  clang-14 libclang-rt-14-dev llvm-14 desktop-file-utils appstream
  g++-mingw-w64-x86-64 wine wine64 nsis dpkg-dev
  locales openbox wmctrl xclip x11-utils at-spi2-core python3-pyatspi dbus
  # dbus-launch, as on most desktops: the end-to-end tests must hold where Qt could autolaunch a bus.
  dbus-x11
)

# The web build's alone (tools/web.sh): the compiler, the JavaScript parser its
# tools load, the browser that shows the result, and the websocket client
# the browser test (tests/web/) drives it through.
# shellcheck disable=SC2034 # used by the scripts that source this file
VELORIN_WEB_PACKAGES=(emscripten node-acorn chromium python3-websocket)

# Locales the end-to-end test runs the program in, besides the build machine's.
VELORIN_LOCALES=(el_GR.UTF-8)

velorin_say() { printf '[velorin] %s\n' "$*" >&2; }

velorin_missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      printf '%s\n' "$pkg"
  done
}

velorin_install_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    velorin_say "not a Debian system: make sure these are installed: ${*:-${VELORIN_PACKAGES[*]}}"
    return 0
  fi
  local -a wanted=("$@")
  ((${#wanted[@]} > 0)) || wanted=("${VELORIN_PACKAGES[@]}")
  local missing
  mapfile -t missing < <(velorin_missing_packages "${wanted[@]}")
  ((${#missing[@]} == 0)) && return 0

  local -a as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      velorin_say "missing Debian packages: ${missing[*]}"
      velorin_say "install them as root: apt-get install ${missing[*]}"
      return 1
    fi
    # Without a terminal sudo cannot ask for a password, so it must not try.
    if [[ -t 0 ]]; then as_root=(sudo); else as_root=(sudo -n); fi
  fi

  velorin_say "installing missing packages: ${missing[*]}"
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
    ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    velorin_say "could not install: ${missing[*]}"
    return 1
  fi
}

# Generates the test locales that are missing (locale -a spells them el_GR.utf8).
velorin_install_locales() {
  local name have
  have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-')
  for name in "${VELORIN_LOCALES[@]}"; do
    grep -qx "$(printf '%s' "$name" | tr '[:upper:]' '[:lower:]' | tr -d '-')" <<<"$have" && continue
    velorin_say "generating locale $name"
    local -a as_root=()
    [[ $(id -u) -ne 0 ]] && as_root=(sudo -n)
    "${as_root[@]}" localedef -i "${name%%.*}" -f "${name#*.}" "$name" || {
      velorin_say "could not generate locale $name"
      return 1
    }
  done
}

velorin_configure() {
  local dir=$1
  shift
  local -a gen=(-G Ninja)
  # An existing tree keeps its generator; CMake refuses to switch it.
  [[ -f $dir/CMakeCache.txt ]] && gen=()
  cmake -S "$VELORIN_ROOT" -B "$dir" "${gen[@]}" \
    -DCMAKE_BUILD_TYPE="$VELORIN_BUILD_TYPE" -DVELORIN_TESTS=ON -DVELORIN_BENCH=ON "$@"
}

velorin_build() {
  local dir=$1
  shift
  local -a targets=()
  (($# > 0)) && targets=(--target "$@")
  cmake --build "$dir" -j "$VELORIN_JOBS" "${targets[@]}"
}
