// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the board: the path search, picking and moving a ball, the
// wobble that spreads over touching balls, finding and scoring runs of five or
// more (jokers match every colour), level progress with the rules of each
// level, the queue of coming balls, placing new balls and the end of a game.
// Everything acts on the one game record (game_state.h).
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace br {

struct PathStep {
    int32_t col, row;
};

// A shortest path on the board has fewer steps than the board has cells; one
// entry per cell is always enough, however maze-like the balls stand.
constexpr int MOVE_PATH_CAPACITY = MAX_CELLS;

// Filled by findPath: entry 0 is the first step after the start, the last
// used entry is the target.
extern PathStep movePath[MOVE_PATH_CAPACITY];

// Length of the shortest path over empty cells from start to target (0: none).
uint16_t findPath(int startCol, int startRow, int targetCol, int targetRow);
// The same on a board of the rule set played given by its colours (as game.cells' are kept).
uint16_t findPathOn(const int8_t* colours, int startCol, int startRow, int targetCol, int targetRow);
// On the board, holds a ball, and at least one 4-neighbour is empty.
bool isPickable(int col, int row);
// Selects the ball, or makes the cell wobble when it cannot be picked.
void pickBall(int col, int row);
// Moves the selected ball to an empty cell, or moves or drops the selection.
void actOnCell(int col, int row);
// Removes and scores every run of the rule set's length or more; true when any was removed.
bool checkLines();
// Adds made lines to the level's progress (the next level once its length is
// reached) and sets the level's rules.
void addLineProgress(uint16_t count);
// The lines that leave a level at a difficulty (1 to 3).
int32_t levelLength(int32_t level, int32_t difficulty);
int8_t randomBallColour();
void refillQueue();
int8_t takeNextBall();
void spawnBalls(int count);
int countEmptyCells();
void startWobble(int col, int row, int amplitude);
// With the landing cells shown: chooses, at random, a free cell for each ball
// of the next turn (game.landing); without, clears them. Draws nothing at
// random when they are not shown.
void chooseLandingCells();
// Draws another free cell for a coming ball whose landing cell has been filled.
void keepLandingCellsFree();
void endGame(const char* message, GameEndKind kind);

// A new game at the current difficulty: an empty board, scores and progress
// cleared, the level's rules, a new queue and the first balls. Leaves the
// flying balls and the end flag to the caller.
void setUpNewGame();

}  // namespace br
