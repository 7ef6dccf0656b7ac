# Sourced by the scripts that need an X server of their own.
# start_virtual_display FOLDER: starts Xvfb on a free display, exports DISPLAY and sets xvfb_pid;
# the caller kills xvfb_pid when done. FOLDER receives the display number file.
start_virtual_display() {
    local display_file="$1/display"
    # Xvfb picks a free display and writes its number once it accepts clients.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x800x24 3>"$display_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(cat "$display_file")"
}

# start_private_display: a work folder of the script's own in $work, a virtual display as above
# with its number file in it, and, on exit, an end to $saver_pid (when the script sets it), to the
# display and to the folder.
start_private_display() {
    work=$(mktemp -d)
    xvfb_pid=""
    saver_pid=""
    trap stop_private_display EXIT
    start_virtual_display "$work"
}

stop_private_display() {
    [ -n "$saver_pid" ] && kill "$saver_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
