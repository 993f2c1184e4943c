# shellcheck shell=bash
# X helpers for driving Velorin with xdotool and ImageMagick. Source it.
# Every function is safe under set -euo pipefail; failures show as return status.
# Nothing here sleeps a fixed time to let something happen: every wait polls a
# condition until a deadline.
#
# Server and program:
#   start_xvfb                  start Xvfb on a free display, export DISPLAY (sets XVFB_PID)
#   stop_xvfb
#   start_wm                    start openbox on $DISPLAY and wait until it manages windows (sets WM_PID)
#   stop_wm
#   start_session_bus           start a private session bus, as a desktop has, and export
#                               DBUS_SESSION_BUS_ADDRESS (sets BUS_PID); after start_xvfb
#   stop_session_bus            (stop_xvfb stops the window manager and the bus too)
#   start_app BINARY [ARGS..]   start Velorin on $DISPLAY with the xcb platform (sets APP_PID)
#   stop_app
#   wait_exit PID [TIMEOUT]     wait for PID to end; returns its status, 124 on timeout
#   wait_until TIMEOUT CMD..    run CMD at uneven intervals until it succeeds; 1 on timeout
# Windows (NAME is the exact window title):
#   wait_window NAME [TIMEOUT]  print the id of the viewable window NAME, fail on timeout
#   wait_gone NAME [TIMEOUT]    wait until no window NAME is viewable
#   window_visible NAME         succeed if a window NAME is viewable
#   visible_windows             print ids of all viewable windows of the program, sorted
#   wait_new_window BEFORE [TIMEOUT]
#                               print the id of a viewable window not in BEFORE (from visible_windows)
#   window_size ID              print the client size as WxH
#   frame_width ID              print the width the window manager's frame adds (nothing without one)
#   frame_origin ID             print the screen position of the frame's top-left corner as X,Y
#   stacked_above A B           succeed if window A is above window B (needs a window manager)
#   click_at ID X Y             left click at client coordinates X,Y of window ID
# Pictures:
#   shot ID FILE                save window ID as FILE; fail unless FILE has the window's size
#   wait_shot ID FILE CMD..     shoot ID as FILE until CMD (which reads FILE) succeeds
#   picture_size FILE           print a picture's size as WxH (nothing if it is no picture)
#   pixel FILE X Y              print the colour at X,Y as #RRGGBB
#   count_colour FILE COLOUR [X Y W H]
#                               number of pixels of COLOUR (#RRGGBB) in the region (default all)
#   same_picture A B [X Y W H]  succeed if two pictures of one size agree in the region
#                               (1 if they disagree, 2 if they cannot be compared)
#   differs A B [X Y W H]       succeed if two pictures of one size disagree in the region
# Reporting (a test's steps and checks):
#   step TEXT                   print the heading of a step
#   ok TEXT                     print a check that passed
#   fail TEXT                   print the failure, shoot the screen into $ART, name $ART as
#                               E2E_ART_NAME (default "screenshots") and exit 1
#   check WHAT CMD..            run CMD; ok WHAT if it succeeds, else fail WHAT
#   equals GOT WANT             succeed if GOT is WANT, else say both
#   has_colour FILE COLOUR X Y W H [MIN]
#                               succeed if the region holds MIN (default 1) pixels of COLOUR
# Window titles, sizes and button positions: windows.sh.

# shellcheck source=tests/e2e/windows.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"

# Timeouts are whole seconds.
E2E_TIMEOUT=${E2E_TIMEOUT:-10}
# Poll intervals in seconds, used in turn: primes of milliseconds, so no two polls are
# a whole number of periods of an animation apart for every period at once.
E2E_POLLS=(0.037 0.053 0.071 0.097 0.131 0.173)

XVFB_PID=
WM_PID=
BUS_PID=
APP_PID=
E2E_TMP=

# Microseconds on the wall clock; polls below count real time, not iterations.
_now_us() { printf '%s\n' "${EPOCHREALTIME/[.,]/}"; }

wait_until() {
  local timeout=$1 i=0
  shift
  local end=$(($(_now_us) + timeout * 1000000))
  while :; do
    "$@" && return 0
    (($(_now_us) < end)) || return 1
    sleep "${E2E_POLLS[i++ % ${#E2E_POLLS[@]}]}"
  done
}

