#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what the repository's .clang-format makes of
# it. Usage: check-format.sh [--fix]  (--fix formats the files in place instead).
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
mode=(--dry-run -Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)
find src sim tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 "$clang_format" --style=file "${mode[@]}"
