#!/usr/bin/env bash
# Runs the window-system tests of the front end (minimise, maximise, full
# screen, for windows and boxes) where a real window system answers:
#   window_systems.sh x11 QT_TESTS          Xvfb with the openbox window manager
#   window_systems.sh wayland QT_TESTS DIR  Weston headless, Qt's Wayland plugin
#                                           looked for in the platform plugin DIR
# A missing tool skips the run (exit 77), naming what to install.
set -euo pipefail

kind=${1:?usage: window_systems.sh x11|wayland PATH_TO_QT_TESTS [PLATFORM_PLUGIN_DIR]}
tests=${2:?usage: window_systems.sh x11|wayland PATH_TO_QT_TESTS [PLATFORM_PLUGIN_DIR]}
filter="WindowSystemTest.*"

skip() {
    echo "SKIPPED: $1"
    exit 77
}

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime

case "$kind" in
x11)
    for tool in Xvfb openbox xprop; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: xvfb, openbox, x11-utils)"
    done
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do [ -s "$runtime/display" ] && break; sleep 0.05; done
    [ -s "$runtime/display" ] || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -n 1 "$runtime/display")" QT_QPA_PLATFORM=xcb
    openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
    pids+=($!)
    # The window manager owns the screen once it has set its check window.
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
    ;;
wayland)
    plugins=${3:?the wayland run needs the platform plugin folder}
    command -v weston >/dev/null || skip "weston is not installed (Debian: weston)"
    compgen -G "$plugins/libqwayland*.so" >/dev/null || skip "Qt's Wayland plugin is not installed (Debian: qt6-wayland)"
    socket=varnaga-test-$$
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do [ -S "$runtime/$socket" ] && break; sleep 0.05; done
    [ -S "$runtime/$socket" ] || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }
    export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
    unset DISPLAY
    ;;
*)
    echo "unknown window system: $kind"
    exit 2
    ;;
esac

"$tests" --gtest_filter="$filter" </dev/null
