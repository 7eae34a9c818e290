#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Keys tapped faster than a frame in the real window (run under
# tests/window/with_xvfb.sh): "xdotool key" sends a key's press and release at
# once, as a fast typist or key repeat does, and each tap must act as a slower
# press: Escape opens the in-game menu and closes it again, P pauses and
# resumes. The window's run is recorded; its replay on the headless back end,
# which must not diverge, tells which screens the game went through.
# Usage: real_window_keys_test.sh GAME DATA_DIR
set -u
game=$1
data=$2
work=$(mktemp -d /tmp/beadranks-window-keys-XXXXXX)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# 1. The real window: Skip Example, Play Game, New Easy Game, then the taps.
SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save" --data-dir "$data" --scale 2 --record "$work/run.rec" &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^BeadRanks$' | head -n 1)
[ -n "$wid" ] || fail "no window"
xdotool windowfocus --sync "$wid" 2>/dev/null
click() { xdotool mousemove --window "$wid" $(($1 * 2)) $(($2 * 2)) mousedown 1; sleep 0.1; xdotool mouseup 1; sleep "$3"; }
sleep 1
click 120 187 1.2  # Skip Example
click 120 108 1.2  # Play Game
click 120 62 3     # New Easy Game, through its introduction
for key in Escape Escape p p; do
    xdotool key --delay 0 "$key"  # no pause at all between the press and the release
    sleep 1
done
kill -TERM "$pid"
wait "$pid" || fail "SIGTERM ended the game with $?"
pid=""

# 2. The replay, from the same empty save folder, with 60 state dumps spread over it (each screen
# lasts a second or more).
ms=$(awk '$1 == "tick" { if (first == "") first = $2; last = $2 } END { print last - first }' "$work/run.rec")
[ "${ms:-0}" -gt 5000 ] || fail "the recording holds $ms ms"
step=$((ms / 60 + 1))
dumps=()
for ((t = 0; t < ms; t += step)); do dumps+=(--state-at "$t" "$work/dump-$t.json"); done
"$game" --headless --save-dir "$work/replay" --data-dir "$data" --script "$work/run.rec" "${dumps[@]}" \
    >/dev/null 2>"$work/replay.err" || fail "the replay ended with $?: $(cat "$work/replay.err")"

# 3. The screens the game went through, each once in turn.
screens=$(for ((t = 0; t < ms; t += step)); do
    [ -f "$work/dump-$t.json" ] && sed -n 's/.*"screenName":"\([^"]*\)".*/\1/p' "$work/dump-$t.json"
done | uniq | paste -sd, -)
expected="Title,Choose Level,Game Intro,In Game,In-Game Menu,In Game,Paused Mode,In Game"
[ "$screens" = "$expected" ] || fail "the game went through $screens, not $expected"
echo "1 passed, 0 failed"
