#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every launch deals another game (run under tests/window/with_xvfb.sh): three
# launches of the real window, each on a new save folder, write the table of
# made-up high scores that start-up draws from the random generator; the three
# tables must differ (start-up took about the same time in each, which is all a
# seed from the time taken would see). The first launch is recorded: its
# replay on the headless back end, from a new folder too, must write the same
# table byte for byte, the recording keeping the seed the window was dealt,
# and the same replay with another seed must write another.
# Usage: launch_seed_test.sh GAME DATA_DIR
set -u
game=$1
data=$2
work=$(mktemp -d /tmp/beadranks-launch-seed-XXXXXX)
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/window_lib.sh"  # wait_exit: the bounded wait for the game to end

for n in 1 2 3; do
    record=()
    [ $n -eq 1 ] && record=(--record "$work/run.rec")
    SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save-$n" --data-dir "$data" --scale 1 "${record[@]}" \
        2>"$work/game-$n.err" &
    pids+=($!)
done
# The table is written once start-up has dealt it, before the window's first frame.
for n in 1 2 3; do
    for _ in $(seq 200); do
        [ -s "$work/save-$n/scores.vhs" ] && break
        kill -0 "${pids[$((n - 1))]}" 2>/dev/null || fail "launch $n ended early: $(cat "$work/game-$n.err")"
        sleep 0.1
    done
    [ -s "$work/save-$n/scores.vhs" ] || fail "launch $n wrote no scores.vhs in 20 s"
done
for n in 1 2 3; do
    p=${pids[$((n - 1))]}
    kill -TERM "$p"
    pid=$p
    wait_exit 20 "SIGTERM to launch $n"
    [ $code -eq 0 ] || fail "SIGTERM ended launch $n with $code: $(cat "$work/game-$n.err")"
done
pids=()

cmp -s "$work/save-1/scores.vhs" "$work/save-2/scores.vhs" && fail "launches 1 and 2 dealt the same table"
cmp -s "$work/save-1/scores.vhs" "$work/save-3/scores.vhs" && fail "launches 1 and 3 dealt the same table"
cmp -s "$work/save-2/scores.vhs" "$work/save-3/scores.vhs" && fail "launches 2 and 3 dealt the same table"

grep -q '^seed [0-9]*$' "$work/run.rec" || fail "the recording holds no seed"
"$game" --headless --save-dir "$work/replay" --data-dir "$data" --script "$work/run.rec" >/dev/null \
    2>"$work/replay.err" || fail "the replay ended with $?: $(cat "$work/replay.err")"
cmp -s "$work/save-1/scores.vhs" "$work/replay/scores.vhs" || fail "the replay dealt another table than the window"
# The deal follows the seed, not the time start-up took: the same recording
# with another seed deals another table.
python3 -c 'import sys
for line in open(sys.argv[1]):
    word = line.split()
    print(f"seed {(int(word[1]) + 1) % 2**32}" if word[:1] == ["seed"] else line, end="" if word[:1] != ["seed"] else "\n")' \
    "$work/run.rec" >"$work/other.rec"
"$game" --headless --save-dir "$work/other" --data-dir "$data" --script "$work/other.rec" >/dev/null \
    2>"$work/other.err" || fail "the replay with another seed ended with $?: $(cat "$work/other.err")"
cmp -s "$work/replay/scores.vhs" "$work/other/scores.vhs" && fail "another seed in the recording dealt the same table"
echo "1 passed, 0 failed"
