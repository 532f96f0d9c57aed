#!/usr/bin/env bash
# Configures and builds one CMake preset, or only the targets named.
# Usage: build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift

# The heaviest files take about a gigabyte each to compile, so memory can run out before cores do.
by_memory=$(awk '/^MemAvailable/ { print int($2 / 1000000) }' /proc/meminfo)
jobs=$(nproc)
((by_memory >= jobs)) || jobs=$((by_memory > 0 ? by_memory : 1))

cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}" --target "${@:-all}"
