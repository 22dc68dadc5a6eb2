#!/usr/bin/env bash
# The engine in WebAssembly under Node against the native build: every
# scenario script (traced: every change of every command), the number corpus
# (with random doubles and decimal texts) and a short soak must give exactly
# the native programs' output and exit status. Builds the web preset first;
# the native build must be built already.
# Usage: tools/check_web.sh [NATIVE_BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
native=${1:-build}
web=build-web

if ! command -v emcmake >/dev/null || ! command -v node >/dev/null; then
    echo "WebAssembly check skipped: emscripten or node is not installed"
    exit 0
fi
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0

# Runs a program natively and under Node with the same arguments. Only the
# soak's timing may differ ("in 0.5 s (187215 events per second)").
run() {
    local status=0
    "$@" 2>&1 | sed -E 's/ in [0-9.e+-]+ s \([0-9]+ events per second\)//' || status=$?
    echo "exit status $status"
}
compare() {
    local what=$1 program=$2
    shift 2
    run "$native/$program" "$@" >"$out/native"
    run node "$web/$program.js" "$@" >"$out/web"
    if cmp -s "$out/native" "$out/web"; then
        echo "the same in WebAssembly: $what ($(wc -l <"$out/native") lines of output)"
    else
        echo "NOT the same in WebAssembly: $what (native <, WebAssembly >)"
        diff "$out/native" "$out/web" | head -n 20 || true
        failed=1
    fi
}

mapfile -t scripts < <(find tests/scenarios -name '*.scn' | LC_ALL=C sort)
compare "${#scripts[@]} scenario scripts, traced" scenario --trace "${scripts[@]}"
compare "the number corpus and 100000 random doubles and decimal texts" \
    tests/fuzz/number_text_table --random 100000 tests/fuzz/corpus/number_text
compare "the number corpus replay" tests/fuzz/number_text_replay tests/fuzz/corpus/number_text
compare "the soak, 100000 events" soak 100000 1
exit $failed
