# Sourced by the bench scripts that watch a running program: its figures read from /proc.

# User plus system time of a running process, in milliseconds.
cpu_ms() {
    local fields
    read -ra fields <"/proc/$1/stat"
    # Fields 14 and 15 (utime, stime) in clock ticks; the command names hold no blank here.
    echo $(((fields[13] + fields[14]) * 1000 / $(getconf CLK_TCK)))
}

# A memory figure of a running process in KB: status_kb PID VmRSS (resident now) or VmHWM (peak).
status_kb() { awk -v field="$2:" '$1 == field { print $2 }' "/proc/$1/status"; }
