// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The snapshot of a game in progress: one fixed buffer that serves the undo
// of the last move, the pause and the in-game menu, and the saved game of the
// rule set played (the snapshot and the digest trailer). Holds the board's
// colours and alphas, the queue's colours, the landing cells of the coming
// balls, the scores, the difficulty, the level and its progress and the play
// time; nothing of the animations. Its layout is the rule set's:
// - Classic: "back.dat", the whole buffer in its first layout (format 6, the
//   cells row by row at fixed offsets, no landing cells, since Classic shows
//   none), filler up to SNAPSHOT_SIZE;
// - every other rule set: "back-KEY.dat", the rule set's header
//   (rule_set_file.h), then the fields at offsets that follow from the rule
//   set's cell count (the cells column by column), and nothing after them.
// The layouts are written down in docs/save-files.md.
#pragma once

#include <cstdint>

namespace br {

constexpr uint32_t SNAPSHOT_SIZE = 4968;
constexpr uint8_t SNAPSHOT_FORMAT = 6;  // Classic's
constexpr char SAVED_GAME_FILE[] = "back.dat";
// The version of the other rule sets' layout, in their header.
constexpr uint8_t RULE_SET_SNAPSHOT_VERSION = 1;

// The saved game's file of a rule set: "back.dat" for Classic, "back-KEY.dat"
// for the others.
const char* savedGameFileOf(int ruleSet);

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

// These act on the file of the rule set played (game.ruleSet).
// Writes the current game; false when the game has ended or the file could
// not be written.
bool saveGame();
// The file is intact and holds a game of the rule set. Replaces the buffer's
// content. A file of another rule set, board or format is said in one line
// on standard error (rule_set_file.h).
bool hasSavedGame();
bool loadSavedGame();
// Writes an empty saved game.
void deleteSavedGame();

// Takes a whole image of the rule set's file (snapshot and trailer) into the
// buffer; true when it is intact and holds a game that fits the rules. A
// damaged image leaves the buffer empty. Says nothing.
bool acceptSavedGameImage(const uint8_t* image, int32_t length);

}  // namespace br
