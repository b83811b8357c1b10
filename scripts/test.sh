#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer + UndefinedBehaviorSanitizer and runs
# every test.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build-test" -DCMAKE_BUILD_TYPE=Debug -DARDULEN_SANITIZE=ON
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$here/build-test"
# The end-to-end tests talk to other processes in real time over pseudo-terminals; on a busy
# machine a second try tells a slow moment from a fault, which fails both times.
ctest --output-on-failure -j "$(nproc)" --timeout 600 --repeat until-pass:2
