#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What each rule set is like with the example player: for every rule set and
difficulty, the median moves, score, lines and level reached over N games
from seed 1, the share of games that reached level 10 and the time of one
decision, as a Markdown table (docs/performance.md).

    python3 bench/rule_set_figures.py build-rel/beadranks 200
"""
import statistics
import subprocess
import sys

program = sys.argv[1]
games = sys.argv[2] if len(sys.argv) > 2 else "200"
print("| rule set | difficulty | median moves | median score | median lines | median level | level 10 | games not ended full | µs per decision |")
print("|---|---|---|---|---|---|---|---|---|")
for rules in ("small", "classic", "large"):
    for difficulty in ("1", "2", "3"):
        out = subprocess.run([program, "--autoplay", games, "--seed", "1", "--difficulty", difficulty, "--rules", rules],
                             check=True, capture_output=True, text=True).stdout
        rows = [dict(kv.split("=", 1) for kv in line.split()) for line in out.splitlines() if line.startswith("game=")]
        med = lambda key: statistics.median(int(r[key]) for r in rows)
        top = sum(1 for r in rows if r["level"] == "10")
        unended = sum(1 for r in rows if r["end"] != "full")
        summary = dict(kv.split("=", 1) for kv in out.splitlines()[-1].split()[1:])
        rate = float(summary["decisions_per_second"])
        name = ["Easy", "Medium", "Hard"][int(difficulty) - 1]
        print(f"| {rules} | {name} | {med('moves'):g} | {med('score'):g} | {med('lines'):g} | {med('level'):g} | "
              f"{100 * top // len(rows)} % | {unended} | {1e6 / rate:.0f} |" if rate else "")
