#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks it is a proper desktop program.
set -euo pipefail
build=$1
# shellcheck source=tests/support/need_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/need_tools.sh"
need_tools "desktop-file-utils appstream" desktop-file-validate appstreamcli
prefix=$(mktemp -d /tmp/velorin-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/velorin share/applications/velorin.desktop \
         share/metainfo/io.github.velorin.Velorin.metainfo.xml \
         share/icons/hicolor/scalable/apps/velorin.svg; do
  [[ -e $prefix/$f ]] || fail "not installed: $f"
done
[[ -x $prefix/bin/velorin ]] || fail "velorin is not executable"

desktop=$prefix/share/applications/velorin.desktop
grep -qx 'Name=Velorin' "$desktop" || fail "desktop entry is not named Velorin"
grep -q '^Comment\[el\]=.' "$desktop" || fail "desktop entry has no Greek comment"
grep -qx 'Categories=Education;Science;Physics;' "$desktop" || fail "desktop entry categories"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.velorin.Velorin.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/velorin.svg" || fail "icon is not an SVG"
echo "installed layout ok"
