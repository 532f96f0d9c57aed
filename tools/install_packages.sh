#!/usr/bin/env bash
# Installs whichever of the Debian packages below are missing.
# Usage: install_packages.sh [--for-tests]
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config ccache mold ca-certificates xdg-utils
    fonts-lato fonts-noto-core fonts-noto-color-emoji fonts-wqy-microhei fonts-hanazono fontconfig libfontconfig-dev libfribidi-dev libharfbuzz-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libx11-dev
    libboost1.81-dev libcurl4-openssl-dev libssl-dev zlib1g-dev libsqlite3-dev libsqlitecpp-dev
    nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libicu-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
if [[ ${1:-} == --for-tests ]]; then
    packages+=(clang-format xvfb xdotool)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
