#!/usr/bin/env bash
# Writes the documentation's pictures of the windows into docs/, drawn under Xvfb with the
# fonts install-deps.sh installs, so they look alike on every machine. Usage: screenshots.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$here/build}
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$dir" -G Ninja -DARDULEN_GUI=ON >/dev/null
cmake --build "$dir" --target ardulen-screenshots
# The xcb platform on a virtual screen: offscreen draws without the desktop's style and fonts.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$dir/bin/ardulen-screenshots" "$here/docs"
