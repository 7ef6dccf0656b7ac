#!/usr/bin/env bash
# The saver's cost with one monitor and with two, beside its floor: on a virtual display of the
# script's own, 2560x800, made one 1280x800 monitor or two side by side with xrandr, tvrsaver /s
# (a card on every monitor) and floor_saver (the black screen and a moving window of a card's size
# on every monitor, one timer for all) run in turn. For each run of a program: its CPU time and the
# X server's over a stretch of running once every card is up, and its peak resident memory at the
# end of it. Figures are medians; the ratios are medians of the run-by-run ratios. The goal: with
# two monitors, the saver within 2.1 times its CPU with one.
# Usage: bench/monitor_figures.sh [build directory] [runs] [seconds of running]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(cd "${1:-build}" && pwd)
runs="${2:-3}"
seconds="${3:-60}"
map_timeout_ms=30000
cmake --build "$build" --target tvrsaver floor_saver >/dev/null

. scripts/virtual-display.sh
. bench/process_figures.sh
start_private_display 2560x800
export HOME="$work" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
cd "$work"

# The display's monitors: the left half always, and the right half with two.
xrandr --setmonitor '*LEFT' 1280/320x800/200+0+0 screen >/dev/null
monitors() {
    xrandr --delmonitor RIGHT >/dev/null 2>&1 || true
    if [ "$1" = 2 ]; then
        xrandr --setmonitor RIGHT 1280/320x800/200+1280+0 none >/dev/null
    fi
}

# How many windows are mapped besides the one named Screen: the display holds no window manager
# and one program at a time, so every mapped window is that program's.
cards_mapped() {
    xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | grep -cvxF "$1" || true
}

# Prints one run's figures: "<program CPU ms> <X server CPU ms> <their sum> <peak RSS KB>", once
# the program, run with its arguments, maps Cards windows besides its Screen.
measure() {
    local screen=$1 cards=$2
    shift 2
    local start pid
    start=$(now_ms)
    "$@" &
    pid=$!
    until [ "$(cards_mapped "$screen")" -ge "$cards" ]; do
        if ! kill -0 "$pid" 2>/dev/null || (($(now_ms) - start > map_timeout_ms)); then
            echo "$*: fewer than $cards cards mapped" >&2
            kill "$pid" 2>/dev/null || true
            return 1
        fi
        sleep 0.05
    done
    running_x11_figures "$pid" "$seconds"
}

row() { printf '%-24s %9s %9s %9s %10s\n' "$@"; }
medians() { column_medians "$work/$1"; }
ratios() { column_ratios "$work/$1" "$work/$2"; }

for run in $(seq "$runs"); do
    for count in 1 2; do
        echo "run $run of $runs, $count monitor(s)" >&2
        monitors "$count"
        measure ScrnFrm "$count" "$build/host/tvrsaver" /s >>"$work/saver$count"
        measure FloorScreen "$count" "$build/bench/floor_saver" >>"$work/floor$count"
    done
done

echo "Medians of $runs runs on $DISPLAY (1280x800 monitors); CPU over $seconds s once the cards are up:"
row "" "CPU prog" "CPU X" "CPU sum" "peak RSS"
row "" ms ms ms KB
row_of "tvrsaver /s, 1 monitor" medians saver1
row_of "floor_saver, 1 monitor" medians floor1
row_of "tvrsaver /s, 2 monitors" medians saver2
row_of "floor_saver, 2 monitors" medians floor2
row_of "saver/floor, 1 monitor" ratios saver1 floor1
row_of "saver/floor, 2 monitors" ratios saver2 floor2
row_of "saver 2/1 monitors" ratios saver2 saver1
row_of "floor 2/1 monitors" ratios floor2 floor1
row "saver 2/1 goal" 2.1 "" "" ""
