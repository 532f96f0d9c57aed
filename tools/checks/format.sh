#!/usr/bin/env bash
# Fails when a source differs from what clang-format makes of it. With --fix, rewrites it instead.
set -euo pipefail
cd "$(dirname "$0")/../.."

mode=(--dry-run --Werror)
[[ ${1:-} != --fix ]] || mode=(-i)

if ! find src server tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format "${mode[@]}"; then
    echo "Some files are not formatted: run tools/checks/format.sh --fix" >&2
    exit 1
fi
