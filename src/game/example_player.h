// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The example player: a one-move greedy search that tries every ball against
// every empty cell it can reach and keeps the move whose board scores best
// under a fixed pattern evaluation, the plan it turns into pending actions,
// and the motion of the hand that carries them out on screen.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace br {

// Its fields are the example player's part of the game record (game_state.h).
// The pause between two decisions starts at EXAMPLE_START_DELAY milliseconds
// and shrinks by EXAMPLE_DELAY_STEP per decision while above EXAMPLE_FASTEST_DELAY.
constexpr int32_t EXAMPLE_START_DELAY = 1100;
constexpr int32_t EXAMPLE_DELAY_STEP = 8;
constexpr int32_t EXAMPLE_FASTEST_DELAY = 20;

// Where an example returns when it ends.
enum ExampleReturn : uint8_t {
    EXAMPLE_RETURN_TITLE = 0,
    EXAMPLE_RETURN_CHOOSE_LEVEL = 1,
    EXAMPLE_RETURN_INSTRUCTIONS = 2,
};

// Turns the game being started into an example game that returns to the
// given screen (0 Title, 1 Choose Level, 2 Instructions).
void prepareExampleGame(uint8_t returnScreen);
// With nothing selected: decides and makes the pick pending; otherwise makes
// the planned move pending.
void planExampleAction();
// Fills the plan with the best move; answers the best value (0 when no move
// scored above 0, the plan then stays as it was). Does nothing once the game
// has ended.
int32_t chooseBestMove();
// The value of the board after the move; 0 when the ball cannot get there.
int32_t evaluateMove(int fromCol, int fromRow, int toCol, int toRow);
// One frame of the hand's glide toward (x, y); true once it has arrived and waited.
bool moveExampleCursor(int32_t targetX, int32_t targetY);
// The hand: hovering with its shadow while nothing is selected, resting on
// the board without one while a ball is.
void drawExampleHand();

}  // namespace br
