#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the saver need, and only those missing.
# With --package, only what cmake -DTVR_TESTS=OFF, the build and cpack -G DEB need to make the
# Debian package. Given package names, installs those instead (what a bench script needs beyond
# the build's).
set -euo pipefail

# cpack's Debian generator finds the libraries the package depends on with file and dpkg-shlibdeps.
package_build=(
    cmake ninja-build g++
    qt6-base-dev libjpeg62-turbo-dev libpugixml-dev libx11-dev libxcb1-dev libxss-dev
    libfontconfig-dev nlohmann-json3-dev
    libwayland-dev libwayland-bin wayland-protocols plasma-wayland-protocols
    dpkg-dev file
)
# Beyond those: the formatter, GoogleTest, clang for the fuzz targets, and what the tests drive:
# the real X server, XScreenSaver and compositors, the fonts the card is laid out for, swaylock
# for the lock recipe, KWin for KDE Plasma with its protocol of fake input, and mutter for GNOME.
tests=(
    clang-format-14 fonts-liberation2 qt6-wayland
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev
    xvfb xauth xdotool x11-apps x11-xserver-utils
    lintian desktop-file-utils libxml2-utils appstream xscreensaver
    sway swayidle swaylock grim wtype weston
    kwin-wayland dbus-daemon mutter
)
packages=("${package_build[@]}" "${tests[@]}")
given=0
if [ "${1:-}" = --package ]; then
    packages=("${package_build[@]}")
elif [ $# -gt 0 ]; then
    packages=("$@")
    given=1
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
fi

# The wlroots protocols (layer shell, virtual pointer) come in Debian only inside a Rust crate's
# package: its XML is taken out of the package file, without installing the crate and all it
# depends on. The build looks for it here.
[ "$given" -eq 1 ] && exit 0
protocols="$(cd "$(dirname "$0")/.." && pwd)/.deps/wlr-protocols"
wanted=(wlr-layer-shell-unstable-v1.xml wlr-virtual-pointer-unstable-v1.xml)
for file in "${wanted[@]}"; do
    [ -f "$protocols/$file" ] && continue
    unpacked=$(mktemp -d)
    (cd "$unpacked" && apt-get download -qq -o APT::Sandbox::User=root librust-wayland-protocols-dev >/dev/null &&
        dpkg-deb -x librust-wayland-protocols-dev_*.deb tree)
    mkdir -p "$protocols"
    for name in "${wanted[@]}"; do
        find "$unpacked/tree" -path '*/wlr-protocols/unstable/*' -name "$name" \
            -exec cp {} "$protocols/" \;
    done
    rm -rf "$unpacked"
    break
done
for file in "${wanted[@]}"; do
    if [ ! -f "$protocols/$file" ]; then
        echo "$file is not in librust-wayland-protocols-dev" >&2
        exit 1
    fi
done
