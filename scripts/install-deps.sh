#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever the build, the program and the
# tests need and this machine lacks. Runs apt-get as root, through sudo
# otherwise.
set -euo pipefail

packages=(
    cmake ninja-build g++ git
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-ipafont-gothic
    xvfb xauth openbox x11-utils wmctrl
    binutils-mingw-w64-x86-64 python3-pefile icoutils
    desktop-file-utils appstream dpkg-dev file
    clang-tidy
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
