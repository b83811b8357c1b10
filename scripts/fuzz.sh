#!/usr/bin/env bash
# Builds the libFuzzer targets of the symbol and parameter file readers with clang into build-fuzz and runs
# each for SECONDS seconds (default 300), one after the other, at low priority.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(syc sym m51 map vardef ccom epx kpx pagefile servicefile dlini logfile)

need=()
command -v clang++ >/dev/null || need+=(clang)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
    need+=(libclang-rt-14-dev)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y "${need[@]}"
fi

build="$here/build-fuzz"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DARDULEN_FUZZ=ON -DARDULEN_SANITIZE=ON -DARDULEN_TESTS=OFF \
    -DARDULEN_BENCH=OFF >/dev/null
ninja -C "$build" -j2 $(printf 'fuzz_%s ' "${targets[@]}")

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
    corpus="$build/corpus/$t"
    mkdir -p "$corpus" "$build/crashes/$t"
    # Seeds: the generated demo files of the matching kind.
    case $t in
    syc) cp -n "$here"/sim/firmware/generated/*.syc "$corpus"/ 2>/dev/null || true ;;
    sym) cp -n "$here"/sim/firmware/generated/*.sym "$corpus"/ 2>/dev/null || true ;;
    map) cp -n "$here"/sim/firmware/generated/*.MAP "$corpus"/ 2>/dev/null || true ;;
    vardef) cp -n "$here"/sim/firmware/generated/*.P* "$corpus"/ 2>/dev/null || true ;;
    esac
    echo "== fuzz_$t for ${seconds}s"
    nice -n 19 "$build/bin/fuzz_$t" -max_total_time="$seconds" -max_len=65536 \
        -artifact_prefix="$build/crashes/$t/" "$corpus" 2>&1 | tail -n 4 || status=1
done
exit $status
