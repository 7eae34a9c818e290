#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real back end in a real X window (run under tests/window/with_xvfb.sh):
# the window's title and scaled size, no GPU stack loaded, no start without a
# display, the single instance, F12 screenshots, the window showing the game's
# own picture (scaled, and letterboxed on the whole screen, in a resized window,
# whole in a window made smaller than the picture), F11 switching to the whole
# screen and back to the window's size, the Display option kept across runs,
# and SIGTERM taking the close path with the exit hook.
# Usage: real_window_test.sh GAME DATA_DIR
set -u
game=$1
data=$2
work=$(mktemp -d /tmp/beadranks-window-XXXXXX)
trap 'kill $pid 2>/dev/null; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/window_lib.sh"  # wait_exit: the bounded wait for the game to end
screen=$(xdotool getdisplaygeometry | tr ' ' x)

# Without a display the game says so and ends: it never runs unseen on one of
# SDL's invisible video drivers.
out=$(DISPLAY=:65000 "$game" --save-dir "$work/nodisplay" --data-dir "$data" --mute 2>&1)
status=$?
[ "$status" -ne 0 ] || fail "the game started without a display"
echo "$out" | grep -q "no display" || fail "no word of the missing display: $out"

# Waits up to 10 s for the window to reach a size.
wait_geometry() {
    local want=$1 now=""
    for _ in $(seq 100); do
        now=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
        [ "$now" = "$want" ] && return 0
        sleep 0.1
    done
    echo "$now"
    return 1
}

# F12 into NAME.png in the work folder (the game names its screenshots by the second).
screenshot() {
    rm -f "$work"/save/screenshot-*.png
    xdotool key F12
    for _ in $(seq 50); do ls "$work"/save/screenshot-*.png >/dev/null 2>&1 && break; sleep 0.1; done
    local shot
    shot=$(ls "$work"/save/screenshot-*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] || fail "F12 wrote no screenshot"
    sleep 0.2  # written whole
    mv "$shot" "$work/$1.png"
}

# The window shows the game's picture at SCALE from OFFSET (XxY): the pixels
# that stay the same in two F12 screenshots, one before and one after the
# window is captured, must be the window's pixels within a small tolerance.
# (The backdrop scrolls: a pixel counts as still only with its neighbours, so
# that one which merely matches by chance is left out.) The note each F12
# shows for a while over the bottom of the picture (from y 252) is in the
# window but not in the screenshots: the rows from 248 down are left out.
compare_window() {
    local scale=$1 offset=$2 name=$3 visible=${4:-240x320}  # VISIBLE: the part of the picture the window shows
    screenshot before
    import -window "$wid" "$work/window.png" || fail "$name: cannot capture the window"
    screenshot after
    local vw=${visible%x*} vh=${visible#*x}
    [ "$vh" -le 248 ] || { vh=248; visible=${vw}x${vh}; }
    convert "$work/window.png" -crop "$((vw * scale))x$((vh * scale))+${offset%x*}+${offset#*x}" +repage \
        -sample "${vw}x${vh}!" "$work/picture.png"
    for shot in before after; do convert "$work/$shot.png" -crop "${visible}+0+0" +repage "$work/$shot.png"; done
    convert "$work/before.png" "$work/after.png" -compose difference -composite -colorspace gray -threshold 0 \
        -negate -morphology Erode Square:1 "$work/still.png"
    local still differ
    still=$(convert "$work/still.png" -format '%[fx:round(mean*w*h)]' info:)
    [ "$still" -gt 4000 ] || fail "$name: only $still pixels stayed still between the screenshots"
    differ=$(convert "$work/before.png" "$work/picture.png" -compose difference -composite -colorspace gray \
        -threshold 4% "$work/still.png" -compose multiply -composite -format '%[fx:round(mean*w*h)]' info:)
    [ "$differ" -le $((still / 500)) ] || fail "$name: $differ of $still still pixels differ from the window"
}

SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save" --data-dir "$data" --scale 2 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^BeadRanks$' | head -n 1)
[ -n "$wid" ] || fail "no window titled BeadRanks"
geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "480x640" ] || fail "window is $geometry, expected 480x640 at scale 2"

# The picture goes into the window's own surface: no GL, no LLVM, no DRI driver.
gpu=$(grep -E 'libGL|libEGL|libLLVM|_dri\.so|/dri/' /proc/$pid/maps | awk '{print $6}' | sort -u)
[ -z "$gpu" ] || fail "a GPU stack is loaded: $gpu"

