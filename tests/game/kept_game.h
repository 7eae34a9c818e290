// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a snapshot and a saved game keep of the game record, to compare a game
// before and after, and one move of the example player's choice.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/board_rules.h"
#include "game/example_player.h"
#include "game/game_state.h"

namespace br::test {

struct Kept {
    std::vector<int> cells, queue, landing;
    int32_t lines, score, pending, difficulty, playTicks;
    int16_t level, ballsPerTurn, coloursInPlay;
    uint16_t progress;
    bool operator==(const Kept&) const = default;
};

inline Kept kept() {
    Kept k{};
    for (int i = 0; i < cellCount(); ++i) {
        k.cells.push_back(game.cells[i].colour);
        k.cells.push_back(game.cells[i].alpha);
    }
    for (const NextBall& b : game.nextBalls) k.queue.push_back(b.colour);
    for (int8_t cell : game.landing) k.landing.push_back(cell);
    k.lines = game.lines;
    k.score = game.score;
    k.pending = game.pendingPoints;
    k.difficulty = game.difficulty;
    k.playTicks = game.playTicks;
    k.level = game.level;
    k.ballsPerTurn = game.ballsPerTurn;
    k.coloursInPlay = game.coloursInPlay;
    k.progress = game.levelProgress;
    return k;
}

inline void playOneMove() {
    ASSERT_GT(chooseBestMove(), 0);
    const ExamplePlan plan = game.examplePlan;
    pickBall(plan.fromCol, plan.fromRow);
    actOnCell(plan.toCol, plan.toRow);
}

}  // namespace br::test
