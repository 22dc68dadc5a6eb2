#!/usr/bin/env bash
# The browser edition's companion of tools/orca-transcript.sh: plays the same
# fixed path by keys in Chromium under Xvfb with the Orca screen reader
# running, and prints what Orca spoke after each step:
#
#     tools/orca-transcript-web.sh [SITE_FOLDER]
#
# SITE_FOLDER is the web edition the web preset built (build-web/web/site).
# ORCA_LOG=FILE keeps Orca's whole debug log there; ORCA_STEPS=N plays only
# the first N steps; ORCA_SEED=N plays the game whose dice roll as seed N.
#
# As on the desktop, speech goes to speech-dispatcher's dummy module and what
# Orca says is read from its debug log. Everything it starts runs in a folder
# of its own under a home of its own, and ends with it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
site=$(realpath "${1:-build-web/web/site}")
[ -f "$site/index.html" ] || { echo "no web edition in $site: build the web preset first"; exit 1; }
browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "missing chromium (tools/setup.sh installs it)"; exit 1; }
for tool in Xvfb openbox xdotool setxkbmap dbus-launch speech-dispatcher orca node; do
    command -v "$tool" >/dev/null || { echo "missing $tool (tools/setup.sh installs it)"; exit 1; }
done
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
    sleep 0.5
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

# The page on a port of its own, any free one.
node web/serve.mjs "$site" 0 >"$runtime/serve.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "http://" "$runtime/serve.out" && break; sleep 0.05; done
url=$(grep -o "http://[^ ]*" "$runtime/serve.out") || { echo "the page's server did not start"; cat "$runtime/serve.out"; exit 1; }

# No reset when its last client goes: setxkbmap is a client of its own, and
# a reset would drop the Russian layout the moment it set it.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -s "$runtime/display" ] && break; sleep 0.05; done
[ -s "$runtime/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$runtime/display")"
eval "$(dbus-launch --sh-syntax)"
# The Russian layout, as the desktop transcript has it: the name and the
# menus' Cyrillic access keys are pressed on their own keys.
setxkbmap -layout ru
openbox >/dev/null 2>&1 &
pids+=($!)

for _ in $(seq 120); do pgrep -u "$(id -u)" -x orca >/dev/null || break; sleep 1; done
pgrep -u "$(id -u)" -x orca >/dev/null && { echo "another Orca of this user is still running"; exit 1; }
log=$runtime/orca.log
"$python" tools/orca/line_buffered_orca.py "$log" >"$runtime/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 300); do grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || { echo "Orca did not start"; cat "$runtime/orca.out"; exit 1; }
sleep 1

# A browser of its own, as a player starts it, its accessibility on from the
# start; Chromium refuses root without --no-sandbox.
flags=(--user-data-dir="$runtime/chromium" --no-first-run --no-default-browser-check --disable-gpu
    --password-store=basic --disable-background-networking --disable-component-update --disable-sync
    --disable-default-apps --force-renderer-accessibility
    --window-position=0,0 --window-size=1280,1000)
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
# No offer to translate the Russian page, which Orca would read first.
mkdir -p "$runtime/chromium/Default"
echo '{"translate": {"enabled": false}}' >"$runtime/chromium/Default/Preferences"
"$browser" "${flags[@]}" "$url?seed=${ORCA_SEED:-7}" >"$runtime/browser.log" 2>&1 &
pids+=($!)
"$python" tools/orca/transcript_web.py "$log" ${ORCA_STEPS:+"$ORCA_STEPS"}
