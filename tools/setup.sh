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
    mutter dbus-daemon  # the window-system tests under mutter, nested in Xvfb
    libxdamage-dev libxtst-dev  # bench/click_timer
    desktop-file-utils appstream lintian dpkg-dev file
    emscripten  # the engine in WebAssembly; it brings its clang, binaryen, node and acorn
    orca speech-dispatcher at-spi2-core dbus-x11 openbox python3-pyatspi  # tools/orca-transcript.sh
    # the web edition: its fonts cut down at build time, its tests in Chromium,
    # Firefox and WebKitGTK (on Xvfb, above)
    python3-fonttools python3-brotli nodejs chromium firefox-esr webkit2gtk-driver
    librsvg2-bin  # the web edition's icons drawn at build time from the program icon
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Debian's own Node comes without npm.
if ! command -v npm >/dev/null; then
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends npm
fi

# The browser tests' npm packages, exactly as the lockfile pins them; they
# drive the system's browsers and download none.
web_tests="$(dirname "${BASH_SOURCE[0]}")/../tests/web"
if [ "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]; then
    (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
