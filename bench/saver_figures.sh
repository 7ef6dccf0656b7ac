#!/usr/bin/env bash
# Whole-process figures of the saver beside two yardsticks, on a virtual display of the script's
# own: floor_saver (the black screen and one window with a fixed picture moved as the saver moves
# its card) and minimal_fullscreen (the black screen alone). For each run of a program: the time
# from start until its full-screen window is mapped and until its card is mapped (the first other
# window), the CPU time of the program and of the X server over a stretch of running once the card
# is up, and the program's peak resident memory at the end of it. The programs take turns run by
# run, so a drift of the machine's speed reaches all of them alike. Figures are medians; the
# ratios saver/floor are medians of the run-by-run ratios. On a larger screen the saver draws its
# card larger (see the README's "The card's size"): the floor's card then takes the same scale.
# Usage: bench/saver_figures.sh [build directory] [runs] [seconds of running] [screen WIDTHxHEIGHT]
#        [the floor card's scale]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(cd "${1:-build}" && pwd)
runs="${2:-5}"
seconds="${3:-60}"
screen="${4:-1280x800}"
floor_scale="${5:-1}"
# How long a program may take to show its windows before the script gives up on it.
map_timeout_ms=30000
cmake --build "$build" --target tvrsaver floor_saver minimal_fullscreen >/dev/null

. scripts/virtual-display.sh
. bench/process_figures.sh
start_private_display "$screen"
# The saver's instance mark and settings go to a home of the script's own.
export HOME="$work" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
# The saver reads config.xml and pics/ from its current folder: one of the script's own, so that
# files lying in the repository do not change the figures.
cd "$work"

# The names of the mapped windows, one a line. The display holds no window manager and one
# program at a time, so every mapped window is that program's.
mapped_names() { xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true; }

# Waits for the program's windows: prints "<ms to screen> <ms to card>" counted from Start, the
# card being any mapped window not named Screen; with Card "none" the program has no card and the
# screen stands for it.
wait_for_windows() {
    local pid=$1 start=$2 screen=$3 card=$4
    local to_screen="" to_card="" names
    while [ -z "$to_screen" ] || [ -z "$to_card" ]; do
        if ! kill -0 "$pid" 2>/dev/null || (($(now_ms) - start > map_timeout_ms)); then
            echo "$screen: no windows mapped (screen ${to_screen:-no}, card ${to_card:-no})" >&2
            return 1
        fi
        names=$(mapped_names)
        if [ -z "$to_screen" ] && grep -qxF "$screen" <<<"$names"; then
            to_screen=$(($(now_ms) - start))
            [ "$card" = none ] && to_card=$to_screen
        fi
        if [ -z "$to_card" ] && grep -vxF "$screen" <<<"$names" | grep -q .; then
            to_card=$(($(now_ms) - start))
        fi
        sleep 0.01
    done
    echo "$to_screen $to_card"
}

# Prints one run's figures: "<ms to screen> <ms to card> <program CPU ms> <X server CPU ms>
# <their sum> <peak RSS KB>".
measure() {
    local screen=$1 card=$2
    shift 2
    local start pid mapped
    start=$(now_ms)
    "$@" &
    pid=$!
    mapped=$(wait_for_windows "$pid" "$start" "$screen" "$card") || {
        kill "$pid" 2>/dev/null
        return 1
    }
    printf '%s ' "$mapped"
    running_x11_figures "$pid" "$seconds"
}

row() { printf '%-20s %9s %9s %9s %9s %9s %10s\n' "$@"; }
# The medians of a program's figures and the ratios of two programs', column by column.
medians() { column_medians "$work/$1"; }
ratios() { column_ratios "$work/$1" "$work/$2"; }

for run in $(seq "$runs"); do
    echo "run $run of $runs" >&2
    measure ScrnFrm any "$build/host/tvrsaver" /s >>"$work/saver"
    measure FloorScreen any "$build/bench/floor_saver" "$floor_scale" >>"$work/floor"
    measure MinimalFullscreen none "$build/bench/minimal_fullscreen" >>"$work/minimal"
done

echo "Medians of $runs runs on $DISPLAY ($screen, floor card at $floor_scale); CPU over $seconds s once the card is up:"
row "" "to screen" "to card" "CPU prog" "CPU X" "CPU sum" "peak RSS"
row "" ms ms ms ms ms KB
row_of "tvrsaver /s" medians saver
row_of "floor_saver" medians floor
row_of "minimal_fullscreen" medians minimal
row_of "saver/floor" ratios saver floor
row "saver/floor goal" "" 1.3 "" "" 1.0 1.3
# The black screen is measured against the bare black window.
mapfile -t screen_ratio < <(ratios saver minimal)
row "saver/minimal" "${screen_ratio[0]}" "" "" "" "" ""
row "saver/minimal goal" 1.2 "" "" "" "" ""
