#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check and test.
# --long gives the stress tests their long runs. Other flags go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

if [[ ${1:-} == --long ]]; then
    export TALLOWBY_LONG=1
    shift
fi

tools/install_packages.sh --for-tests
tools/build.sh release
tools/checks/format.sh
tools/checks/include_direction.sh
ctest --preset release --parallel "$(nproc)" --no-tests=error "$@"
