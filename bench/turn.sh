#!/usr/bin/env bash
# The cost of one ordinary turn (not the 1st of a month, no box): instructions
# counted by callgrind inside NextDay only (repeatable on a noisy machine),
# and turns per second from a plain run.
# Usage: bench/turn.sh [BUILD_DIR]   (default build-bench)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build-bench}
program="$build/bench/turn_cost"
[ -x "$program" ] || { echo "build it first: cmake --preset bench && cmake --build --preset bench"; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed for the instruction count"; exit 1; }

turns=10000
out=$(mktemp)
trap 'rm -f "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out" \
    --toggle-collect='varnaga::NextDay(varnaga::Game&)' "$program" "$turns" >/dev/null 2>"$out.log"
collected=$(grep -oP 'Collected : \K[0-9]+' "$out.log")
rm -f "$out.log"
per_turn=$((collected / turns))
echo "instructions per ordinary turn: $per_turn (goal: at most 10000) over $turns turns"
"$program" 2000000
