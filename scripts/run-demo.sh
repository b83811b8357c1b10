#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build"
if [ -x "$here/build/bin/ardulen" ]; then
    exec "$here/build/bin/ardulen" "$@"
fi
echo "The windowed program is not built yet; the libraries and tests are." >&2
