#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The coach beside the example player: for Classic at each difficulty and for
Small and Large at Medium, N games from seed S by each player on the same
seeds, as a Markdown table (docs/performance.md): median moves, score and
level, the share of games that reached level 10, the share of moves that
removed a run, and the milliseconds of a decision (median and longest; the
coach's are each process's own, one decision at a time, the largest of the
processes' medians and maxima given). The games run in parallel processes,
one game each.

    python3 bench/coach_figures.py build-rel/beadranks 200 [first seed] [processes]
"""
import concurrent.futures
import statistics
import subprocess
import sys

program = sys.argv[1]
games = int(sys.argv[2]) if len(sys.argv) > 2 else 200
first = int(sys.argv[3]) if len(sys.argv) > 3 else 1
processes = int(sys.argv[4]) if len(sys.argv) > 4 else 10
CASES = [("classic", 1), ("classic", 2), ("classic", 3), ("small", 2), ("large", 2)]
NAMES = ["Easy", "Medium", "Hard"]


def one_game(rules, difficulty, player, seed):
    out = subprocess.run([program, "--autoplay", "1", "--seed", str(seed), "--difficulty", str(difficulty),
                          "--rules", rules, "--player", player], check=True, capture_output=True, text=True).stdout
    lines = out.splitlines()
    game = dict(kv.split("=", 1) for kv in lines[0].split())
    summary = dict(kv.split("=", 1) for kv in lines[-1].split()[1:])
    return game, summary


def figures(pool, rules, difficulty, player):
    jobs = [pool.submit(one_game, rules, difficulty, player, seed) for seed in range(first, first + games)]
    results = [job.result() for job in jobs]
    rows = [game for game, _ in results]
    med = lambda key: statistics.median(int(r[key]) for r in rows)
    top = sum(1 for r in rows if r["level"] == "10")
    moves = sum(int(r["moves"]) for r in rows)
    clearing = sum(int(r["clearing_moves"]) for r in rows)
    if player == "coach":
        ms_median = statistics.median(float(s["ms_per_decision_median"]) for _, s in results)
        ms_max = max(float(s["ms_per_decision_max"]) for _, s in results)
        ms = f"{ms_median:.1f} / {ms_max:.0f}"
    else:
        decisions = statistics.median(float(s["decisions_per_second"]) for _, s in results)
        ms = f"{1e3 / decisions:.2f} (mean)" if decisions else "-"
    return (f"{med('moves'):g} | {med('score'):g} | {med('level'):g} | {100 * top // len(rows)} % | "
            f"{100 * clearing / max(moves, 1):.0f} % | {ms}")


print(f"{games} games from seed {first} by each player, {processes} processes at a time.\n")
print("| rule set | difficulty | player | median moves | median score | median level | level 10 | "
      "moves that remove a run | ms per decision (median / max) |")
print("|---|---|---|---|---|---|---|---|---|")
with concurrent.futures.ThreadPoolExecutor(processes) as pool:
    for rules, difficulty in CASES:
        for player in ("example", "coach"):
            print(f"| {rules} | {NAMES[difficulty - 1]} | {player} | {figures(pool, rules, difficulty, player)} |",
                  flush=True)
