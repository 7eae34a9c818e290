#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A game that rests while nothing moves goes on as if every frame had run.
# Each session below is played twice on the headless back end from the same
# start: once running every frame, once resting as the window does
# (--rest). Every picture and state dump taken along the way (after still
# stretches, when a hint comes and goes (the dragging hint, and after a pick
# the lines-of-five hint), on a shimmering path, after a move,
# after the window was unseen, on the boards' menus and the Small board) and
# every file left in the save folder must
# be the same byte for byte, and the resting run must have skipped the
# frames of its still stretches.
#   resting_test.sh PROGRAM DATA_DIR
set -euo pipefail
program=$1 data=$2
work=$(mktemp -d /tmp/beadranks-resting-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run NAME MODE SCRIPT TIMES...: plays SCRIPT into $work/NAME-MODE, with a
# picture and a state dump at each time; MODE is "every" or "rest".
run() {
  local name=$1 mode=$2 script=$3
  shift 3
  local out=$work/$name-$mode args=()
  mkdir -p "$out/save"
  [ -f "$work/$name-start.xml" ] && cp "$work/$name-start.xml" "$out/save/config.xml"
  for t in "$@"; do args+=(--screenshot-at "$t" "$out/$t.png" --state-at "$t" "$out/$t.json"); done
  [ "$mode" = rest ] && args+=(--rest)
  "$program" --headless --data-dir "$data" --save-dir "$out/save" --script "$script" "${args[@]}" \
    2>"$out/stderr" || fail "$name ($mode) ended with $?: $(cat "$out/stderr")"
  grep -v 'frames run' "$out/stderr" >&2 || true
}

# check NAME TIMES...: both runs alike; prints the resting run's frames run and skipped.
check() {
  local name=$1
  shift
  for t in "$@"; do
    for ext in png json; do
      cmp -s "$work/$name-every/$t.$ext" "$work/$name-rest/$t.$ext" ||
        fail "$name: the $ext at $t ms differs when resting"
    done
  done
  diff -r "$work/$name-every/save" "$work/$name-rest/save" >/dev/null ||
    fail "$name: the save folders differ when resting"
  sed -n 's/^beadranks: \([0-9]*\) frames run, \([0-9]*\) skipped while resting$/\1 \2/p' "$work/$name-rest/stderr"
}

# both NAME SCRIPT TIMES...: the two runs of a session, checked alike; its counts in $work/NAME.counts.
both() {
  local name=$1 script=$2
  shift 2
  run "$name" every "$script" "$@"
  run "$name" rest "$script" "$@"
  check "$name" "$@" >"$work/$name.counts"
}

screen_of() { sed -n 's/.*"screen":\([0-9]*\).*/\1/p' "$1"; }

# 1. A new Easy game left alone (its first hint comes and goes), unseen for
# a while, a ball picked with its path shimmering, a move, the pause, and the
# close that saves it.
printf '<?xml version="1.0" encoding="UTF-8" ?>\n<VantorXML>\n\t<Plays>8</Plays>\n</VantorXML>\n' >"$work/game-start.xml"
cat >"$work/game.txt" <<'SCRIPT'
1000 tap 120 108
2200 tap 120 60
26000 focus-lost
40000 focus-gained
41000 tap-cell 1 4
41500 move-cell 3 4
43000 tap-cell 5 4
52000 key 80
60000 key 80
65000 close
SCRIPT
# Every frame while the new balls roll into the tray after the move: their
# bounces start from the speeds the tray was left with when it came to rest.
# The hint shows at about 20.4 s: the dumps before it, while it shows and
# after its three seconds are far enough apart that a rest which missed the
# hint's tick (and showed it only at the next dump) would still show it at 23.8 s.
times=(10000 20000 22000 23800 25000 40000 40100 41200 42000 42030 42070 $(seq 43000 31 44300) 50000 55000 61000)
run game every "$work/game.txt" "${times[@]}"
run game rest "$work/game.txt" "${times[@]}"
check game "${times[@]}" >"$work/game.counts"
read -r ran skipped <"$work/game.counts"
[ "$(screen_of "$work/game-every/10000.json")" = 0 ] || fail "game: not on the board at 10 s"
grep -q '"selected":\[1,4\]' "$work/game-every/42000.json" || fail "game: the ball at column 1, row 4 was not picked"
grep -q '"hintOnShow":-1' "$work/game-every/20000.json" || fail "game: a hint showed at 20 s already"
grep -q '"hintOnShow":6' "$work/game-every/22000.json" || fail "game: the dragging hint did not show at 22 s"
grep -q '"hintOnShow":-1' "$work/game-every/23800.json" || fail "game: the hint still showed at 23.8 s"
[ -f "$work/game-every/save/back.dat" ] || fail "game: the close saved no game"
# About 65 s of frames, some 45 s of them still (the board alone, unseen, paused).
[ "$skipped" -gt $((2 * ran)) ] || fail "game: only $skipped frames skipped against $ran run"

# 2. A new Easy game whose ball is picked and put back at once (so the
# dragging hint never comes), then left still until the lines-of-five hint
# comes at about 50.9 s (506 game ticks) and goes three seconds later: a rest
# that missed the hint's tick would show it only from the dump at 52 s, and
# still at 54.5 s.
cp "$work/game-start.xml" "$work/lines-start.xml"
cat >"$work/lines.txt" <<'SCRIPT'
1000 tap 120 108
2200 tap 120 60
8000 tap-cell 1 4
9000 tap-cell 1 4
57000 close
SCRIPT
times=(8500 30000 52000 54500)
run lines every "$work/lines.txt" "${times[@]}"
run lines rest "$work/lines.txt" "${times[@]}"
check lines "${times[@]}" >"$work/lines.counts"
read -r ran skipped <"$work/lines.counts"
grep -q '"selected":\[1,4\]' "$work/lines-every/8500.json" || fail "lines: the ball at column 1, row 4 was not picked"
grep -q '"hintOnShow":-1' "$work/lines-every/30000.json" || fail "lines: a hint showed at 30 s"
grep -q '"hintOnShow":7' "$work/lines-every/52000.json" || fail "lines: the lines-of-five hint did not show at 52 s"
grep -q '"hintOnShow":-1' "$work/lines-every/54500.json" || fail "lines: the hint still showed at 54.5 s"
[ "$skipped" -gt $((2 * ran)) ] || fail "lines: only $skipped frames skipped against $ran run"

# 3. The example game watched from a first start, unseen for 20 s (its frames
# run late when it comes back), and the title it returns to.
cat >"$work/example.txt" <<'SCRIPT'
500 tap 120 150
5000 focus-lost
25000 focus-gained
70000 focus-lost
90000 focus-gained
95000 close
SCRIPT
times=(4000 25000 25100 26000 60000 90000 90100 94000)
run example every "$work/example.txt" "${times[@]}"
run example rest "$work/example.txt" "${times[@]}"
check example "${times[@]}" >"$work/example.counts"
read -r ran skipped <"$work/example.counts"
[ "$skipped" -gt 0 ] || fail "example: no frame was skipped"
# 4. The Board button turned twice on Choose Level, and a new Easy game on
# the Small board, its coming balls' cells marked, left still.
cp "$work/game-start.xml" "$work/boards-start.xml"
cat >"$work/boards.txt" <<'SCRIPT'
1000 tap 120 108
2200 tap 120 192
2600 tap 120 192
3000 tap 120 62
20000 close
SCRIPT
both boards "$work/boards.txt" 2400 2800 9000 15000
read -r ran skipped <"$work/boards.counts"
grep -q '"text":"Board: Small"' "$work/boards-every/2800.json" || fail "boards: Small was not chosen at 2.8 s"
grep -q '"board":{"rules":"small"' "$work/boards-every/9000.json" || fail "boards: the game was not on the Small board"
[ "$skipped" -gt "$ran" ] || fail "boards: only $skipped frames skipped against $ran run"

# 5. The High Scores turned to Large, back to Classic and on to Small, then left.
cp "$work/game-start.xml" "$work/scores-start.xml"
cat >"$work/scores.txt" <<'SCRIPT'
1000 tap 120 142
2400 tap 215 39
2900 tap 25 39
3400 tap 25 39
4500 tap 70 297
6000 close
SCRIPT
both scores "$work/scores.txt" 2600 3100 3600 5000
grep -q '"slot":5,"kind":"button","text":"<","state":3' "$work/scores-every/3600.json" ||
  fail "scores: the table of the smallest board did not grey its \"<\" at 3.6 s"
[ "$(screen_of "$work/scores-every/5000.json")" = 4 ] || fail "scores: Back did not lead to the title"
echo "resting runs alike; the game skipped most of its frames"
