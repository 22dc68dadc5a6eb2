#!/usr/bin/env bash
# Installs what is missing, builds the web edition into a folder of static
# files (build-web/web/site) and serves it on 127.0.0.1, printing the address
# to open in a browser. PORT (default 8080) chooses the port; a busy one
# gives way to any free port.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/setup.sh
cmake --preset web
cmake --build --preset web --target varnaga_web -j "$(nproc)"
exec node web/serve.mjs build-web/web/site "${PORT:-8080}"
