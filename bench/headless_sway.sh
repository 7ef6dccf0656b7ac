# Sourced by the bench scripts that run programs on a headless sway of their own, with a work
# folder of theirs in $work (make_sway_work).
client_pid=""
sway_pid=""

# The work folder in work, removed at the end: sway's runtime folders go inside, and the programs'
# runtime folder (client) and their home and current folder (home), so that files lying in the
# repository or the user's settings do not change the figures.
make_sway_work() {
    work=$(mktemp -d)
    trap finish_sway EXIT
    trap 'exit 1' INT TERM
    # sway runs as nobody when the script runs as root: it must reach its folder inside.
    chmod 711 "$work"
    mkdir -m 700 "$work/client" "$work/home"
}

# Ended and waited for, so that no ended process is left for the system to collect.
stop() { [ -z "$1" ] || { kill -TERM "$1" 2>/dev/null && wait "$1" 2>/dev/null; } || true; }

# An end to the program in client_pid, to sway and to the work folder.
finish_sway() {
    stop "$client_pid"
    stop "$sway_pid"
    rm -rf "$work"
}

# start_sway WIDTHxHEIGHT [SCALE]: a fresh headless sway with a runtime folder of its own inside
# $work and one output of that size and scale (1 unless given), in sway_pid; its socket in socket.
# What it says goes to sway.log.
start_sway() {
    local folder as_nobody=()
    folder=$(mktemp -d -p "$work" sway.XXXXXX)
    printf 'xwayland disable\noutput HEADLESS-1 resolution %s scale %s\n' "$1" "${2:-1}" \
        >"$folder/config"
    # sway refuses to run as root.
    if [ "$(id -u)" = 0 ]; then
        chown 65534:65534 "$folder"
        as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    env -i PATH="$PATH" XDG_RUNTIME_DIR="$folder" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as_nobody[@]}" sway -c "$folder/config" \
        2>"$work/sway.log" &
    sway_pid=$!
    # The first socket sway makes in an empty runtime folder.
    socket="$folder/wayland-1"
    for _ in $(seq 100); do
        [ -S "$socket" ] && return
        sleep 0.1
    done
    echo "sway did not start:" >&2
    cat "$work/sway.log" >&2
    return 1
}
