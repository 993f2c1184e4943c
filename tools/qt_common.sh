# shellcheck shell=bash
# Sourced by the scripts that build a Qt for Velorin (tools/windows_qt.sh,
# tools/web_qt.sh): what they share. The widgets and text features Velorin
# never shows or uses, left out of every Qt built for it (each script adds
# what is its target's alone; the lists are part of each cache's key), and
# Debian's Qt sources with their licences.
QT_UNUSED_FEATURE_OPTIONS=(
  -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
)
QT_UNUSED_WIDGET_OPTIONS=(
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_dial=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF
  -DFEATURE_tablewidget=OFF -DFEATURE_tableview=OFF
)

# apt-get source needs deb-src lines; a fresh Debian has deb lines only.
velorin_enable_sources() {
  apt-get source --print-uris qt6-base >/dev/null 2>&1 && return 0
  velorin_say "adding deb-src lines for Debian's suites (to fetch Qt's sources)"
  local -a as_root=()
  [[ $(id -u) -ne 0 ]] && as_root=(sudo -n)
  local list=/etc/apt/sources.list.d/velorin-deb-src.sources
  {
    for f in /etc/apt/sources.list.d/*.sources; do
      [[ -f $f && $f != "$list" ]] || continue
      # The same stanzas, for sources: only Debian's own suites.
      awk 'BEGIN{RS="";ORS="\n\n"} /URIs:[^\n]*debian/ && /Types:[^\n]*deb/ {sub(/Types:[^\n]*/,"Types: deb-src"); print}' "$f"
    done
  } | "${as_root[@]}" tee "$list.new" >/dev/null
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list | "${as_root[@]}" tee "${list%.sources}.list" >/dev/null
  fi
  "${as_root[@]}" mv "$list.new" "$list"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
}

# Sets BASE_VERSION, SVG_VERSION and QT_VERSION: the newest sources Debian serves.
velorin_qt_versions() {
  velorin_enable_sources
  BASE_VERSION=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -1)
  SVG_VERSION=$(apt-cache showsrc qt6-svg | sed -n 's/^Version: //p' | sort -V | tail -1)
  QT_VERSION=${BASE_VERSION%%[+-]*}
}

# velorin_qt_sources WORK: qtbase's and qtsvg's sources unpacked in WORK, once
# (an interrupted build finds them there); qtsvg from VELORIN_THIRD_PARTY where
# the archive does not serve it. Sets BASE_SRC and SVG_SRC.
velorin_qt_sources() {
  local work=$1 archive
  if [[ ! -f $work/sources.ok ]]; then
    rm -rf "${work:?}"/*
    (cd "$work" && apt-get source -q "qt6-base=$BASE_VERSION" >/dev/null)
    if ! (cd "$work" && apt-get source -q "qt6-svg=$SVG_VERSION" >/dev/null 2>&1); then
      archive=${VELORIN_THIRD_PARTY:+$VELORIN_THIRD_PARTY/qtsvg-everywhere-src-$QT_VERSION.tar.xz}
      if [[ -z $archive || ! -f $archive ]]; then
        velorin_say "apt-get source qt6-svg failed; set VELORIN_THIRD_PARTY to a folder with qtsvg-everywhere-src-$QT_VERSION.tar.xz"
        exit 1
      fi
      velorin_say "apt-get source qt6-svg failed; using $archive"
      mkdir -p "$work/qtsvg" && tar -xJf "$archive" -C "$work/qtsvg" --strip-components=1
    fi
    touch "$work/sources.ok"
  fi
  BASE_SRC=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  SVG_SRC=$(find "$work" -maxdepth 1 -type d \( -name 'qt6-svg-*' -o -name qtsvg \) | head -1)
}

# velorin_qt_licenses PREFIX: the licences go with the libraries (Debian's
# copyright file lists those of the libraries Qt carries inside).
velorin_qt_licenses() {
  local prefix=$1
  mkdir -p "$prefix/licenses/qtbase" "$prefix/licenses/qtsvg"
  cp "$BASE_SRC"/LICENSES/*.txt "$prefix/licenses/qtbase/"
  cp "$BASE_SRC/debian/copyright" "$prefix/licenses/qtbase/debian-copyright.txt"
  cp "$SVG_SRC"/LICENSES/*.txt "$prefix/licenses/qtsvg/"
  if [[ -f $SVG_SRC/debian/copyright ]]; then
    cp "$SVG_SRC/debian/copyright" "$prefix/licenses/qtsvg/debian-copyright.txt"
  fi
}
