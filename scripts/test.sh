#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors under
# AddressSanitizer + UndefinedBehaviorSanitizer and runs every test in three steps. All steps
# run; the script fails when any of them failed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/check-format.sh"
"$here/scripts/build.sh" "$here/build-test" -DCMAKE_BUILD_TYPE=Debug -DARDULEN_SANITIZE=ON \
    -DARDULEN_WERROR=ON
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$here/build-test"

failed=()
step() {
    local name=$1
    shift
    echo "== $name"
    local start=$SECONDS
    if ctest --output-on-failure --no-tests=error "$@"; then
        echo "== $name: passed in $((SECONDS - start)) s"
    else
        echo "== $name: FAILED after $((SECONDS - start)) s"
        failed+=("$name")
    fi
}
# Every test but the two labels below runs once: a failure is a fault.
step "tests" -j "$(nproc)" --timeout 600 -LE '^(e2e|soak)$'
# The end-to-end tests talk to other processes in real time over pseudo-terminals; on a busy
# machine a second try tells a slow moment from a fault, which fails both times.
step "end-to-end tests (e2e)" --timeout 600 -L '^e2e$' --repeat until-pass:2
# The randomized fault runs in virtual time: deterministic but long, each case with its own
# time-out (TIMEOUT in tests/sim/CMakeLists.txt).
step "fault soak (soak)" -j "$(nproc)" -L '^soak$'

if [ ${#failed[@]} -ne 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
