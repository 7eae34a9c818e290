// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The snapshot of a game in progress: one fixed buffer that serves the undo
// of the last move, the pause and the in-game menu, and the saved game in
// "back.dat" (the buffer and the digest trailer). Holds the board's colours
// and alphas, the queue's colours, the scores, the difficulty, the level and
// its progress and the play time; nothing of the animations.
#pragma once

#include <cstdint>

namespace br {

constexpr uint32_t SNAPSHOT_SIZE = 4968;
constexpr uint8_t SNAPSHOT_FORMAT = 6;
constexpr char SAVED_GAME_FILE[] = "back.dat";

// Creates the buffer when needed and marks it empty; false only when the
// buffer cannot be created.
bool invalidateSnapshot();
// Records the current game; false once the game has ended.
bool takeSnapshot();
// Loads the game from a valid snapshot and recomputes the level's rules.
bool restoreSnapshot();
// The undo key: restores the snapshot, drops the selection and empties the
// snapshot, so that only one move can be taken back.
bool undoLastMove();

// Writes the current game to "back.dat"; false when the game has ended or
// the file could not be written.
bool saveGame();
// "back.dat" is intact and holds a game. Replaces the buffer's content.
bool hasSavedGame();
bool loadSavedGame();
// Writes an empty snapshot to "back.dat".
void deleteSavedGame();

// Takes a whole "back.dat" image (snapshot and trailer) into the buffer; true
// when it is intact and holds a game that fits the rules. A damaged image
// leaves the buffer empty.
bool acceptSavedGameImage(const uint8_t* image, int32_t length);

}  // namespace br
