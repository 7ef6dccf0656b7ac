#!/usr/bin/env bash
# Whole-process figures of the saver beside a minimal Qt program that covers the screen with one
# black window, on a virtual display of the script's own: the time from start until the window
# is mapped, and the CPU time used over 10 seconds of running after that.
# Usage: bench/saver_figures.sh [build directory] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
runs="${2:-5}"
seconds=10
cmake --build "$build" --target tvrsaver minimal_fullscreen >/dev/null

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

. scripts/virtual-display.sh
start_virtual_display "$work"
# The saver's instance mark and settings go to a home of the script's own.
export HOME="$work" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# User plus system time of a running process, in milliseconds.
cpu_ms() {
    local fields
    read -ra fields <"/proc/$1/stat"
    # Fields 14 and 15 (utime, stime) in clock ticks; the command name holds no blank here.
    echo $(((fields[13] + fields[14]) * 1000 / $(getconf CLK_TCK)))
}

# Prints "<ms until mapped> <CPU ms over the run>" for one start of a program.
measure() {
    local title=$1
    shift
    local start pid mapped cpu_at_map
    start=$(now_ms)
    "$@" &
    pid=$!
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
        sleep 0.005
    done
    mapped=$(now_ms)
    cpu_at_map=$(cpu_ms "$pid")
    sleep "$seconds"
    echo "$((mapped - start)) $(($(cpu_ms "$pid") - cpu_at_map)) $(cpu_ms "$pid")"
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

report() {
    local name=$1
    shift
    : >"$work/figures"
    for _ in $(seq "$runs"); do
        measure "$@" >>"$work/figures"
    done
    printf '%-20s %8s ms %8s ms %8s ms\n' "$name" \
        "$(cut -d' ' -f1 "$work/figures" | median)" \
        "$(cut -d' ' -f2 "$work/figures" | median)" \
        "$(cut -d' ' -f3 "$work/figures" | median)"
}

echo "Median of $runs runs on $DISPLAY (1280x800):"
printf '%-20s %11s %11s %11s\n' "" "to mapped" "CPU ${seconds} s" "CPU total"
report "tvrsaver /s" ScrnFrm "$build/host/tvrsaver" /s
report "minimal_fullscreen" MinimalFullscreen "$build/bench/minimal_fullscreen"
