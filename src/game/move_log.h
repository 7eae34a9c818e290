// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The moves of the game in play, each with the position as the player saw it
// before it, for the coach's look back. The log keeps the last
// MOVE_LOG_CAPACITY moves (an older move gives way to a new one), so it never
// grows past its fixed size. A new game empties it; the undo key takes its
// last move back out; a saved game keeps it in a file of its own beside the
// saved game ("moves-KEY.dat"), with the hints the game has used.
#pragma once

#include <cstdint>

#include "game/coach.h"

namespace br {

constexpr int MOVE_LOG_CAPACITY = 2000;

struct LoggedMove {
    SeenPosition before;
    CoachMove move;
};

// Empties the log.
void clearMoveLog();
// Adds a move made from the position (the oldest goes once the log is full).
void logMove(const SeenPosition& before, CoachMove move);
// After the undo key: the last move goes when the board is again the one it was made from.
void forgetUndoneMove();
int loggedMoveCount();
// The moves from the oldest kept (0) to the last.
const LoggedMove& loggedMove(int index);
// The number the first kept move had in the game (1 for the game's first
// move, more once older moves have given way).
int32_t firstLoggedMoveNumber();

// The log's file of a rule set, beside its saved game.
const char* moveLogFileOf(int ruleSet);
// Writes the log and game.hintsUsed to the file of the rule set played; false when it could not be written.
bool saveMoveLog();
// Reads them back for the saved game just loaded; a missing, damaged or
// foreign file, or one of another game, leaves an empty log and no hints (false).
bool loadMoveLog();
// Takes a whole file image (body and trailer) into the log; false, with the
// log empty, when it is damaged or does not fit the rule set played.
bool acceptMoveLogImage(const uint8_t* image, int32_t length);
// Empties the file of the rule set played (the log in memory stays).
void deleteMoveLog();

}  // namespace br
