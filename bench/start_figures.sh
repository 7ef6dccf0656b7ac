#!/usr/bin/env bash
# How soon the saver covers the screen in black and shows its first card, beside the least a
# program does for the same, timed by the display server's own events.
# On X11, a virtual display of the script's own: x11_start_events watches the root window and
# gives the milliseconds from a program's start until its full-screen window is mapped and until
# its first other window (the card) is; tvrsaver /s beside minimal_fullscreen (the bare Qt black
# window) and floor_saver (the black screen and a card window with a fixed picture).
# On Wayland, a headless sway of the script's own for each run: the milliseconds from a program's
# start until it commits the first buffer to a surface, the black of an output's cover, and until
# the first frame callback asked for after it comes, read from the time stamps of
# WAYLAND_DEBUG=client; tvrsaver /s beside wayland_floor, whose covers are those of a bare
# libwayland-client program on the overlay layer.
# The programs take turns run by run, so a drift of the machine's speed reaches all of them alike.
# Figures are medians; the ratios are medians of the run-by-run ratios.
# Usage: bench/start_figures.sh [build directory] [runs] [x11|wayland|both]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(cd "${1:-build}" && pwd)
runs="${2:-15}"
where="${3:-both}"
screen=1280x800
# How long a program may take to show its windows before the script gives up on it.
bound_s=30
cmake --build "$build" --target tvrsaver minimal_fullscreen floor_saver x11_start_events \
    wayland_floor >/dev/null

. bench/process_figures.sh
. bench/headless_sway.sh

row() { printf '%-22s %10s %10s\n' "$@"; }
medians() { column_medians "$work/$1"; }
ratios() { column_ratios "$work/$1" "$work/$2"; }

x11_figures() {
    . scripts/virtual-display.sh
    start_private_display "$screen"
    # The saver's instance mark and settings go to a home of the script's own, and its current
    # folder is the script's own, so that files lying in the repository do not change the figures.
    export HOME="$work" XDG_RUNTIME_DIR="$work"
    chmod 700 "$work"
    (
        cd "$work"
        for run in $(seq "$runs"); do
            echo "X11 run $run of $runs" >&2
            "$build/bench/x11_start_events" "$bound_s" "$build/host/tvrsaver" /s >>"$work/saver"
            "$build/bench/x11_start_events" "$bound_s" --screen-only \
                "$build/bench/minimal_fullscreen" >>"$work/minimal"
            "$build/bench/x11_start_events" "$bound_s" "$build/bench/floor_saver" >>"$work/floor"
        done
    )
    echo "Medians of $runs runs on Xvfb ($screen), from the program's start:"
    row "" "black" "card"
    row "" ms ms
    row_of "tvrsaver /s" medians saver
    row_of "minimal_fullscreen" medians minimal
    row_of "floor_saver" medians floor
    row_of "saver/minimal" ratios saver minimal
    row "saver/minimal goal" 1.2 ""
    row_of "saver/floor" ratios saver floor
    row "saver/floor goal" "" 1.3
    stop_private_display
    trap - EXIT
}

# From a WAYLAND_DEBUG log, the milliseconds from Start (the wall clock's microseconds) until the
# first buffer attached to a surface was committed with it (the black of an output's cover) and
# until the compositor first said a frame was shown, on a frame callback asked for after that
# commit: "<ms to black> <ms to first frame>". Its time stamps are the wall clock's microseconds
# as 32 bits, printed as milliseconds.
wayland_times() {
    awk -v start="$1" '
        function since(field) {
            stamp = int(substr(field, 2, length(field) - 2) * 1000 + 0.5)
            return ((stamp - start % 4294967296 + 4294967296) % 4294967296) / 1000
        }
        /-> wl_surface@[0-9]+\.attach\(wl_buffer@/ {
            split($2, request, "."); attached[request[1]] = 1 }
        /-> wl_surface@[0-9]+\.commit\(\)/ && black == "" {
            split($2, request, ".")
            if (request[1] in attached) black = since($1)
        }
        /-> wl_surface@[0-9]+\.frame\(/ && black != "" {
            match($0, /wl_callback@[0-9]+/); frames[substr($0, RSTART, RLENGTH)] = 1 }
        /wl_callback@[0-9]+\.done\(/ && !/->/ {
            split($2, event, ".")
            if (event[1] in frames) { printf "%.1f %.1f\n", black, since($1); exit }
        }' "$2"
}

# One run of the program the arguments run, on a sway of its own: "<ms to black> <ms to first
# frame>".
wayland_run() {
    local log="$work/client.log"
    start_sway "$screen"
    # The start is taken by the shell that then becomes the program.
    env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/client" \
        WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client \
        bash -c 'echo "${EPOCHREALTIME/./}" >"$0"; exec "$@"' "$work/start" "$@" \
        >"$log" 2>&1 &
    client_pid=$!
    for _ in $(seq $((bound_s * 10))); do
        [ -n "$(wayland_times "$(cat "$work/start" 2>/dev/null)" "$log")" ] && break
        sleep 0.1
    done
    stop "$client_pid"
    client_pid=""
    stop "$sway_pid"
    sway_pid=""
    wayland_times "$(cat "$work/start")" "$log" | grep . || {
        echo "$1 showed no frame:" >&2
        tail "$log" >&2
        return 1
    }
}

wayland_figures() {
    make_sway_work
    (
        cd "$work/home"
        for run in $(seq "$runs"); do
            echo "Wayland run $run of $runs" >&2
            wayland_run "$build/host/tvrsaver" /s >>"$work/saver"
            wayland_run "$build/bench/wayland_floor" >>"$work/floor"
        done
    )
    echo "Medians of $runs runs on headless sway ($screen, pixman), from the program's start:"
    row "" "black" "1st frame"
    row "" ms ms
    row_of "tvrsaver /s" medians saver
    row_of "wayland_floor" medians floor
    row_of "saver/floor" ratios saver floor
    row "saver/floor goal" 1.3 ""
    finish_sway
    trap - EXIT
}

case "$where" in
x11) x11_figures ;;
wayland) wayland_figures ;;
*)
    x11_figures
    wayland_figures
    ;;
esac
