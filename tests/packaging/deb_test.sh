#!/usr/bin/env bash
# Builds the Debian package of a build and checks what it would install and what it asks for.
set -euo pipefail
build=$1
# shellcheck source=tests/support/need_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/need_tools.sh"
need_tools "cmake dpkg-dev" cpack dpkg-deb dpkg-shlibdeps

fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp -d /tmp/velorin-deb.XXXXXX)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; fail "cpack -G DEB"; }
debs=("$out"/velorin_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "expected one velorin_*.deb, got: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == velorin ]] || fail "package name: $(field Package)"
[[ -n $(field Version) ]] || fail "no version"
[[ -n $(field Maintainer) ]] || fail "no maintainer"
[[ $(field Section) == science ]] || fail "section: $(field Section)"
depends=$(field Depends)
echo "Depends: $depends"
# Runtime libraries only, worked out from the binary.
names=$(tr ',|' '\n\n' <<<"$depends" | awk 'NF {print $1}')
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib"
done
if grep -E -- '-dev$|^(g\+\+|gcc|cpp|clang|cmake|make)(-[0-9.]+)?$' <<<"$names"; then
  fail "Depends names a build tool or a -dev package"
fi

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $NF}')
for f in ./usr/bin/velorin ./usr/share/applications/velorin.desktop \
         ./usr/share/metainfo/io.github.velorin.Velorin.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/velorin.svg; do
  grep -q " $f$" <<<"$contents" || fail "not in the package: $f"
done
grep -qE '^-rwxr-xr-x \./usr/bin/velorin$' <<<"$contents" || fail "velorin is not executable"
outside=$(awk '{print $2}' <<<"$contents" | grep -vE '^\./usr(/|$)|^\./$' || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
# Only the program: no tests, benchmarks or development files.
extra=$(awk '{print $2}' <<<"$contents" | grep -vE '/$' | grep -vE 'velorin(\.desktop|\.svg)?$|metainfo\.xml$' || true)
[[ -z $extra ]] || fail "unexpected files: $extra"

# The menu entry starts a program the package installs.
dpkg-deb -x "$deb" "$out/root"
exec_line=$(grep -m1 '^Exec=' "$out/root/usr/share/applications/velorin.desktop")
[[ -x $out/root/usr/bin/${exec_line#Exec=} ]] || fail "the menu entry's $exec_line is not in /usr/bin"

if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb" || fail "lintian"
else
  echo "lintian not installed: its checks left out"
fi
echo "Debian package ok: $(basename "$deb")"
