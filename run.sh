#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags go to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/install_packages.sh" >&2
"$root/tools/build.sh" release programs >&2
exec "$root/build/tallowby" "$@"
