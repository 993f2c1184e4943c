#!/usr/bin/env bash
# The browser build in Debian's headless Chromium (see web_test.py).
#   tests/web/web_test.sh BUILD-WEB-DIR [LINUX-VELORIN]
# BUILD-WEB-DIR is what tools/web.sh wrote (it holds velorin-<version>-web/),
# or that folder itself. Exits non-zero when a check fails or a tool is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[[ $# -ge 1 && $# -le 2 ]] || { echo "usage: $0 BUILD-WEB-DIR [LINUX-VELORIN]" >&2; exit 2; }
folder=$1
if [[ ! -f $folder/index.html ]]; then
  folder=$(find "$1" -maxdepth 1 -type d -name 'velorin-*-web' | sort | tail -n 1)
fi
[[ -n $folder && -f $folder/index.html && -f $folder/velorin.wasm ]] ||
  { echo "no built web folder in $1" >&2; exit 1; }
# Debian's Python, which has Debian's websocket package (another python3 may come first on the PATH).
python=/usr/bin/python3
"$python" -c 'import websocket' 2>/dev/null ||
  { echo "missing: python3-websocket (tools/setup.sh installs it with the web packages)" >&2; exit 1; }
command -v chromium >/dev/null || { echo "missing: chromium" >&2; exit 1; }
# The pictures are compared with the Linux build's through ImageMagick.
command -v convert >/dev/null && command -v identify >/dev/null ||
  { echo "missing: imagemagick" >&2; exit 1; }
linux=()
if [[ $# -eq 2 ]]; then
  [[ -x $2 ]] || { echo "not a program: $2" >&2; exit 1; }
  linux=("$(cd "$(dirname "$2")" && pwd)/$(basename "$2")")
fi
folder=$(cd "$folder" && pwd)
echo "web test of $folder"
cd "$here"
exec "$python" web_test.py "$folder" "${linux[@]}"
