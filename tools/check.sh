#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit and
# scenario tests, the front end's tests on Qt's offscreen platform, the smoke
# test of the real program under Xvfb, the engine built to WebAssembly
# against the native build under Node, and the web edition in headless
# Chromium.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)"
tools/check_web.sh build
if command -v emcmake >/dev/null; then
    # WebKitGTK's driver now and then drops an input action with an
    # "unknown error" under load: a browser suite gets a second run.
    ctest --preset web -R '^web/' -j 2 --repeat until-pass:2
fi
