#!/usr/bin/env bash
# Installs the Debian packages Tarnwick needs to build, run and test, when
# any is missing. Quick when everything is there.
set -euo pipefail
packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    libgtest-dev
    clang libclang-rt-14-dev
    qt6-translations-l10n
    fonts-arphic-gbsn00lp fonts-arphic-gkai00mp fonts-wqy-microhei
    poppler-utils
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