_e2e_tmp() {
  if [[ -z $E2E_TMP ]]; then
    E2E_TMP=$(mktemp -d /tmp/velorin-e2e.XXXXXX)
    chmod 700 "$E2E_TMP"
  fi
}

# shellcheck source=tests/support/need_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/need_tools.sh"

# e2e_need_tools [TOOL..]: the X tools and the session bus every end-to-end test uses, and any
# more the test names (from the same packages). Exits (skipped or failed, see need_tools)
# when one is missing.
e2e_need_tools() {
  need_tools "xvfb xdotool imagemagick openbox wmctrl xclip x11-utils dbus" \
    Xvfb xdotool import convert identify openbox wmctrl xclip xprop dbus-daemon "$@"
}

# One try: a server on a free display that a client can reach.
_try_xvfb() {
  local fdfile=$E2E_TMP/display
  : >"$fdfile"
  # -displayfd lets the server pick a free display and tells us once it accepts clients.
  # Starts are taken one at a time: servers choosing a display at the same moment
  # can leave one of them unreachable.
  # -noreset: by default the server resets when its last client leaves, and drops a
  # client that connects during the reset (the program just after a one-shot xdotool).
  exec 9>>"${TMPDIR:-/tmp}/velorin-xvfb.lock"
  flock -w 20 9 || true
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$fdfile" \
    >>"$E2E_TMP/xvfb.log" 2>&1 9>&- &
  XVFB_PID=$!
  wait_until 10 _xvfb_told_or_gone "$fdfile" || true
  flock -u 9 || true
  exec 9>&-
  [[ -s $fdfile ]] || return 1
  DISPLAY=":$(tr -dc '0-9' <"$fdfile")"
  export DISPLAY
  wait_until 5 xdotool getdisplaygeometry >/dev/null 2>&1
}

_xvfb_told_or_gone() { [[ -s $1 ]] || ! kill -0 "$XVFB_PID" 2>/dev/null; }

start_xvfb() {
  _e2e_tmp
  local attempt
  for attempt in 1 2 3; do
    _try_xvfb && return 0
    echo "Xvfb try $attempt: no reachable display${DISPLAY:+ ($DISPLAY)}" >>"$E2E_TMP/xvfb.log"
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  done
  echo "Xvfb did not start:" >&2
  cat "$E2E_TMP/xvfb.log" >&2
  return 1
}

stop_xvfb() {
  if [[ -n $XVFB_PID ]]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
  stop_wm
  stop_session_bus
  if [[ -n $E2E_TMP ]]; then
    rm -rf "$E2E_TMP"
    E2E_TMP=
  fi
}

