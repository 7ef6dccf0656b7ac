# Sourced by the bench scripts that watch a running program: its figures read from /proc, and the
# medians of the figures of several runs.

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# User plus system time of a running process, in milliseconds.
cpu_ms() {
    local fields
    read -ra fields <"/proc/$1/stat"
    # Fields 14 and 15 (utime, stime) in clock ticks; the command names hold no blank here.
    echo $(((fields[13] + fields[14]) * 1000 / $(getconf CLK_TCK)))
}

# A memory figure of a running process in KB: status_kb PID VmRSS (resident now) or VmHWM (peak).
status_kb() { awk -v field="$2:" '$1 == field { print $2 }' "/proc/$1/status"; }

# The running figures of the program PID beside the X server's (in xvfb_pid) over Seconds, then the
# program ended: "<program CPU ms> <X server CPU ms> <their sum> <program's peak RSS KB>".
running_x11_figures() {
    local pid=$1 seconds=$2 program_cpu server_cpu
    program_cpu=$(cpu_ms "$pid")
    server_cpu=$(cpu_ms "$xvfb_pid")
    sleep "$seconds"
    program_cpu=$(($(cpu_ms "$pid") - program_cpu))
    server_cpu=$(($(cpu_ms "$xvfb_pid") - server_cpu))
    echo "$program_cpu $server_cpu $((program_cpu + server_cpu)) $(status_kb "$pid" VmHWM)"
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The files below hold a run a line, its figures separated by blanks.

# The medians of File's figures, column by column, one a line.
column_medians() {
    local column
    for column in $(seq "$(head -n1 "$1" | wc -w)"); do
        cut -d' ' -f"$column" "$1" | median
    done
}

# The medians of the run-by-run ratios Numerator/Denominator of two such files, column by column.
column_ratios() {
    local column
    for column in $(seq "$(head -n1 "$1" | wc -w)"); do
        paste -d' ' <(cut -d' ' -f"$column" "$1") <(cut -d' ' -f"$column" "$2") |
            awk '{ printf "%.2f\n", ($2 > 0 ? $1 / $2 : 0) }' | median
    done
}

# A row of Name and the lines that the rest of the arguments, run as a command, print, laid out by
# the sourcing script's function row.
row_of() {
    local name=$1 values
    shift
    mapfile -t values < <("$@")
    row "$name" "${values[@]}"
}
