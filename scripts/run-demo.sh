#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the demo working directory with
# the simulated burner control (KLD400 VELDOR, VIra2, 9600 baud) on a pseudo-terminal. The
# simulator stops when the program ends.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build" -DARDULEN_SANITIZE=OFF -DARDULEN_TESTS=OFF -DARDULEN_BENCH=OFF

# The program writes its settings back, so it runs on a copy of the demo directory.
run="$here/build/demo-run"
mkdir -p "$run"
cp -L "$here"/demo/*.syc "$here"/demo/*.P "$here"/demo/*.PV "$here"/demo/*.sym "$here"/demo/*.MAP "$run"/
[ -f "$run/Vyr.ini" ] || cp "$here/demo/Vyr.ini" "$run/Vyr.ini"
[ -f "$run/DL.INI" ] || cp "$here/demo/DL.INI" "$run/DL.INI"
link="$run/ttySIM"
sed -i "s|^Device=.*|Device=$link\r|" "$run/Vyr.ini"

"$here/build/bin/ardulen-devsim" --protocol vira2 --baud 9600 --firmware kld400 --link "$link" &
sim=$!
trap 'kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -L "$link" ] && break; sleep 0.05; done

cd "$run"
"$here/build/bin/ardulen" "$@"
