#!/usr/bin/env bash
# Runs the real program as a player would: program_test.sh PROGRAM CASE
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state XDG_CONFIG_HOME=$home/config ALSOFT_DRIVERS=null
# Without an address SDL would fork to start a message bus, and the sanitizers' allocator can deadlock across a fork.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# After a resize the X11 graphics driver leaves dynamic thread storage that the leak checker's walk of the threads
# crashes on. The suites that run in-process check our own leaks; here the sanitizers still watch every access.
export ASAN_OPTIONS=detect_leaks=0
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
cd "$home"

fail() {
    echo "$1"
    cat log
    exit 1
}

# ends_with STATUS TEXT COMMAND...
ends_with() {
    local status=0
    timeout 60 "${@:3}" >log 2>&1 || status=$?
    [ "$status" = "$1" ] || fail "'${*:3}' ended with $status, not $1"
    grep -q -- "$2" log || fail "'${*:3}' did not say '$2'"
}

start_and_reach_menu() {
    : >log
    "$program" --size 360x640 >log 2>&1 &
    for _ in $(seq 600); do
        grep -q MenuScene log && return
        sleep 0.1
    done
    fail "The menu never came"
}

ends_cleanly() {
    wait $! || fail "The game ended with $?"
    ! grep -qE '^[0-9:]+ (error|critical) ' log || fail "An error was logged"
}

RefusesWhatItCannotDo() {
    ends_with 0 "bannerhold [0-9]" "$program" --version
    ends_with 0 "--assets" "$program" --help
    for option in --fast --size=540 --size=0x0 --size=540x960x2 --assets=/nowhere; do
        ends_with 2 Usage "$program" "$option"
    done
    ends_with 1 "$home" "$program" --assets "$home"
    ends_with 1 "needs a display" env -u DISPLAY XDG_RUNTIME_DIR="$home" "$program"
}

ReachesTheMenuAndEndsOnSignals() {
    for signal in INT TERM; do
        start_and_reach_menu
        xdotool search --sync --name '^Bannerhold$' windowsize 640 360
        sleep 0.5
        kill -s $signal $!
        ends_cleanly
    done
}

SecondCopyLeavesTheFirstAlone() {
    start_and_reach_menu
    mv log first.log
    ends_with 1 running "$program"
    mv first.log log
    kill $!
    ends_cleanly
}

# Its third argument is the build tree.
RunsFromAMovedInstallation() {
    cmake --install "$1" --prefix "$home/installed" >log
    mv installed moved
    desktop-file-validate moved/share/applications/*.desktop
    appstreamcli validate --no-net moved/share/metainfo/*.xml
    program=$home/moved/bin/bannerhold
    start_and_reach_menu
    kill $!
    ends_cleanly
}

"${@:2}"
