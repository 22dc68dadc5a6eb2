#!/usr/bin/env bash
# Click benchmark: how long the game takes, from the mouse button's release,
# to put on screen the frame that shows a click's effect, against
# bench/hand_written.cpp, a Qt program of the same shape written by hand.
#
# Usage: bench/click.sh [BUILD_DIR] [RUNS]     (defaults: build-bench 11)
#
# Each run starts both programs one after the other (the order swaps from run
# to run) on a private Xvfb, and click_timer plays the same clicks on each:
# "Играть" (the main window built on the click and painted), five days by the
# flag, then "Имущество", "Развлечься", "Стрелка" and "О программе" each
# opened, closed and opened again (each window is built afresh). At the end
# every one of those windows is open and the peak memory (VmHWM) is read.
# One warm-up run is dropped. The benchmark only reports; it never fails.
# Needs Xvfb, and libxdamage-dev and libxtst-dev to build click_timer.
set -euo pipefail

BUILD_DIR=${1:-build-bench}
RUNS=${2:-11}
# GAME=path/to/varnaga times another build of the game (an older one, say).
GAME_BIN=${GAME:-$BUILD_DIR/qt/varnaga}
HAND_BIN="$BUILD_DIR/bench/hand_written"
TIMER_BIN="$BUILD_DIR/bench/click_timer"

die() { echo "click.sh: $*" >&2; exit 1; }
[[ "$RUNS" =~ ^[1-9][0-9]*$ ]] || die "RUNS must be a positive number, got '$RUNS'"
for bin in "$GAME_BIN" "$HAND_BIN" "$TIMER_BIN"; do
    [[ -x "$bin" ]] || die "$bin not found; build first: cmake --preset bench && cmake --build --preset bench"
done
command -v Xvfb >/dev/null || die "'Xvfb' is not installed"

WORK_DIR=$(mktemp -d)
XVFB_PID=""
CHILD_PID=""
cleanup() {
    set +e
    [[ -n "$CHILD_PID" ]] && kill -KILL "$CHILD_PID" 2>/dev/null && wait "$CHILD_PID" 2>/dev/null
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK_DIR"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK_DIR/display" >"$WORK_DIR/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 200); do [[ -s "$WORK_DIR/display" ]] && break; sleep 0.05; done
[[ -s "$WORK_DIR/display" ]] || die "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$WORK_DIR/display")"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$WORK_DIR/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

MAIN_TITLE="Варнага - Анонимный варнагир"
# Where the clicks land, in window coordinates: both programs lay out their
# menu bar with the same captions, font and style.
declare -A OPEN=(
    [Имущество]="click 38 10 new"
    [Развлечься]="click 164 10 new"
    [Стрелка]="click 229 10 new"
    ["О программе"]="menu 337 10 1 2"
)
WINDOWS=(Имущество Развлечься Стрелка "О программе")
FLAG_DAYS=5

commands() {
    echo "window Варнага"
    echo "click 276 28 new"
    echo "title"
    echo "window $MAIN_TITLE"
    for _ in $(seq "$FLAG_DAYS"); do echo "click 258 55 same"; done
    for window in "${WINDOWS[@]}"; do
        for _ in 1 2; do
            echo "${OPEN[$window]}"
            echo "title"
            echo "close"
        done
    done
}

# One program, played through: writes "NAME VALUE" lines to its results.
play() {
    local who=$1 bin=$2 out=$3
    "$bin" >"$WORK_DIR/$who.log" 2>&1 &
    CHILD_PID=$!
    mapfile -t answers < <(commands | "$TIMER_BIN")
    # Every window open at once, for the peak memory.
    local all="" places=("460 0" "460 260" "0 400" "460 520")
    for n in "${!WINDOWS[@]}"; do all+="${OPEN[${WINDOWS[n]}]}"$'\n'"move ${places[n]}"$'\n'; done
    printf '%s' "window $MAIN_TITLE"$'\n'"$all" | "$TIMER_BIN" >/dev/null
    local hwm
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$CHILD_PID/status")
    kill -KILL "$CHILD_PID" 2>/dev/null || true
    wait "$CHILD_PID" 2>/dev/null || true
    CHILD_PID=""

    local i=0
    next() { REPLY=${answers[i]:-missing}; i=$((i + 1)); }
    next
    next; echo "play $REPLY" >>"$out"
    next; [[ "$REPLY" == "$MAIN_TITLE" ]] || die "$who: \"Играть\" opened \"$REPLY\""
    next
    for day in $(seq "$FLAG_DAYS"); do next; echo "flag $REPLY" >>"$out"; done
    for window in "${WINDOWS[@]}"; do
        for open in first second; do
            next; local ms=$REPLY
            next; [[ "$REPLY" == "$window" ]] || die "$who: the click for \"$window\" opened \"$REPLY\""
            next
            echo "${window// /_}/$open $ms" >>"$out"
        done
    done
    echo "hwm $hwm" >>"$out"
}

echo "Click benchmark on display $DISPLAY: $RUNS runs each (after 1 warm-up run)"
for run in $(seq 0 "$RUNS"); do
    suffix=$([[ $run -eq 0 ]] && echo warmup || echo runs)
    if (( run % 2 )); then
        play game "$GAME_BIN" "$WORK_DIR/game.$suffix"
        play hand "$HAND_BIN" "$WORK_DIR/hand.$suffix"
    else
        play hand "$HAND_BIN" "$WORK_DIR/hand.$suffix"
        play game "$GAME_BIN" "$WORK_DIR/game.$suffix"
    fi
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
of() { awk -v k="$2" '$1 == k {print $2}' "$WORK_DIR/$1.runs"; }

line="------------------------------------------------------------------"
echo "$line"
printf '%-28s %10s %12s %8s\n' "median of $RUNS runs" game hand-written ratio
echo "$line"
rows=(play flag)
for window in "${WINDOWS[@]}"; do rows+=("${window// /_}/first" "${window// /_}/second"); done
for row in "${rows[@]}" hwm; do
    game=$(of game "$row" | median)
    hand=$(of hand "$row" | median)
    unit="ms"
    if [[ "$row" == hwm ]]; then
        game=$(awk -v k="$game" 'BEGIN {printf "%.1f", k / 1024}')
        hand=$(awk -v k="$hand" 'BEGIN {printf "%.1f", k / 1024}')
        unit="MiB"
    fi
    case $row in
        play) name="\"Играть\" (ms)" ;;
        flag) name="the flag, a day (ms)" ;;
        hwm) name="VmHWM, all open (MiB)" ;;
        *) name="\"${row%/*}\" ${row#*/} (ms)"; name=${name//_/ } ;;
    esac
    ratio=$(awk -v g="$game" -v h="$hand" 'BEGIN {printf "%.2fx", g / h}')
    # Padded by letters, not bytes: the names are Russian.
    printf '%s%*s %10s %12s %8s\n' "$name" $((28 - ${#name})) "" "$game" "$hand" "$ratio"
done
echo "$line"
