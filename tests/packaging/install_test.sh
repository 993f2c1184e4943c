#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks it is a proper desktop program.
set -euo pipefail
build=$1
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
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate missing" >&2; exit 77
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/io.github.velorin.Velorin.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate"
fi
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/velorin.svg" || fail "icon is not an SVG"
echo "installed layout ok"
