#!/usr/bin/env bash
# A long run of the saver (tvrsaver /s) on a virtual display of the script's own: every 10 s it
# samples the saver's resident memory and its CPU time, writes them to soak.csv and draws them to
# soak.png, and ends with the memory at start and end and the CPU per minute. The saver must live
# through the whole run.
# Usage: bench/soak.sh MINUTES [output folder, default the build folder]
# The saver comes from the build folder build, or $TVR_BUILD_DIR, built RelWithDebInfo.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes="${1:-}"
if ! [[ "$minutes" =~ ^[1-9][0-9]*$ ]]; then
    echo "Usage: bench/soak.sh MINUTES [output folder]" >&2
    exit 2
fi
build="${TVR_BUILD_DIR:-build}"
output="${2:-$build}"
interval=10

# Only the plot needs gnuplot; any installed flavour of it will do.
command -v gnuplot >/dev/null || scripts/install-deps.sh gnuplot-nox
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tvrsaver >/dev/null
build=$(cd "$build" && pwd)
mkdir -p "$output"
csv="$(cd "$output" && pwd)/soak.csv"
png="$(cd "$output" && pwd)/soak.png"

. scripts/virtual-display.sh
. bench/process_figures.sh
start_private_display
# The saver's instance mark and settings go to a home of the script's own.
export HOME="$work" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
# The saver reads config.xml and pics/ from its current folder: one of the script's own, so that
# files lying in the repository do not change the figures.
cd "$work"

# Sleeping to each sample's due time keeps the samples from drifting.
sleep_until_ms() {
    local left=$(($1 - $(now_ms)))
    [ "$left" -le 0 ] || sleep "$((left / 1000)).$(printf '%03d' $((left % 1000)))"
}

# The saver's figures now as a row of the CSV: seconds since start, resident KB, CPU seconds so
# far, CPU percent since the last row.
sample_row() {
    local now cpu
    now=$(now_ms)
    cpu=$(cpu_ms "$saver_pid")
    awk -v s=$(((now - start) / 1000)) -v rss="$(status_kb "$saver_pid" VmRSS)" -v cpu="$cpu" \
        -v share=$((cpu - last_cpu)) -v span=$((now - last_ms)) \
        'BEGIN { printf "%d,%d,%.2f,%.2f\n", s, rss, cpu / 1000, 100 * share / span }'
    last_ms=$now
    last_cpu=$cpu
}

echo "Soaking tvrsaver /s on $DISPLAY (1280x800) for $minutes min, a sample every $interval s."
"$build/host/tvrsaver" /s &
saver_pid=$!
start=$(now_ms)
last_ms=$start
last_cpu=0
echo "seconds,rss_kb,cpu_seconds,cpu_percent" >"$csv"
for sample in $(seq $((minutes * 60 / interval))); do
    sleep_until_ms $((start + sample * interval * 1000))
    if ! kill -0 "$saver_pid" 2>/dev/null; then
        wait "$saver_pid" && status=0 || status=$?
        saver_pid=""
        echo "The saver ended after $((($(now_ms) - start) / 1000)) s (exit status $status)." >&2
        exit 1
    fi
    sample_row >>"$csv"
done
kill -TERM "$saver_pid"
wait "$saver_pid" || true
saver_pid=""

gnuplot <<EOF
set terminal pngcairo size 1000,500 font "Liberation Sans,10"
set output "$png"
set datafile separator ","
set title "tvrsaver /s on Xvfb 1280x800: resident memory and CPU, $minutes min"
set xlabel "minutes"
set ylabel "resident memory (MiB)"
set y2label "CPU (% of one core, over each $interval s)"
set yrange [0:*]
set y2range [0:*]
set ytics nomirror
set y2tics
set grid
set key bottom right
plot "$csv" skip 1 using (\$1/60):(\$2/1024) with lines linewidth 2 title "resident memory", \
     "$csv" skip 1 using (\$1/60):4 axes x1y2 with lines title "CPU"
EOF

# CPU per minute from the first sample on, so that the start-up does not count.
awk -F, 'NR == 2 { t0 = $1; rss0 = $2; cpu0 = $3 }
    NR > 1 { t = $1; rss = $2; cpu = $3; if ($4 > peak) peak = $4 }
    END {
        printf "Resident memory: %.1f MiB at %d s, %.1f MiB at %d s\n", rss0 / 1024, t0, rss / 1024, t
        printf "CPU from %d s to %d s: %.2f s per minute (%.2f%% of one core), at most %.1f%%\n",
            t0, t, 60 * (cpu - cpu0) / (t - t0), 100 * (cpu - cpu0) / (t - t0), peak
    }' "$csv"
echo "Samples: $csv"
echo "Plot: $png"
