// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the coach: a whole decision on Classic boards of 10, 40 and 70
// balls and on a Large board of 60, one frame's slice of the search (with the
// slowest slice seen, as the counter max_ms), the quick judgement and the
// reckoning of points over 8 playouts of 20 moves.
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/random.h"
#include "game/coach.h"
#include "game/game_state.h"

namespace {

// True when a ball of this colour on the cell would stand in a run.
bool makesRun(const br::SeenPosition& p, const br::RuleSet& r, int col, int row, int8_t colour) {
    const int directions[4][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}};
    for (const auto& d : directions) {
        int count = 1;
        for (int sign : {-1, 1})
            for (int n = 1;; ++n) {
                const int c = col + sign * n * d[0], w = row + sign * n * d[1];
                if (c < 0 || c >= r.columns || w < 0 || w >= r.rows || p.cells[c * r.rows + w] != colour) break;
                ++count;
            }
        if (count >= r.runLength) return true;
    }
    return false;
}

// The same position for a given rule set and number of balls on every run:
// five colours at random free cells, no run among them, a tray of three.
br::SeenPosition position(br::RuleSetIndex ruleSet, int balls) {
    const br::RuleSet& r = br::RULE_SETS[ruleSet];
    br::seedRandom(2024 + balls);
    br::SeenPosition p{};
    p.ruleSet = ruleSet;
    p.difficulty = 2;
    p.level = 4;
    p.comingCount = 3;
    for (int i = 0; i < br::MAX_BALLS_PER_TURN; ++i) {
        p.coming[i] = int8_t(i < p.comingCount ? br::randomBelow(5) : -1);
        p.landing[i] = -1;
    }
    for (int8_t& cell : p.cells) cell = br::COLOUR_EMPTY;
    for (int placed = 0; placed < balls;) {
        const int col = br::randomBelow(r.columns), row = br::randomBelow(r.rows);
        const int8_t colour = int8_t(br::randomBelow(5));
        if (p.cells[col * r.rows + row] >= 0 || makesRun(p, r, col, row, colour)) continue;
        p.cells[col * r.rows + row] = colour;
        ++placed;
    }
    if (r.landingShown)
        for (int i = 0, cell = 0; i < p.comingCount && cell < r.columns * r.rows; ++cell)
            if (p.cells[cell] < 0 && cell % 7 == 3) p.landing[i++] = int8_t(cell);
    return p;
}

void BM_CoachDecision(benchmark::State& state) {
    const br::SeenPosition p = position(br::RULES_CLASSIC, int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(br::adviseMove(p));
}
BENCHMARK(BM_CoachDecision)->Arg(10)->Arg(40)->Arg(70)->Unit(benchmark::kMillisecond);

void BM_CoachDecisionLarge(benchmark::State& state) {
    const br::SeenPosition p = position(br::RULES_LARGE, int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(br::adviseMove(p));
}
BENCHMARK(BM_CoachDecisionLarge)->Arg(60)->Unit(benchmark::kMillisecond);

// Slice after slice of a frame's work, a new search started once one answers.
void sliceAfterSlice(benchmark::State& state, const br::SeenPosition& p) {
    br::startCoachSearch(p);
    double slowest = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        if (br::thinkCoachSearch(br::COACH_WORK_PER_FRAME)) br::startCoachSearch(p);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        if (ms > slowest) slowest = ms;
    }
    state.counters["max_ms"] = slowest;
}

void BM_CoachSlice(benchmark::State& state) {
    sliceAfterSlice(state, position(br::RULES_CLASSIC, int(state.range(0))));
}
BENCHMARK(BM_CoachSlice)->Arg(40)->Arg(70)->Unit(benchmark::kMillisecond);

void BM_CoachSliceLarge(benchmark::State& state) {
    sliceAfterSlice(state, position(br::RULES_LARGE, int(state.range(0))));
}
BENCHMARK(BM_CoachSliceLarge)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_CoachQuickAdvice(benchmark::State& state) {
    const br::SeenPosition p = position(br::RULES_CLASSIC, int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(br::quickAdvice(p));
}
BENCHMARK(BM_CoachQuickAdvice)->Arg(10)->Arg(40)->Arg(70)->Unit(benchmark::kMicrosecond);

void BM_CoachExpectedPoints(benchmark::State& state) {
    const br::SeenPosition p = position(br::RULES_CLASSIC, int(state.range(0)));
    const br::CoachMove first = br::quickAdvice(p).move;
    for (auto _ : state) benchmark::DoNotOptimize(br::expectedPoints(p, first, 8, 20));
}
BENCHMARK(BM_CoachExpectedPoints)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
