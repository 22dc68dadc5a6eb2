#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit and
# scenario tests, the front end's tests on Qt's offscreen platform and the
# smoke test of the real program under Xvfb.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)"
