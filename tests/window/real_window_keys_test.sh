#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Keys tapped faster than a frame in the real window (run under
# tests/window/with_xvfb.sh): "xdotool key" sends a key's press and release at
# once, as a fast typist or key repeat does, and each tap must act as a slower
# press: Escape opens the in-game menu and closes it again, P pauses and
# resumes, H brings the coach's hint. The window's run is recorded; its replay on the headless back end,
# which must not diverge, tells which screens the game went through.
# Usage: real_window_keys_test.sh GAME DATA_DIR
set -u
game=$1
data=$2
work=$(mktemp -d /tmp/beadranks-window-keys-XXXXXX)
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
source "$here/window_lib.sh"
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

# 1. The real window: Skip Example, Play Game, New Easy Game, each once the
# window shows the screen it is meant for (the headless program's pictures of
# the same first launch); then the taps.
printf '2500 tap 120 187\n3500 tap 120 108\n4700 tap 120 62\n5500 close\n' >"$work/ref.txt"
"$game" --headless --save-dir "$work/ref" --data-dir "$data" --script "$work/ref.txt" --screenshot-at 2400 \
    "$work/offer.png" --screenshot-at 3400 "$work/title.png" --screenshot-at 4600 "$work/level.png" >/dev/null \
    2>"$work/ref.err" || fail "the headless run ended with $?: $(cat "$work/ref.err")"
for name in offer title level; do reference "$name"; done
start_window_game --save-dir "$work/save" --record "$work/run.rec"
xdotool windowfocus --sync "$wid" 2>/dev/null
wait_window_picture offer 100x10+70+146 100x10+70+182
click 120 187  # Skip Example
wait_window_picture title 100x12+68+104 100x12+68+138
click 120 108  # Play Game
wait_window_picture level 100x8+70+58 100x8+70+84
click 120 62  # New Easy Game
sleep 3       # its introduction, three seconds of the game's clock, which runs with the wall's
for key in Escape Escape p p h; do
    xdotool key --delay 0 "$key"  # no pause at all between the press and the release
    sleep 1
done
sleep 3  # the coach's hint, thought out over the frames (a fraction of a second of them)
# Answered, the board rests: an arrow wakes a frame, so that the replay's state dumps
# after the answer are written (a dump waits for the next frame that runs).
xdotool key --delay 0 Left
sleep 1
kill -TERM "$pid"
wait_exit 20 SIGTERM
[ $code -eq 0 ] || fail "SIGTERM ended the game with $code"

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
# H in the window asked the coach, which framed a move on the board.
shown=$(cat "$work"/dump-*.json | grep -c '"coachHint":{"state":"shown","from":\[[0-9],[0-9]\],"to":\[[0-9],[0-9]\]')
[ "$shown" -gt 0 ] || fail "the coach's hint asked with H never showed"
echo "1 passed, 0 failed"
