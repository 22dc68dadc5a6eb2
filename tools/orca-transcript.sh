#!/usr/bin/env bash
# Plays a fixed path of the game by keys under Xvfb with the Orca screen
# reader running, and prints what Orca spoke after each step:
#
#     tools/orca-transcript.sh [PATH_TO_VARNAGA]
#
# ORCA_LOG=FILE keeps Orca's whole debug log there; ORCA_STEPS=N plays only
# the first N steps.
#
# Speech goes to speech-dispatcher's dummy module (espeak-ng may hang it on
# a second start); what Orca says is read from its debug log. Everything it
# starts runs in a folder of its own under a home of its own, and ends with it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
game=$(realpath "${1:-build/qt/varnaga}")
[ -x "$game" ] || { echo "no game at $game: build it first"; exit 1; }
for tool in Xvfb openbox xdotool setxkbmap dbus-launch speech-dispatcher orca; do
    command -v "$tool" >/dev/null || { echo "missing $tool (tools/setup.sh installs it)"; exit 1; }
done
# Debian's own python3: pyatspi is installed for it alone.
python=/usr/bin/python3

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
cleanup() {
    [ -n "${ORCA_LOG:-}" ] && cp "$runtime/orca.log" "$ORCA_LOG" 2>/dev/null
    local pidfile=$runtime/run/speech-dispatcher/pid/speech-dispatcher.pid
    [ -s "$pidfile" ] && pids+=("$(cat "$pidfile")")
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && pids+=("$DBUS_SESSION_BUS_PID")
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    sleep 0.3
    rm -rf "$runtime"
}
trap cleanup EXIT

export HOME=$runtime/home XDG_RUNTIME_DIR=$runtime/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -s "$runtime/display" ] && break; sleep 0.05; done
[ -s "$runtime/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$runtime/display")"
eval "$(dbus-launch --sh-syntax)"
# The Russian layout: xdotool types the name and the menus' Cyrillic access
# keys without remapping a spare key for each letter.
setxkbmap -layout ru
openbox >/dev/null 2>&1 &
pids+=($!)

# Orca runs once per user: wait for another session's Orca to finish.
for _ in $(seq 120); do pgrep -u "$(id -u)" -x orca >/dev/null || break; sleep 1; done
pgrep -u "$(id -u)" -x orca >/dev/null && { echo "another Orca of this user is still running"; exit 1; }
log=$runtime/orca.log
"$python" tools/orca/line_buffered_orca.py "$log" >"$runtime/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 300); do grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || { echo "Orca did not start"; cat "$runtime/orca.out"; exit 1; }
sleep 1

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" </dev/null >"$runtime/game.log" 2>&1 &
pids+=($!)
"$python" tools/orca/transcript.py "$log" ${ORCA_STEPS:+"$ORCA_STEPS"}
