// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's moves and their file: see move_log.h. The file is the rule set's
// header (rule_set_file.h), then the hints used (2 bytes), the number of the
// first kept move (4), the count of moves (2) and the board as it stood when
// the file was written (one byte a cell), then each move: the level, the
// count of the tray's balls, their five colours, their five landing cells,
// the board before it (one byte a cell) and the move (from column, row, to
// column, row). All numbers are big-endian; the digest trailer follows.
#include "game/move_log.h"

#include "base/byte_order.h"
#include "base/engine_services.h"
#include "base/file_layer.h"
#include "base/guarded_file.h"
#include "base/run_reset.h"
#include "base/tracked_memory.h"
#include "game/game_state.h"
#include "game/rule_set_file.h"

namespace br {

namespace {

constexpr RuleSetFileKind MOVE_LOG_KIND = {{'B', 'R', 'M', 'L'}, 1, "moves"};
RuleSetFileNames moveLogNames = {};

constexpr int32_t AT_HINTS = RULE_SET_HEADER_SIZE, AT_FIRST = AT_HINTS + 2, AT_COUNT = AT_FIRST + 4,
                  AT_BOARD = AT_COUNT + 2;
constexpr int32_t MOVE_FIXED_BYTES = 2 + 2 * MAX_BALLS_PER_TURN + 4;  // all of a move but its board
constexpr int32_t MOST_BODY = AT_BOARD + MAX_CELLS + MOVE_LOG_CAPACITY * (MOVE_FIXED_BYTES + MAX_CELLS);
static_assert(MOST_BODY + TRAILER_SIZE <= GUARDED_FILE_LIMIT, "the largest log fits a guarded file");
static_assert(MOVE_LOG_CAPACITY <= UINT16_MAX, "the count fits its two bytes");

// A ring of the last moves: `count` of them, the oldest at `oldest`.
LoggedMove ring[MOVE_LOG_CAPACITY];
int oldest = 0, count = 0;
int32_t firstNumber = 1;
// The rule sets whose file is known to hold no moves in this run.
bool knownEmpty[RULE_SET_COUNT] = {};

int32_t bodyLength(int moves) { return AT_BOARD + cellCount() + moves * (MOVE_FIXED_BYTES + cellCount()); }

bool isColour(int v) { return v >= COLOUR_EMPTY && v <= COLOUR_JOKER; }
bool isBall(int v) { return v >= 0 && v <= COLOUR_JOKER; }

// One move's bytes back into a logged move; false when any of them could not
// have been written by the game for the rule set played.
bool readMove(const uint8_t* p, LoggedMove& m) {
    SeenPosition& s = m.before;
    s = SeenPosition{};
    s.ruleSet = game.ruleSet;
    s.difficulty = int8_t(game.difficulty);
    s.level = int8_t(p[0]);
    s.comingCount = int8_t(p[1]);
    if (s.level < 1 || s.level > LEVELS || s.comingCount < 0 || s.comingCount > MAX_BALLS_PER_TURN) return false;
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
        s.coming[i] = int8_t(p[2 + i]);
        s.landing[i] = int8_t(p[2 + MAX_BALLS_PER_TURN + i]);
        if (i < s.comingCount ? !isBall(s.coming[i]) : s.coming[i] != COLOUR_EMPTY) return false;
        if (s.landing[i] < -1 || s.landing[i] >= cellCount()) return false;
    }
    const uint8_t* cells = p + 2 + 2 * MAX_BALLS_PER_TURN;
    for (int i = 0; i < MAX_CELLS; ++i) s.cells[i] = COLOUR_EMPTY;
    for (int i = 0; i < cellCount(); ++i) {
        s.cells[i] = int8_t(cells[i]);
        if (!isColour(s.cells[i])) return false;
    }
    const uint8_t* move = cells + cellCount();
    m.move = CoachMove{int8_t(move[0]), int8_t(move[1]), int8_t(move[2]), int8_t(move[3])};
    return onBoard(m.move.fromCol, m.move.fromRow) && onBoard(m.move.toCol, m.move.toRow) &&
           isBall(s.cells[cellIndex(m.move.fromCol, m.move.fromRow)]) &&
           s.cells[cellIndex(m.move.toCol, m.move.toRow)] == COLOUR_EMPTY;
}

void writeMove(uint8_t* p, const LoggedMove& m) {
    const SeenPosition& s = m.before;
    p[0] = uint8_t(s.level);
    p[1] = uint8_t(s.comingCount);
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
        p[2 + i] = uint8_t(i < s.comingCount ? s.coming[i] : COLOUR_EMPTY);
        p[2 + MAX_BALLS_PER_TURN + i] = uint8_t(s.landing[i]);
    }
    uint8_t* cells = p + 2 + 2 * MAX_BALLS_PER_TURN;
    for (int i = 0; i < cellCount(); ++i) cells[i] = uint8_t(s.cells[i]);
    uint8_t* move = cells + cellCount();
    move[0] = uint8_t(m.move.fromCol);
    move[1] = uint8_t(m.move.fromRow);
    move[2] = uint8_t(m.move.toCol);
    move[3] = uint8_t(m.move.toRow);
}

