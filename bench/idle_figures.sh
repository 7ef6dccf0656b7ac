#!/usr/bin/env bash
# What tvrsaver -idle costs while it waits, beside the saver it starts, on a virtual display of the
# script's own (1280x800): the watcher waits with an idle time of 300 s for SECONDS (600 unless
# given) while the pointer moves every minute, as a user at work moves it, so that each of its
# waits ends in input and begins anew; then the saver runs for 30 s. Printed: the watcher's CPU
# time over the wait (from its first second on) and its resident memory at the end and at its
# peak, beside the saver's resident memory after its 30 s; for each, the part of its own
# (anonymous: heap and stacks), the rest being pages of the program file and the libraries, which
# every process of them shares.
# Usage: bench/idle_figures.sh [build directory] [seconds of waiting]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(cd "${1:-build}" && pwd)
seconds="${2:-600}"
cmake --build "$build" --target tvrsaver >/dev/null

. scripts/virtual-display.sh
. bench/process_figures.sh
start_private_display 1280x800
export HOME="$work" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
cd "$work"

"$build/host/tvrsaver" -idle 300 &
saver_pid=$!
sleep 1
start_cpu=$(cpu_ms "$saver_pid")
for _ in $(seq $((seconds / 60))); do
    sleep 60
    xdotool mousemove_relative -- 5 5
done
sleep $((seconds % 60))
watcher_cpu=$(($(cpu_ms "$saver_pid") - start_cpu))
watcher_rss=$(status_kb "$saver_pid" VmRSS)
watcher_peak=$(status_kb "$saver_pid" VmHWM)
watcher_own=$(status_kb "$saver_pid" RssAnon)
kill "$saver_pid"
wait "$saver_pid" || true

"$build/host/tvrsaver" /s &
saver_pid=$!
sleep 30
saver_rss=$(status_kb "$saver_pid" VmRSS)
saver_own=$(status_kb "$saver_pid" RssAnon)

echo "tvrsaver -idle 300 over ${seconds} s of waiting: ${watcher_cpu} ms CPU," \
    "$((watcher_rss / 1024)) MiB resident ($((watcher_peak / 1024)) MiB at its peak)," \
    "$((watcher_own / 1024)) MiB of its own"
echo "tvrsaver /s after 30 s: $((saver_rss / 1024)) MiB resident, $((saver_own / 1024)) MiB of its own"