# A second start leaves at once with exit code 0 and writes nothing.
timeout 30 "$game" --save-dir "$work/save" --data-dir "$data" >"$work/second.txt" 2>&1
code=$?
[ $code -eq 0 ] || fail "the second instance ended with $code: $(cat "$work/second.txt")"
[ "$(cat "$work/second.txt")" = "beadranks: already running for $work/save/; its window was asked to come to the front" ] ||
    fail "the second instance said: $(cat "$work/second.txt")"

# F12 writes the shown picture into the save folder; the window shows it at scale 2.
xdotool windowfocus --sync "$wid" 2>/dev/null
sleep 0.5
screenshot first
size=$(identify -format '%wx%h' "$work/first.png")
[ "$size" = "240x320" ] || fail "screenshot is $size"
compare_window 2 0x0 "the window"

# F11: the whole screen, the picture at the largest whole scale, centred on black bars.
xdotool key F11
wait_geometry "$screen" >/dev/null || fail "F11 did not make the window cover the $screen screen"
sw=${screen%x*}
sh=${screen#*x}
scale=$((sw / 240 < sh / 320 ? sw / 240 : sh / 320))
offset="$(((sw - 240 * scale) / 2))x$(((sh - 320 * scale) / 2))"
sleep 0.5
compare_window "$scale" "$offset" "the whole screen"
if [ "${offset%x*}" -gt 0 ] || [ "${offset#*x}" -gt 0 ]; then
    bar=$(convert "$work/window.png" -format '%[fx:round(255*maxima)]' -crop 2x2+0+0 info:)
    [ "$bar" = "0" ] || fail "the bars are not black ($bar)"
fi
# F11 again: back to the window's size.
xdotool key F11
now=$(wait_geometry 480x640) || fail "F11 again left the window at $now, not 480x640"
sleep 0.5
compare_window 2 0x0 "the window after the whole screen"

# A resized window keeps a whole scale, centred; a window made smaller than the
# picture grows back to show it whole at scale 1 (a window manager refuses
# the size itself: window_manager_test.sh).
xdotool windowsize "$wid" 700 700
now=$(wait_geometry 700x700) || fail "the window did not take 700x700 (it is $now)"
sleep 0.5
compare_window 2 110x30 "a 700x700 window"
xdotool windowsize "$wid" 200 300
now=$(wait_geometry 240x320) || fail "a window made 200x300 did not grow back to 240x320 (it is $now)"
sleep 0.5
compare_window 1 0x0 "a window made smaller than the picture"
xdotool windowsize "$wid" 480 640
wait_geometry 480x640 >/dev/null || fail "the window did not come back to 480x640"

kill -TERM "$pid"
wait_exit 20 SIGTERM
[ $code -eq 0 ] || fail "SIGTERM ended the game with $code"
grep -q '<Plays>2</Plays>' "$work/save/config.xml" || fail "the exit hook did not write the settings"
grep -q '<ScreenMode>Window Mode</ScreenMode>' "$work/save/config.xml" || fail "the Display option is not Window Mode"
[ ! -e "$work/save/beadranks.sock" ] || fail "the instance socket was left behind"

# Left on the whole screen, the next run opens there; F11 brings it to its window.
SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save" --data-dir "$data" --scale 2 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^BeadRanks$' | head -n 1)
[ -n "$wid" ] || fail "no window on the second run"
xdotool windowfocus --sync "$wid" 2>/dev/null
sleep 0.5
xdotool key alt+Return
wait_geometry "$screen" >/dev/null || fail "Alt+Enter did not make the window cover the screen"
kill -TERM "$pid"
wait_exit 20 "SIGTERM to the second run"
[ $code -eq 0 ] || fail "SIGTERM ended the second run with $code"
grep -q '<ScreenMode>Fullscreen</ScreenMode>' "$work/save/config.xml" || fail "the whole screen was not kept"
SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save" --data-dir "$data" --scale 2 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^BeadRanks$' | head -n 1)
[ -n "$wid" ] || fail "no window on the third run"
now=$(wait_geometry "$screen") || fail "the third run opened at $now, not on the whole $screen screen"
xdotool windowfocus --sync "$wid" 2>/dev/null
sleep 0.5
xdotool key F11
now=$(wait_geometry 480x640) || fail "F11 from a fullscreen start left the window at $now"
kill -TERM "$pid"
wait_exit 20 "SIGTERM to the third run"
[ $code -eq 0 ] || fail "SIGTERM ended the third run with $code"
grep -q '<ScreenMode>Window Mode</ScreenMode>' "$work/save/config.xml" || fail "the window mode was not kept"
echo "1 passed, 0 failed"
