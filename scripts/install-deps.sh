#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the saver need, and only those missing;
# given package names, installs those instead (what a bench script needs beyond the build's).
set -euo pipefail

packages=(
    cmake ninja-build g++ clang-format-14
    qt6-base-dev libpugixml-dev libx11-dev libfontconfig-dev nlohmann-json3-dev fonts-liberation2
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev
    xvfb xauth xdotool x11-apps x11-xserver-utils
    dpkg-dev lintian desktop-file-utils libxml2-utils xscreensaver
)
[ $# -gt 0 ] && packages=("$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
