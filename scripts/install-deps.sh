#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever this machine lacks to build and
# run the program (install-deps.sh run), to build everything and run the quick
# tests, the pickers and the windows offscreen (install-deps.sh quick), to run
# every test and check as well (install-deps.sh test, the default), or to do
# all of that and the Windows build of scripts/windows.sh too
# (install-deps.sh windows, which adds the i386 architecture to the machine
# for 32-bit Wine). Runs apt-get as root, through sudo otherwise.
set -euo pipefail

run=(
    cmake ninja-build g++
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    fonts-ipafont-gothic
)
quick=(
    "${run[@]}" git
    libgtest-dev libgmock-dev libbenchmark-dev
)
test=(
    "${quick[@]}"
    xvfb xauth openbox x11-utils wmctrl xdotool imagemagick
    mutter xwayland dbus qt6-wayland weston adwaita-qt6 fonts-noto-cjk
    fonts-dejavu-core fonts-vlgothic fonts-takao-gothic fonts-horai-umefont fonts-migmix
    fonts-ipaexfont-gothic fonts-sawarabi-gothic fonts-droid-fallback qt6-gtk-platformtheme
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca sway
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
    binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix wine64 python3-pefile icoutils
    desktop-file-utils appstream dpkg-dev file lintian
    clang-tidy
)
windows=(
    "${test[@]}"
    dpkg-dev dieharder nsis wine32:i386
)
case "${1:-test}" in
    run) packages=("${run[@]}") ;;
    quick) packages=("${quick[@]}") ;;
    test) packages=("${test[@]}") ;;
    windows) packages=("${windows[@]}") ;;
    *) echo "usage: install-deps.sh [run|quick|test|windows]" >&2; exit 2 ;;
esac

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# NSIS makes 32-bit installers, which run on 32-bit Wine: only the Windows
# build adds the i386 architecture to the machine.
if [ "${1:-}" = windows ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
# Another apt run (an unattended upgrade, a second build) may hold dpkg's lock:
# wait for it rather than fail.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${as_root[@]}" "${apt[@]}" update -q
"${as_root[@]}" "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
