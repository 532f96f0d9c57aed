#!/usr/bin/env bash
# Fails when a folder includes a header of a layer above it, or the server one of the game's.
set -euo pipefail
cd "$(dirname "$0")/../.."

# The build declares the layers, lowest first; the app sits on top of them all.
mapfile -t layers < <(sed -n 's/^tallowby_layer(\([a-z]*\).*/\1/p' CMakeLists.txt)
status=0

# check FOLDER ALLOWED...: every quoted include under FOLDER must start with an allowed folder.
check() {
    local folder=$1 IFS='|'
    shift
    [[ -d $folder ]] || return 0
    if grep -rnE '^\s*#\s*include\s*"' "$folder" | grep -vE "include\s*\"($*)/[^.]"; then
        echo "$folder may include only from: $*" >&2
        status=1
    fi
}

allowed=()
for layer in "${layers[@]}"; do
    allowed+=("$layer")
    check "src/$layer" "${allowed[@]}"
done
check src/app "${allowed[@]}" app server
check server platform names server
exit $status
