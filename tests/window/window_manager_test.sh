#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window under a window manager (openbox, started here; run under
# tests/window/with_xvfb.sh): the manager refuses to make the window smaller
# than the picture, the minimum the window asks for, F11 twice puts the
# window back where it was, at its size, round trip after round trip, and a
# second start leaves a maximized window maximized.
# Usage: window_manager_test.sh GAME DATA_DIR
set -u
game=$1
data=$2
work=$(mktemp -d /tmp/beadranks-window-manager-XXXXXX)
pid=""
wm=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; [ -n "$wm" ] && kill $wm 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/window_lib.sh"  # wait_exit: the bounded wait for the game to end

# The manager with its own default settings, whatever the user's.
XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start: $(cat "$work/openbox.log")"

SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save" --data-dir "$data" --scale 2 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^BeadRanks$' | head -n 1)
[ -n "$wid" ] || fail "no window"
# Where the window's inside is on the screen, and its size: "X,Y WxH".
place() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Position: \([0-9,]*\).*/\1/p;s/.*Geometry: //p' | paste -sd' '; }
# Waits up to 10 s for the place to stay the same for half a second; prints it.
settled() {
    local last="" now
    for _ in $(seq 20); do
        sleep 0.5
        now=$(place)
        [ "$now" = "$last" ] && break
        last=$now
    done
    echo "$now"
}
# Waits up to 20 s for the window to reach a size (a loaded machine may take a
# while to answer a key), then for its place to settle; prints the place.
settled_at() {
    for _ in $(seq 200); do
        [ "$(place | cut -d' ' -f2)" = "$1" ] && break
        sleep 0.1
    done
    settled
}
before=$(settled)
[ "$(cut -d' ' -f2 <<<"$before")" = "480x640" ] || fail "the window opened at $before, not 480x640"
xdotool windowfocus --sync "$wid" 2>/dev/null

# 1. F11 twice, twice over: back in the same place at the same size each time.
screen=$(xdotool getdisplaygeometry | tr ' ' x)
for round in 1 2; do
    xdotool key F11
    whole=$(settled_at "$screen")
    [ "$(cut -d' ' -f2 <<<"$whole")" = "$screen" ] || fail "F11 made the window $whole, not the $screen screen"
    xdotool key F11
    now=$(settled_at "$(cut -d' ' -f2 <<<"$before")")
    [ "$now" = "$before" ] || fail "round trip $round through the whole screen moved the window from $before to $now"
done

# 2. Maximized, the window stays so when a second start asks it forward.
wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
for _ in $(seq 100); do [ "$(place)" != "$before" ] && break; sleep 0.1; done
maximized=$(settled)
[ "$maximized" != "$before" ] || fail "the window was not maximized"
timeout 30 "$game" --save-dir "$work/save" --data-dir "$data" >/dev/null 2>&1 || fail "the second start ended with $?"
sleep 1
now=$(settled)
[ "$now" = "$maximized" ] || fail "a second start made the maximized window $now (it was $maximized)"
wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz
settled_at "$(cut -d' ' -f2 <<<"$before")" >/dev/null

# 3. Smaller than the picture: the manager keeps it at the picture's size.
xdotool windowsize "$wid" 200 300
sleep 0.5
now=$(settled_at 240x320)
[ "$(cut -d' ' -f2 <<<"$now")" = "240x320" ] || fail "a 200x300 request left the window at $now, not 240x320"
kill -TERM "$pid"
wait_exit 20 SIGTERM
[ $code -eq 0 ] || fail "SIGTERM ended the game with $code"
echo "1 passed, 0 failed"
