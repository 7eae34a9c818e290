// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The snapshot buffer and "back.dat": see saved_game.h.
#include "game/saved_game.h"

#include <initializer_list>

#include "base/byte_order.h"
#include "base/guarded_file.h"
#include "base/tracked_memory.h"
#include "game/board_rules.h"
#include "game/game_state.h"

namespace br {

namespace {

// Layout of the buffer; integers are little-endian, cells row by row.
constexpr int AT_VALID = 0, AT_FORMAT = 1, AT_CELLS = 2, AT_QUEUE = 164, AT_LINES = 174, AT_SCORE = 178,
              AT_PENDING = 182, AT_DIFFICULTY = 186, AT_LEVEL = 190, AT_PROGRESS = 192, AT_PLAY_TICKS = 194;
constexpr uint8_t FRESH_FILLER = 32;
// No game comes near this many points, lines or play ticks; sums of values
// below it stay far from the end of their range while a game goes on.
constexpr int32_t COUNT_LIMIT = 100000000;
constexpr int32_t SAVED_FILE_LENGTH = int32_t(SNAPSHOT_SIZE) + TRAILER_SIZE;

uint8_t* cellEntry(uint8_t* buffer, int col, int row) { return buffer + AT_CELLS + 2 * (row * boardColumns() + col); }

bool snapshotValid() {
    return game.snapshot && game.snapshot[AT_VALID] != 0 && game.snapshot[AT_FORMAT] == SNAPSHOT_FORMAT;
}

// A file can be changed and its trailer made anew: its values must be ones
// the game itself can reach before they are used as colours or levels.
bool snapshotFitsRules(const uint8_t* s) {
    for (int i = 0; i < cellCount(); ++i) {
        const int8_t colour = int8_t(s[AT_CELLS + 2 * i]);
        if (colour < COLOUR_EMPTY || colour > COLOUR_JOKER || s[AT_CELLS + 2 * i + 1] > 100) return false;
    }
    for (int i = 0; i < QUEUE_LENGTH; ++i) {
        const int8_t colour = int8_t(s[AT_QUEUE + i]);
        if (colour < 0 || colour > COLOUR_JOKER) return false;
    }
    for (int at : {AT_LINES, AT_SCORE, AT_PENDING, AT_PLAY_TICKS}) {
        const int32_t count = int32_t(loadLE32(s + at));
        if (count < 0 || count > COUNT_LIMIT) return false;
    }
    const int32_t difficulty = int32_t(loadLE32(s + AT_DIFFICULTY));
    const int16_t level = int16_t(loadLE16(s + AT_LEVEL));
    if (difficulty < 1 || difficulty > 3 || level < 1 || level > MAX_LEVEL) return false;
    // Progress that reaches the level's length would raise the level as the
    // game is continued, with no line made.
    return loadLE16(s + AT_PROGRESS) < levelLength(level, difficulty);
}

bool writeSnapshotFile() {
    static uint8_t image[SAVED_FILE_LENGTH];
    for (uint32_t i = 0; i < SNAPSHOT_SIZE; ++i) image[i] = game.snapshot[i];
    return writeGuardedFile(SAVED_GAME_FILE, image, int32_t(SNAPSHOT_SIZE));
}

}  // namespace

bool invalidateSnapshot() {
    if (!game.snapshot) {
        game.snapshot = static_cast<uint8_t*>(allocMemory(SNAPSHOT_SIZE, MEM_KEEP));
        if (!game.snapshot) return false;
        for (uint32_t i = 0; i < SNAPSHOT_SIZE; ++i) game.snapshot[i] = FRESH_FILLER;
    }
    game.snapshot[AT_VALID] = 0;
    game.snapshot[AT_FORMAT] = 0;
    return true;
}

bool takeSnapshot() {
    if (game.gameEnded || !invalidateSnapshot()) return false;
    uint8_t* s = game.snapshot;
    s[AT_VALID] = 1;
    s[AT_FORMAT] = SNAPSHOT_FORMAT;
    for (int row = 0; row < boardRows(); ++row)
        for (int col = 0; col < boardColumns(); ++col) {
            uint8_t* entry = cellEntry(s, col, row);
            entry[0] = uint8_t(cellAt(col, row).colour);
            entry[1] = cellAt(col, row).alpha;
        }
    for (int i = 0; i < QUEUE_LENGTH; ++i) s[AT_QUEUE + i] = uint8_t(game.nextBalls[i].colour);
    storeLE32(s + AT_LINES, game.lines);
    storeLE32(s + AT_SCORE, game.score);
    storeLE32(s + AT_PENDING, game.pendingPoints);
    storeLE32(s + AT_DIFFICULTY, game.difficulty);
    storeLE16(s + AT_LEVEL, game.level);
    storeLE16(s + AT_PROGRESS, game.levelProgress);
    storeLE32(s + AT_PLAY_TICKS, game.playTicks);
    return true;
}

bool restoreSnapshot() {
    if (!snapshotValid()) return false;
    uint8_t* s = game.snapshot;
    for (int row = 0; row < boardRows(); ++row)
        for (int col = 0; col < boardColumns(); ++col) {
            const uint8_t* entry = cellEntry(s, col, row);
            cellAt(col, row).colour = int8_t(entry[0]);
            cellAt(col, row).alpha = entry[1];
        }
    for (int i = 0; i < QUEUE_LENGTH; ++i) game.nextBalls[i].colour = int8_t(s[AT_QUEUE + i]);
    game.lines = int32_t(loadLE32(s + AT_LINES));
    game.score = int32_t(loadLE32(s + AT_SCORE));
    game.pendingPoints = int32_t(loadLE32(s + AT_PENDING));
    game.difficulty = int32_t(loadLE32(s + AT_DIFFICULTY));
    game.level = int16_t(loadLE16(s + AT_LEVEL));
    game.levelProgress = loadLE16(s + AT_PROGRESS);
    game.playTicks = int32_t(loadLE32(s + AT_PLAY_TICKS));
    addLineProgress(0);
    return true;
}

bool undoLastMove() {
    if (!restoreSnapshot()) return false;
    game.selectedCol = -1;
    game.selectedRow = -1;
    invalidateSnapshot();
    return true;
}

bool saveGame() { return takeSnapshot() && writeSnapshotFile(); }

bool acceptSavedGameImage(const uint8_t* image, int32_t length) {
    if (!invalidateSnapshot()) return false;
    if (length != SAVED_FILE_LENGTH || !trailerMatches(image, length)) return false;
    for (uint32_t i = 0; i < SNAPSHOT_SIZE; ++i) game.snapshot[i] = image[i];
    if (snapshotValid() && snapshotFitsRules(game.snapshot)) return true;
    invalidateSnapshot();
    return false;
}

bool hasSavedGame() {
    int32_t length = 0;
    uint8_t* image = loadGuardedFile(SAVED_GAME_FILE, SAVED_FILE_LENGTH, &length);
    if (!image) return false;
    const bool valid = acceptSavedGameImage(image, length);
    freeMemory(image);
    return valid;
}

bool loadSavedGame() {
    // hasSavedGame has just put the file's snapshot into the buffer; reading
    // the file a second time could only see a different file.
    return hasSavedGame() && restoreSnapshot();
}

void deleteSavedGame() {
    if (invalidateSnapshot()) writeSnapshotFile();
}

}  // namespace br
