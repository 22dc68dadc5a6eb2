#!/usr/bin/env bash
# Runs the window-system tests of the front end (minimise, maximise, full
# screen, for windows and boxes) where a real window system answers:
#   window_systems.sh x11 QT_TESTS          Xvfb with the openbox window manager
#   window_systems.sh wayland QT_TESTS DIR  Weston headless, Qt's Wayland plugin
#                                           looked for in the platform plugin DIR
#   window_systems.sh mutter QT_TESTS DIR   mutter as a Wayland compositor nested
#                                           in Xvfb; xdotool's keys and clicks on
#                                           Xvfb reach mutter, so that the tests
#                                           play it as a player does, with its
#                                           own minimise key (Super+H)
# A missing tool skips the run (exit 77), naming what to install.
set -euo pipefail

usage="usage: window_systems.sh x11|wayland|mutter PATH_TO_QT_TESTS [PLATFORM_PLUGIN_DIR]"
kind=${1:?$usage}
tests=${2:?$usage}
filter="WindowSystemTest.*"

skip() {
    echo "SKIPPED: $1"
    exit 77
}

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
# Stopped in the reverse order of their start: a compositor before its display.
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do [ -s "$runtime/display" ] && break; sleep 0.05; done
    [ -s "$runtime/display" ] || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -n 1 "$runtime/display")"
}

wait_for_socket() {
    for _ in $(seq 200); do [ -S "$1" ] && return 0; sleep 0.05; done
    return 1
}

case "$kind" in
x11)
    for tool in Xvfb openbox xprop; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: xvfb, openbox, x11-utils)"
    done
    start_xvfb 1280x1024x24
    export QT_QPA_PLATFORM=xcb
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
    wait_for_socket "$runtime/$socket" || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }
    export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
    unset DISPLAY
    ;;
mutter)
    plugins=${3:?the mutter run needs the platform plugin folder}
    for tool in Xvfb mutter dbus-daemon xdotool; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: xvfb, mutter, dbus-daemon, xdotool)"
    done
    compgen -G "$plugins/libqwayland*.so" >/dev/null || skip "Qt's Wayland plugin is not installed (Debian: qt6-wayland)"
    # mutter shows its one screen in an 800 x 600 window at the corner of the display.
    start_xvfb 1024x768x24
    # mutter will not run without a session bus; this one is the run's own.
    dbus-daemon --session --nofork --address="unix:path=$runtime/bus" >/dev/null 2>&1 &
    pids+=($!)
    wait_for_socket "$runtime/bus" || { echo "dbus-daemon did not start"; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"
    socket=varnaga-test-$$
    mutter --wayland --nested --no-x11 --wayland-display="$socket" >"$runtime/mutter.log" 2>&1 &
    pids+=($!)
    wait_for_socket "$runtime/$socket" || { echo "mutter did not start"; cat "$runtime/mutter.log"; exit 1; }
    # The game on mutter; xdotool, as the player, on the display mutter is nested in.
    export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland VARNAGA_MINIMISE_KEY=super+h
    filter="WindowSystemTest.*:CompositorMinimiseTest.*"
    ;;
*)
    echo "unknown window system: $kind"
    exit 2
    ;;
esac

"$tests" --gtest_filter="$filter" </dev/null
