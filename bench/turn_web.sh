#!/usr/bin/env bash
# One ordinary turn in WebAssembly under Node against the native build: the
# same turn_cost program from both builds, run alternately, the median of
# the nanoseconds per turn and their ratio; and the size of the programs'
# .wasm files, raw and gzipped (what a browser downloads).
# Usage: bench/turn_web.sh [NATIVE_BUILD_DIR] [WEB_BUILD_DIR] [RUNS]
#        (default build-bench build-web 5)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
native=${1:-build-bench}
web=${2:-build-web}
runs=${3:-5}
[ -x "$native/bench/turn_cost" ] || { echo "build it first: cmake --preset bench && cmake --build --preset bench"; exit 1; }
[ -f "$web/bench/turn_cost.js" ] || { echo "build it first: cmake --preset web && cmake --build --preset web"; exit 1; }

turns=2000000
nanoseconds() { "$@" "$turns" | grep -oP '[0-9.]+(?= ns per turn)'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

native_times=()
web_times=()
for ((run = 0; run < runs; run++)); do
    native_times+=("$(nanoseconds "$native/bench/turn_cost")")
    web_times+=("$(nanoseconds node "$web/bench/turn_cost.js")")
done
native_ns=$(printf '%s\n' "${native_times[@]}" | median)
web_ns=$(printf '%s\n' "${web_times[@]}" | median)
printf 'ordinary turn, median of %d runs of %d turns: native %.1f ns, WebAssembly under Node (%s) %.1f ns: %.2fx\n' \
    "$runs" "$turns" "$native_ns" "$(node --version)" "$web_ns" "$(awk -v w="$web_ns" -v n="$native_ns" 'BEGIN { print w / n }')"

for wasm in "$web/bench/turn_cost.wasm" "$web/scenario.wasm"; do
    printf '%-28s %8d bytes, %8d gzipped (gzip -9)\n' "$wasm" "$(stat -c %s "$wasm")" "$(gzip -9c "$wasm" | wc -c)"
done
