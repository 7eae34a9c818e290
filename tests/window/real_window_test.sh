#!/usr/bin/env bash
# The real back end in a real X window (run under xvfb-run): the window's title
# and scaled size, the single instance, F12 screenshots, and SIGTERM taking the
# close path with the exit hook.
# Usage: real_window_test.sh GAME DATA_DIR
set -u
game=$1
data=$2
work=$(mktemp -d /tmp/beadranks-window-XXXXXX)
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save" --data-dir "$data" --scale 2 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^BeadRanks$' | head -n 1)
[ -n "$wid" ] || fail "no window titled BeadRanks"
geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "480x640" ] || fail "window is $geometry, expected 480x640 at scale 2"

# A second start leaves at once with exit code 0 and writes nothing.
timeout 10 "$game" --save-dir "$work/save" --data-dir "$data" >/dev/null 2>&1
[ $? -eq 0 ] || fail "the second instance did not end with 0"

# F12 writes the shown picture into the save folder.
xdotool windowfocus --sync "$wid" 2>/dev/null
sleep 0.5
xdotool key F12
for _ in $(seq 50); do ls "$work"/save/screenshot-*.png >/dev/null 2>&1 && break; sleep 0.1; done
shot=$(ls "$work"/save/screenshot-*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || fail "F12 wrote no screenshot"
size=$(identify -format '%wx%h' "$shot")
[ "$size" = "240x320" ] || fail "screenshot is $size"

kill -TERM "$pid"
wait "$pid"
code=$?
[ $code -eq 0 ] || fail "SIGTERM ended the game with $code"
grep -q '<Plays>2</Plays>' "$work/save/config.xml" || fail "the exit hook did not write the settings"
[ ! -e "$work/save/beadranks.sock" ] || fail "the instance socket was left behind"
echo "1 passed, 0 failed"
