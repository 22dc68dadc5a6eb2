#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the game and its tests need and
# this machine lacks. Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev qt6-svg-dev libgl-dev
    libgtest-dev libgmock-dev
    fonts-liberation fonts-dejavu-core
    xvfb xauth xdotool x11-utils openbox weston qt6-wayland
    libxdamage-dev libxtst-dev  # bench/click_timer
    desktop-file-utils appstream lintian dpkg-dev file
    emscripten  # the engine in WebAssembly; it brings its clang, binaryen, node and acorn
    orca speech-dispatcher at-spi2-core dbus-x11 openbox python3-pyatspi  # tools/orca-transcript.sh
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
