#!/usr/bin/env bash
# Whole-process figures of the saver on a Wayland desktop with an overlay layer beside its floor,
# wayland_floor (the outputs covered in black and one surface with a fixed picture moved as the
# saver moves its card), each run on a headless sway of the script's own, started afresh for it.
# For each run of a program: the CPU time of the program and of sway over a stretch of running
# once the program has settled, as shares of one core, and the program's peak resident memory at
# the end of it. The programs take turns run by run, so a drift of the machine's speed reaches both
# alike. Figures are medians; the ratios saver/floor are medians of the run-by-run ratios. The
# output has the given size in device pixels and scale (buffer pixels per surface pixel); the
# floor's picture takes as many pixels as the saver's card has there (see the README's "The card's
# size").
# Usage: bench/wayland_figures.sh [build directory] [seconds of running] [runs]
#        [screen WIDTHxHEIGHT] [scale]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(cd "${1:-build}" && pwd)
seconds="${2:-60}"
runs="${3:-1}"
screen="${4:-1280x800}"
scale="${5:-1}"
# From the program's start: its surfaces are up and its first card drawn well before.
settle=5
cmake --build "$build" --target tvrsaver wayland_floor >/dev/null

. bench/process_figures.sh
. bench/headless_sway.sh

make_sway_work
cd "$work/home"

# An ended child stays a zombie until waited for.
running() {
    local fields
    read -ra fields <"/proc/$1/stat"
    [ "${fields[2]}" != Z ]
}

# Fails unless the process is still running, showing what the programs said.
still_running() {
    running "$1" && return
    echo "$2 ended before its figures were taken." >&2
    cat "$work/sway.log" "$work/client.log" >&2
    return 1
}

# Prints one run's figures of the program the arguments run, on a sway of its own: "<program %>
# <sway %> <their sum> <program's peak RSS KB>", the shares in percent of one core.
measure() {
    local program_cpu sway_cpu start elapsed peak
    start_sway "$screen" "$scale"
    env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/client" \
        WAYLAND_DISPLAY="$socket" "$@" >"$work/client.log" 2>&1 &
    client_pid=$!
    sleep "$settle"
    still_running "$client_pid" "$1"
    program_cpu=$(cpu_ms "$client_pid")
    sway_cpu=$(cpu_ms "$sway_pid")
    start=$(now_ms)
    sleep "$seconds"
    still_running "$client_pid" "$1"
    still_running "$sway_pid" sway
    program_cpu=$(($(cpu_ms "$client_pid") - program_cpu))
    sway_cpu=$(($(cpu_ms "$sway_pid") - sway_cpu))
    elapsed=$(($(now_ms) - start))
    peak=$(status_kb "$client_pid" VmHWM)
    stop "$client_pid"
    client_pid=""
    stop "$sway_pid"
    sway_pid=""
    awk -v program="$program_cpu" -v sway="$sway_cpu" -v span="$elapsed" -v peak="$peak" \
        'BEGIN { printf "%.2f %.2f %.2f %d\n", 100 * program / span, 100 * sway / span,
                 100 * (program + sway) / span, peak }'
}

row() { printf '%-18s %10s %10s %10s %10s\n' "$@"; }
medians() { column_medians "$work/$1"; }
ratios() { column_ratios "$work/$1" "$work/$2"; }

for run in $(seq "$runs"); do
    echo "run $run of $runs" >&2
    measure "$build/host/tvrsaver" /s >>"$work/saver"
    echo "  tvrsaver /s   $(tail -n1 "$work/saver")" >&2
    measure "$build/bench/wayland_floor" >>"$work/floor"
    echo "  wayland_floor $(tail -n1 "$work/floor")" >&2
done

echo "Medians of $runs runs on headless sway ($screen at scale $scale, pixman); CPU over $seconds s after $settle s:"
row "" program sway sum "peak RSS"
row "" "% of core" "% of core" "% of core" KB
row_of "tvrsaver /s" medians saver
row_of "wayland_floor" medians floor
row_of "saver/floor" ratios saver floor
row "saver/floor goal" 1.2 "" 1.05 ""
echo "Goal: the saver's CPU within 1.2x of the floor's, and with sway's for it within 1.05x."
