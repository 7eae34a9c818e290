#!/usr/bin/env bash
# Golden demos: whole sessions of the real program, recorded once and replayed
# frame for frame. Each folder here is one demo:
#   input.txt   the timed taps and keys it was recorded from (ends with "MS close")
#   demo.rec    the recording (every clock reading and message the program took)
#   start/      the save folder it starts from (missing: an empty one)
#   expected/   state.json, what was on screen 100 ms before the close, and
#               every file the run left in the save folder
# and autoplay/ holds the example player's games at each difficulty.
# The check replays demo.rec from a copy of start/ and compares state.json and
# the folder byte for byte (a replay that goes another way than the recording
# ends with 3 and names the frame), then records input.txt again: it must give
# demo.rec, but for the lines naming the version and the languages.
#   golden_demos_test.sh PROGRAM DATA_DIR            check every demo
#   golden_demos_test.sh PROGRAM DATA_DIR --record   record every demo again
# (bash scripts/golden.sh builds the program and records them again.)
set -euo pipefail
program=$1 data=$2 mode=${3:-check}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/beadranks-golden-XXXXXX)
trap 'rm -rf "$work"' EXIT

failed=0
for demo in "$here"/*/; do
  demo=${demo%/}
  name=$(basename "$demo")
  [ -f "$demo/input.txt" ] || continue
  close_ms=$(sed -n 's/^\([0-9]*\) close$/\1/p' "$demo/input.txt" | tail -n 1)
  if [ -z "$close_ms" ]; then
    echo "$name: input.txt does not end with a close" >&2
    failed=1
    continue
  fi
  save=$work/$name
  rm -rf "$save"
  mkdir -p "$save"
  [ -d "$demo/start" ] && cp -R "$demo/start/." "$save/"
  run=("$program" --headless --save-dir "$save" --data-dir "$data" --state-at $((close_ms - 100)) "$work/$name.json")

  if [ "$mode" = --record ]; then
    # The demos are English whatever the desktop of the one recording them speaks.
    env -u LANGUAGE -u LC_MESSAGES -u LANG LC_ALL=C "${run[@]}" --script "$demo/input.txt" --record "$demo/demo.rec"
    rm -rf "$demo/expected"
    mkdir -p "$demo/expected"
    cp "$work/$name.json" "$demo/expected/state.json"
    for f in "$save"/*; do
      [ "$(basename "$f")" = beadranks.lock ] || cp "$f" "$demo/expected/"
    done
    echo "recorded $name"
    continue
  fi

  status=0
  "${run[@]}" --script "$demo/demo.rec" >"$work/$name.out" 2>&1 || status=$?
  problems=()
  [ $status -eq 0 ] || problems+=("the replay ended with $status: $(tail -n 3 "$work/$name.out")")
  if ! cmp -s "$work/$name.json" "$demo/expected/state.json"; then
    problems+=("the screen 100 ms before the close differs:
$({ diff <(tr ',' '\n' <"$demo/expected/state.json") <(tr ',' '\n' <"$work/$name.json" 2>/dev/null) || true; } | head -n 20)")
  fi
  for f in "$demo/expected"/*; do
    file=$(basename "$f")
    [ "$file" = state.json ] && continue
    cmp -s "$f" "$save/$file" || problems+=("$file differs from the one recorded (or is missing)")
  done
  for f in "$save"/*; do
    file=$(basename "$f")
    [ "$file" = beadranks.lock ] || [ -e "$demo/expected/$file" ] || problems+=("$file was written but not recorded")
  done
  # input.txt still makes that recording, but for the lines naming the version and the languages
  # it was made with: a tap of it that lands elsewhere (a cell placed on another point) shows here.
  rm -rf "$save"
  mkdir -p "$save"
  [ -d "$demo/start" ] && cp -R "$demo/start/." "$save/"
  status=0
  env -u LANGUAGE -u LC_MESSAGES -u LANG LC_ALL=C "$program" --headless --save-dir "$save" --data-dir "$data" \
    --script "$demo/input.txt" --record "$work/$name.rec" >"$work/$name.out" 2>&1 || status=$?
  made() { grep -Ev '^(version|languages) ' "$1" || true; }
  if [ $status -ne 0 ]; then
    problems+=("input.txt ended with $status: $(tail -n 3 "$work/$name.out")")
  elif ! cmp -s <(made "$demo/demo.rec") <(made "$work/$name.rec"); then
    problems+=("input.txt no longer records demo.rec:
$({ diff <(made "$demo/demo.rec") <(made "$work/$name.rec") || true; } | head -n 6)")
  fi
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok    $name"
  else
    failed=1
    echo "FAIL  $name"
    printf '      %s\n' "${problems[@]}"
  fi
done

# The example player's whole games, 50 from seed 1 at each difficulty, one line
# a game (its moves, score, lines, level, how it ended): the rules, the path
# search, the new balls, the levels and the player's choices, pinned across
# thousands of moves where a demo holds a few dozen. The last line of the
# output, the speed, is left out. difficulty-D.txt is the Classic board's,
# RULES-difficulty-D.txt another rule set's.
for file in "$here"/autoplay/*difficulty-*.txt; do
  difficulty=${file##*-}
  difficulty=${difficulty%.txt}
  base=$(basename "$file")
  rules=classic
  case $base in *-difficulty-*) rules=${base%%-difficulty-*} ;; esac
  name=autoplay-${base%.txt}
  status=0
  "$program" --autoplay 50 --seed 1 --difficulty "$difficulty" --rules "$rules" >"$work/$name.out" 2>&1 || status=$?
  grep -v '^autoplay ' "$work/$name.out" >"$work/$name.txt" || true
  if [ "$mode" = --record ]; then
    cp "$work/$name.txt" "$file"
    echo "recorded $name"
  elif [ $status -ne 0 ]; then
    failed=1
    echo "FAIL  $name: autoplay ended with $status: $(tail -n 3 "$work/$name.out")"
  elif ! cmp -s "$file" "$work/$name.txt"; then
    failed=1
    echo "FAIL  $name: the games differ from the recorded ones:"
    { diff "$file" "$work/$name.txt" || true; } | head -n 10 | sed 's/^/      /'
  else
    echo "ok    $name"
  fi
done
[ "$mode" = --record ] || [ $failed -eq 0 ] || {
  echo "A behaviour changed on purpose is recorded again with: bash scripts/golden.sh (HACKING.md)"
}
exit $failed
