#!/usr/bin/env bash
# Builds the saver and runs it: on the Wayland desktop or the X display it is started from;
# otherwise for a few seconds on a virtual X display, saving a screenshot of it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build="${TVR_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target tvrsaver screenshot

# On a Wayland desktop the saver draws there itself, on X11 on the X server.
if [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${DISPLAY:-}" ]; then
    exec "$build/host/tvrsaver" /s
fi

screenshot_file="$(cd "$build" && pwd)/tvrsaver-screenshot.png"
. scripts/virtual-display.sh
start_private_display

echo "No display: running the saver on the virtual display $DISPLAY for 5 seconds."
"$build/host/tvrsaver" /s &
saver_pid=$!
sleep 5
"$build/tests/e2e/screenshot" "$screenshot_file"
# The saver ends on a termination signal the way it ends on input.
kill -TERM "$saver_pid"
wait "$saver_pid" || true
saver_pid=""
echo "Screenshot saved to $screenshot_file"
