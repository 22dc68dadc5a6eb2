#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit and
# scenario tests, the front end's tests on Qt's offscreen platform, the smoke
# test of the real program under Xvfb, and the engine built to WebAssembly
# against the native build under Node.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)"
tools/check_web.sh build
