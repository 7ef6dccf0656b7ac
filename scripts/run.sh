#!/usr/bin/env bash
# Builds the saver and runs it: on $DISPLAY when there is one; otherwise for a few seconds on a
# virtual display, saving a screenshot of it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build="${TVR_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target tvrsaver screenshot

if [ -n "${DISPLAY:-}" ]; then
    exec "$build/host/tvrsaver" /s
fi

screenshot_file="$(cd "$build" && pwd)/tvrsaver-screenshot.png"
display_file=$(mktemp)
xvfb_pid=""
saver_pid=""
cleanup() {
    [ -n "$saver_pid" ] && kill "$saver_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x800x24 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$display_file")"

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
