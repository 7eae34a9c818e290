// The example player: a one-move greedy search that tries every ball against
// every empty cell it can reach and keeps the move whose board scores best
// under a fixed pattern evaluation, the plan it turns into pending actions,
// and the motion of the hand that carries them out on screen.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace br {

// Its fields are the example player's part of the game record (game_state.h).
constexpr int32_t EXAMPLE_START_DELAY = 1100;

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
int16_t evaluateMove(int fromCol, int fromRow, int toCol, int toRow);
// One frame of the hand's glide toward (x, y); true once it has arrived and waited.
bool moveExampleCursor(int32_t targetX, int32_t targetY);
// The hand: hovering with its shadow while nothing is selected, resting on
// the board without one while a ball is.
void drawExampleHand();

}  // namespace br