_wm_running() { [[ -n $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') ]]; }

start_wm() {
  _e2e_tmp
  local attempt
  for attempt in 1 2 3; do
    openbox --sm-disable >>"$E2E_TMP/openbox.log" 2>&1 &
    WM_PID=$!
    wait_until 10 _wm_or_gone && _wm_running && return 0
    # A window manager that gave up at once is started again; one that hangs is not.
    kill -0 "$WM_PID" 2>/dev/null && break
    wait "$WM_PID" 2>/dev/null || true
  done
  echo "openbox did not start:" >&2
  cat "$E2E_TMP/openbox.log" >&2
  return 1
}

_wm_or_gone() { _wm_running || ! kill -0 "$WM_PID" 2>/dev/null; }

stop_wm() {
  if [[ -n $WM_PID ]]; then
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
    WM_PID=
  fi
}

# Without a session bus of its own, Qt's accessibility bridge would reach the developer's
# desktop bus, or have dbus-launch start one that outlives the program. The bus keeps its
# files in a runtime folder of its own: what is left in the program's is the program's.
start_session_bus() {
  _e2e_tmp
  [[ -d $E2E_TMP/bus-runtime ]] || mkdir -m 700 "$E2E_TMP/bus-runtime"
  # --fork returns once the bus accepts connections, having told its address and process.
  if ! XDG_RUNTIME_DIR=$E2E_TMP/bus-runtime dbus-daemon --session --fork \
    --print-address=3 --print-pid=4 3>"$E2E_TMP/bus-address" 4>"$E2E_TMP/bus-pid" 2>>"$E2E_TMP/bus.log"; then
    echo "the session bus did not start:" >&2
    cat "$E2E_TMP/bus.log" >&2
    return 1
  fi
  BUS_PID=$(tr -dc '0-9' <"$E2E_TMP/bus-pid")
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  [[ -n $BUS_PID && -n $DBUS_SESSION_BUS_ADDRESS ]]
}

_bus_gone() { ! kill -0 "$BUS_PID" 2>/dev/null; }

stop_session_bus() {
  if [[ -n $BUS_PID ]]; then
    # It forked away from this shell, so it is waited for by polling.
    kill "$BUS_PID" 2>/dev/null || true
    wait_until 5 _bus_gone || kill -9 "$BUS_PID" 2>/dev/null || true
    BUS_PID=
    unset DBUS_SESSION_BUS_ADDRESS
  fi
}

start_app() {
  _e2e_tmp
  [[ -d $E2E_TMP/runtime ]] || mkdir -m 700 "$E2E_TMP/runtime"
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$E2E_TMP/runtime "$@" &
  APP_PID=$!
}

stop_app() {
  if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
    kill "$APP_PID" 2>/dev/null || true
    wait_exit "$APP_PID" 3 || kill -9 "$APP_PID" 2>/dev/null || true
  fi
  APP_PID=
}

wait_exit() {
  local pid=$1 timeout=${2:-$E2E_TIMEOUT} rc=0
  local end=$(($(_now_us) + timeout * 1000000))
  while (($(_now_us) < end)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" 2>/dev/null || rc=$?
      return "$rc"
    fi
    sleep 0.1
  done
  return 124
}

# xdotool matches names as extended regular expressions; match the title literally.
_title_regex() {
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.^$*+?(){}|/]/\\&/g')"
}

window_visible() {
  xdotool search --onlyvisible --name "$(_title_regex "$1")" >/dev/null 2>&1
}

wait_window() {
  local name=$1 timeout=${2:-$E2E_TIMEOUT} id
  local end=$(($(_now_us) + timeout * 1000000))
  while (($(_now_us) < end)); do
    id=$(xdotool search --onlyvisible --name "$(_title_regex "$name")" 2>/dev/null | head -n 1) || true
    if [[ -n $id ]]; then
      printf '%s\n' "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

wait_gone() {
  local name=$1 timeout=${2:-$E2E_TIMEOUT}
  local end=$(($(_now_us) + timeout * 1000000))
  while (($(_now_us) < end)); do
    window_visible "$name" || return 0
    sleep 0.1
  done
  return 1
}

visible_windows() {
  xdotool search --onlyvisible --pid "${APP_PID:?start_app first}" --name '' 2>/dev/null | sort || true
}

wait_new_window() {
  local before=$1 timeout=${2:-$E2E_TIMEOUT} id
  local end=$(($(_now_us) + timeout * 1000000))
  while (($(_now_us) < end)); do
    id=$(comm -13 <(printf '%s\n' "$before") <(visible_windows) | grep . | head -n 1) || true
    if [[ -n $id ]]; then
      printf '%s\n' "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# frame_width ID: left + right border the window manager put around window ID (empty without one).
frame_width() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '= .*' | tr -d '= ') || return 0
  [[ -n $extents ]] || return 0
  IFS=, read -r left right _ _ <<<"$extents"
  printf '%s\n' $((left + right))
}

# frame_origin ID: where the outer top-left corner of window ID lies on the screen: its client
# area's position less the frame's left and top borders (none without a window manager).
frame_origin() {
  local info x y extents left=0 top=0
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  x=$(sed -n 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)$/\1/p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/\1/p' <<<"$info")
  [[ -n $x && -n $y ]] || return 1
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '= .*' | tr -d '= ') || true
  [[ -n $extents ]] && IFS=, read -r left _ top _ <<<"$extents"
  printf '%s,%s\n' $((x - left)) $((y - top))
}

# stacked_above A B: window A is above window B in the window manager's stacking order.
stacked_above() {
  local order ia ib i=0 id
  order=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*') || return 1
  for id in $order; do
    ((id == $1)) && ia=$i
    ((id == $2)) && ib=$i
    i=$((i + 1))
  done
  [[ -n ${ia:-} && -n ${ib:-} ]] && ((ia > ib))
}

window_size() {
  local WIDTH='' HEIGHT=''
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
  printf '%sx%s\n' "$WIDTH" "$HEIGHT"
}

click_at() {
  local id=$1 x=$2 y=$3
  # --sync: the pointer has arrived before the press, as with a real mouse.
  xdotool mousemove --sync --window "$id" "$x" "$y" || return
  xdotool click 1
}

picture_size() {
  [[ -s $1 ]] && identify -format '%wx%h' "$1" 2>/dev/null
}

shot() {
  local id=$1 file=$2 want got
  rm -f "$file"
  want=$(window_size "$id") || return
  import -window "$id" "$file" 2>/dev/null || { echo "   no screenshot of window $id" >&2; return 1; }
  got=$(picture_size "$file")
  [[ $got == "$want" ]] || { echo "   screenshot $file is ${got:-no picture}, window $id is $want" >&2; return 1; }
}

wait_shot() {
  local id=$1 file=$2
  shift 2
  _shot_then() { shot "$id" "$file" && "$@"; }
  wait_until "$E2E_TIMEOUT" _shot_then "$@"
}

pixel() {
  local file=$1 x=$2 y=$3
  printf '#%s\n' "$(convert "$file" -alpha off -depth 8 -format "%[hex:p{$x,$y}]" info:)"
}

same_picture() {
  local a=$1 b=$2 region=() sa sb
  sa=$(picture_size "$a")
  sb=$(picture_size "$b")
  [[ -n $sa && $sa == "$sb" ]] || { echo "   cannot compare $a (${sa:-no picture}) with $b (${sb:-no picture})" >&2; return 2; }
  (($# >= 6)) && region=(-crop "${5}x${6}+${3}+${4}" +repage)
  [[ $(convert "$a" "${region[@]}" -alpha off -depth 8 rgb:- | md5sum) == \
     $(convert "$b" "${region[@]}" -alpha off -depth 8 rgb:- | md5sum) ]]
}

# ink_bottom FILE X Y W H: the lowest row (window coordinates) holding dark text in the region.
ink_bottom() {
  local box
  box=$(convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -colorspace gray \
    -threshold 60% -format '%@' info:)
  local h=${box#*x} y=${box##*+}
  h=${h%%+*}
  printf '%s\n' $(($3 + y + h - 1))
}

# edit_text ID X Y: the text of the edit box at X,Y, copied through the clipboard.
edit_text() {
  click_at "$1" "$2" "$3" || return
  xdotool key --clearmodifiers ctrl+a ctrl+c || return
  xclip -o -selection clipboard 2>/dev/null
}

# type_into ID X Y TEXT: replace the text of the edit box at X,Y by TEXT, as typed.
type_into() {
  click_at "$1" "$2" "$3" || return
  xdotool key --clearmodifiers ctrl+a BackSpace && xdotool type --delay 20 -- "$4"
}

differs() {
  same_picture "$@"
  (($? == 1))
}

count_colour() {
  local file=$1 colour=${2#\#} region=()
  colour=${colour^^}
  (($# >= 6)) && region=(-crop "${5}x${6}+${3}+${4}" +repage)
  convert "$file" "${region[@]}" -alpha off -depth 8 txt:- |
    grep -c " #${colour}\b" || true
}

step() { printf '\n== %s\n' "$*"; }
ok() { printf '   ok: %s\n' "$*"; }
fail() {
  printf '   FAIL: %s\n' "$*" >&2
  [[ -n ${DISPLAY:-} && -n ${ART:-} ]] && import -window root "$ART/failure-screen.png" 2>/dev/null
  printf '   %s: %s\n' "${E2E_ART_NAME:-screenshots}" "${ART:-}" >&2
  exit 1
}
check() {
  local what=$1
  shift
  if "$@"; then ok "$what"; else fail "$what"; fi
}
equals() { [[ $1 == "$2" ]] || { printf '   got %s, want %s\n' "$1" "$2" >&2; return 1; }; }
has_colour() { (($(count_colour "$1" "$2" "$3" "$4" "$5" "$6") >= ${7:-1})); }
