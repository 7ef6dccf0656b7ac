# Sourced by the scripts that need an X server of their own.
# start_private_display [WIDTHxHEIGHT]: a work folder of the script's own in $work and Xvfb on a
# free display with a screen of that size (1280x800 unless given), exported as DISPLAY; on exit, an end to $saver_pid (when the script sets it), to the display and
# to the folder.
start_private_display() {
    work=$(mktemp -d)
    xvfb_pid=""
    saver_pid=""
    trap stop_private_display EXIT
    local display_file="$work/display" size=${1:-1280x800}
    # Xvfb picks a free display and writes its number once it accepts clients. What it says goes
    # to a file, shown when it does not start.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${size}x24" 3>"$display_file" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    if [ ! -s "$display_file" ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$display_file")"
}

stop_private_display() {
    local pid
    for pid in $saver_pid $xvfb_pid; do
        # Waited for, so that no ended process is left for the system to collect.
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
