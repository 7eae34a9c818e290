// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the example player's decision and of the path search, on boards
// with 10, 40 and 70 balls (a half-full board is the case that matters).
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "game/board_rules.h"
#include "game/example_player.h"
#include "game/game_state.h"

namespace {

// The same board for a given number of balls on every run: five colours
// and an occasional joker at random free cells.
void fillBoard(int balls) {
    br::seedRandom(2024 + balls);
    br::resetGameState();
    for (br::BoardCell& cell : br::game.cells) cell.colour = br::COLOUR_EMPTY;
    for (int placed = 0; placed < balls;) {
        br::BoardCell& cell = br::game.cells[br::randomBelow(br::cellCount())];
        if (cell.colour >= 0) continue;
        cell.colour = int8_t(br::randomBelow(20) == 0 ? br::COLOUR_JOKER : br::randomBelow(5));
        ++placed;
    }
}

void BM_ChooseBestMove(benchmark::State& state) {
    fillBoard(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(br::chooseBestMove());
}
BENCHMARK(BM_ChooseBestMove)->Arg(10)->Arg(40)->Arg(70)->Unit(benchmark::kMicrosecond);

// The plain way for comparison: evaluateMove on every ball and empty cell.
void BM_EvaluateEveryMove(benchmark::State& state) {
    fillBoard(int(state.range(0)));
    for (auto _ : state) {
        int16_t best = 0;
        for (int from = 0; from < br::cellCount(); ++from) {
            if (br::game.cells[from].colour < 0) continue;
            for (int to = 0; to < br::cellCount(); ++to)
                if (br::game.cells[to].colour < 0) {
                    const int16_t v = br::evaluateMove(from / br::boardRows(), from % br::boardRows(),
                                                       to / br::boardRows(), to % br::boardRows());
                    if (v > best) best = v;
                }
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_EvaluateEveryMove)->Arg(40)->Unit(benchmark::kMicrosecond);

// One path search from every ball to every empty cell, as a path preview
// would see them; reported per search.
void BM_FindPath(benchmark::State& state) {
    fillBoard(int(state.range(0)));
    int pairs = 0;
    for (auto _ : state) {
        pairs = 0;
        for (int from = 0; from < br::cellCount(); ++from) {
            if (br::game.cells[from].colour < 0) continue;
            for (int to = 0; to < br::cellCount(); ++to) {
                if (br::game.cells[to].colour >= 0) continue;
                benchmark::DoNotOptimize(br::findPath(from / br::boardRows(), from % br::boardRows(),
                                                      to / br::boardRows(), to % br::boardRows()));
                ++pairs;
            }
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * pairs);
}
BENCHMARK(BM_FindPath)->Arg(10)->Arg(40)->Arg(70)->Unit(benchmark::kMicrosecond);

// A long path: the maze whose shortest way is 50 steps.
void BM_FindPathMaze(benchmark::State& state) {
    static const char* const rows[9] = {"...0.....", ".0...000.", "..00000..", "0.0...000", "..0.0....",
                                        ".0..0000.", ".0.0...0.", "..0..0.0.", ".....0..."};
    br::resetGameState();
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) br::cellAt(col, row).colour = rows[row][col] == '0' ? 0 : -1;
    for (auto _ : state) benchmark::DoNotOptimize(br::findPath(6, 2, 2, 6));
}
BENCHMARK(BM_FindPathMaze)->Unit(benchmark::kNanosecond);

}  // namespace