bool sameBoard(const int8_t* cells) {
    for (int i = 0; i < cellCount(); ++i)
        if (cells[i] != game.cells[i].colour) return false;
    return true;
}

}  // namespace

void clearMoveLog() {
    oldest = 0;
    count = 0;
    firstNumber = 1;
}

void logMove(const SeenPosition& before, CoachMove move) {
    if (count == MOVE_LOG_CAPACITY) {
        oldest = (oldest + 1) % MOVE_LOG_CAPACITY;
        --count;
        ++firstNumber;
    }
    ring[(oldest + count) % MOVE_LOG_CAPACITY] = LoggedMove{before, move};
    ++count;
}

void forgetUndoneMove() {
    if (count > 0 && sameBoard(loggedMove(count - 1).before.cells)) --count;
}

int loggedMoveCount() { return count; }

const LoggedMove& loggedMove(int index) { return ring[(oldest + index) % MOVE_LOG_CAPACITY]; }

int32_t firstLoggedMoveNumber() { return firstNumber; }

const char* moveLogFileOf(int ruleSet) { return ruleSetFileName(moveLogNames, MOVE_LOG_KIND, ruleSet); }

namespace {

// The file with the first `moves` moves of the log and the hints given.
bool writeMoveLog(int moves, uint16_t hints) {
    const int32_t length = bodyLength(moves);
    uint8_t* image = static_cast<uint8_t*>(allocMemory(uint32_t(length + TRAILER_SIZE), 0));
    if (!image) return false;
    putRuleSetHeader(image, MOVE_LOG_KIND, game.ruleSet);
    storeBE16(image + AT_HINTS, hints);
    storeBE32(image + AT_FIRST, uint32_t(firstNumber));
    storeBE16(image + AT_COUNT, uint16_t(moves));
    for (int i = 0; i < cellCount(); ++i) image[AT_BOARD + i] = uint8_t(game.cells[i].colour);
    const int32_t step = MOVE_FIXED_BYTES + cellCount();
    for (int i = 0; i < moves; ++i) writeMove(image + AT_BOARD + cellCount() + i * step, loggedMove(i));
    const bool written = writeGuardedFile(moveLogFileOf(game.ruleSet), image, length);
    freeMemory(image);
    return written;
}

}  // namespace

bool saveMoveLog() {
    knownEmpty[game.ruleSet] = false;
    return writeMoveLog(count, game.hintsUsed);
}

bool acceptMoveLogImage(const uint8_t* image, int32_t length) {
    clearMoveLog();
    game.hintsUsed = 0;
    if (!trailerMatches(image, length)) return false;
    const int32_t body = length - TRAILER_SIZE;
    if (readRuleSetHeader(image, body, MOVE_LOG_KIND, game.ruleSet) != HEADER_FITS || body < AT_BOARD) return false;
    const int moves = loadBE16(image + AT_COUNT);
    const uint32_t first = loadBE32(image + AT_FIRST);
    if (moves > MOVE_LOG_CAPACITY || body != bodyLength(moves) || first < 1 || first > INT32_MAX - MOVE_LOG_CAPACITY)
        return false;
    // The log belongs to the game it was saved with: the board it ends on is that game's.
    int8_t board[MAX_CELLS];
    for (int i = 0; i < cellCount(); ++i) board[i] = int8_t(image[AT_BOARD + i]);
    if (!sameBoard(board)) return false;
    const int32_t step = MOVE_FIXED_BYTES + cellCount();
    for (int i = 0; i < moves; ++i) {
        if (!readMove(image + AT_BOARD + cellCount() + i * step, ring[i])) {
            clearMoveLog();
            return false;
        }
    }
    count = moves;
    firstNumber = int32_t(first);
    game.hintsUsed = loadBE16(image + AT_HINTS);
    return true;
}

bool loadMoveLog() {
    clearMoveLog();
    int32_t length = 0;
    uint8_t* image = loadGuardedFile(moveLogFileOf(game.ruleSet), MOST_BODY + TRAILER_SIZE, &length);
    if (!image) return false;
    const bool taken = acceptMoveLogImage(image, length);
    freeMemory(image);
    return taken;
}

void deleteMoveLog() {
    // Most games start with no file there, or an empty one already: nothing is written then.
    if (knownEmpty[game.ruleSet]) return;
    if (fileExists(moveLogFileOf(game.ruleSet), OPEN_IN_WRITE_FOLDER)) writeMoveLog(0, 0);
    knownEmpty[game.ruleSet] = true;
}

namespace {
const ResetHook moduleReset([] {
    clearMoveLog();
    for (bool& empty : knownEmpty) empty = false;
});
}  // namespace

}  // namespace br
