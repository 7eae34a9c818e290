// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The snapshot buffer and the saved games of the rule sets: see saved_game.h.
#include "game/saved_game.h"

#include <initializer_list>

#include "base/byte_order.h"
#include "base/guarded_file.h"
#include "base/tracked_memory.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "game/move_log.h"
#include "game/rule_set_file.h"

namespace br {

namespace {

constexpr RuleSetFileKind SAVED_GAME_KIND = {{'B', 'R', 'S', 'G'}, RULE_SET_SNAPSHOT_VERSION, "back"};
RuleSetFileNames savedGameNames = {};

// Where each field of a snapshot lies in the buffer; integers are little-endian.
struct SnapshotLayout {
    bool ruleSetHeader;           // opens with the rule set's header (all but Classic)
    int32_t valid;                // a game is held: non-zero in Classic's, 1 in the others
    int32_t cells;                // (colour, alpha) for each cell
    int32_t columnStep, rowStep;  // entries from (col, row) to (col + 1, row) and to (col, row + 1)
    int32_t queue;                // the colours of the coming balls
    int32_t landing;              // the landing cells' indices, -1 for none; -1: not kept
    int32_t lines, score, pending, difficulty, level, progress, playTicks;
    int32_t end;       // the first byte after the fields
    int32_t fileBody;  // the bytes of the file before its trailer
};

// Classic's layout is its first one, on its 9 x 9 board: format at 1, the
// cells row by row, fixed offsets, and the filler to SNAPSHOT_SIZE in the file.
constexpr int32_t AT_VALID = 0, AT_FORMAT = 1;
constexpr SnapshotLayout CLASSIC_LAYOUT = {.ruleSetHeader = false,
                                           .valid = AT_VALID,
                                           .cells = 2,
                                           .columnStep = 1,
                                           .rowStep = 9,
                                           .queue = 164,
                                           .landing = -1,
                                           .lines = 174,
                                           .score = 178,
                                           .pending = 182,
                                           .difficulty = 186,
                                           .level = 190,
                                           .progress = 192,
                                           .playTicks = 194,
                                           .end = 198,
                                           .fileBody = int32_t(SNAPSHOT_SIZE)};

// The other rule sets': the header, the held byte, then each field after the
// one before it, the cells column by column (a cell's entry is its index in
// game.cells, the index the landing cells hold).
constexpr int32_t COUNT_BYTES = 4, LEVEL_BYTES = 2, PROGRESS_BYTES = 2;
constexpr SnapshotLayout ruleSetLayout(int32_t columns, int32_t rows) {
    SnapshotLayout l{};
    l.ruleSetHeader = true;
    l.valid = RULE_SET_HEADER_SIZE;
    l.cells = l.valid + 1;
    l.columnStep = rows;
    l.rowStep = 1;
    l.queue = l.cells + 2 * columns * rows;
    l.landing = l.queue + QUEUE_LENGTH;
    l.lines = l.landing + MAX_BALLS_PER_TURN;
    l.score = l.lines + COUNT_BYTES;
    l.pending = l.score + COUNT_BYTES;
    l.difficulty = l.pending + COUNT_BYTES;
    l.level = l.difficulty + COUNT_BYTES;
    l.progress = l.level + LEVEL_BYTES;
    l.playTicks = l.progress + PROGRESS_BYTES;
    l.end = l.playTicks + COUNT_BYTES;
    l.fileBody = l.end;
    return l;
}
static_assert(ruleSetLayout(MAX_COLUMNS, MAX_ROWS).end <= int32_t(SNAPSHOT_SIZE),
              "the largest board's snapshot fits the buffer");

// The layout of the rule set played.
SnapshotLayout layout() {
    return game.ruleSet == RULES_CLASSIC ? CLASSIC_LAYOUT : ruleSetLayout(boardColumns(), boardRows());
}

constexpr uint8_t FRESH_FILLER = 32;
// No game comes near this many points, lines or play ticks; sums of values
// below it stay far from the end of their range while a game goes on.
constexpr int32_t COUNT_LIMIT = 100000000;
// No rule set's file is longer than Classic's; a longer one is not read.
constexpr int32_t SAVED_FILE_LENGTH = int32_t(SNAPSHOT_SIZE) + TRAILER_SIZE;

// Where a cell's (colour, alpha) lies.
int32_t cellEntry(const SnapshotLayout& l, int col, int row) {
    return l.cells + 2 * (col * l.columnStep + row * l.rowStep);
}

bool holdsGame(const uint8_t* s, const SnapshotLayout& l) {
    if (!l.ruleSetHeader) return s[AT_VALID] != 0 && s[AT_FORMAT] == SNAPSHOT_FORMAT;
    return readRuleSetHeader(s, l.end, SAVED_GAME_KIND, game.ruleSet) == HEADER_FITS && s[l.valid] == 1;
}

bool snapshotValid() { return game.snapshot && holdsGame(game.snapshot, layout()); }

// The colours a ball of a game at this level and difficulty may have: those
// of every level it went through, and the joker. Classic's file takes any
// colour up to the joker, as it always did.
bool colourFits(int8_t colour, int limit) { return colour == COLOUR_JOKER || (colour >= 0 && colour < limit); }
int colourLimit(const SnapshotLayout& l, int difficulty, int level) {
    if (!l.ruleSetHeader) return COLOUR_JOKER;
    int limit = 0;
    for (int at = difficulty; at <= level; ++at)
        if (rules().levels[at - 1].colours > limit) limit = rules().levels[at - 1].colours;
    return limit;
}

// A file can be changed and its trailer made anew: its values must be ones
// the game itself can reach before they are used as colours, cells or levels.
bool snapshotFitsRules(const uint8_t* s, const SnapshotLayout& l) {
    for (int at : {l.lines, l.score, l.pending, l.playTicks}) {
        const int32_t count = int32_t(loadLE32(s + at));
        if (count < 0 || count > COUNT_LIMIT) return false;
    }
    const int32_t difficulty = int32_t(loadLE32(s + l.difficulty));
    const int16_t level = int16_t(loadLE16(s + l.level));
    if (difficulty < 1 || difficulty > DIFFICULTIES || level < 1 || level > MAX_LEVEL) return false;
    // A game starts at the level of its difficulty and never goes down
    // (Classic's file was never asked this).
    if (l.ruleSetHeader && level < difficulty) return false;
    // Progress that reaches the level's length would raise the level as the
    // game is continued, with no line made.
    if (loadLE16(s + l.progress) >= levelLength(level, difficulty)) return false;

    const int limit = colourLimit(l, difficulty, level);
    for (int col = 0; col < boardColumns(); ++col)
        for (int row = 0; row < boardRows(); ++row) {
            const uint8_t* entry = s + cellEntry(l, col, row);
            const int8_t colour = int8_t(entry[0]);
            if ((colour != COLOUR_EMPTY && !colourFits(colour, limit)) || entry[1] > 100) return false;
        }
    for (int i = 0; i < QUEUE_LENGTH; ++i)
        if (!colourFits(int8_t(s[l.queue + i]), limit)) return false;
    if (l.landing < 0) return true;
    // A landing cell is a free cell of the board that no other coming ball lands on.
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
        const int8_t cell = int8_t(s[l.landing + i]);
        if (cell == -1) continue;
        if (!rules().landingShown || cell < 0 || cell >= cellCount()) return false;
        if (int8_t(s[cellEntry(l, cell / boardRows(), cell % boardRows())]) != COLOUR_EMPTY) return false;
        for (int j = 0; j < i; ++j)
            if (int8_t(s[l.landing + j]) == cell) return false;
    }
    return true;
}

// The saved game's file from the buffer, or an empty one: for Classic the
// buffer as it stands (its first byte zero), for the others the header and
// zeros.
bool writeSnapshotFile(const SnapshotLayout& l, bool empty) {
    static uint8_t image[SAVED_FILE_LENGTH];
    if (empty && l.ruleSetHeader) {
        for (int32_t i = 0; i < l.fileBody; ++i) image[i] = 0;
        putRuleSetHeader(image, SAVED_GAME_KIND, game.ruleSet);
    } else {
        for (int32_t i = 0; i < l.fileBody; ++i) image[i] = game.snapshot[i];
    }
    return writeGuardedFile(savedGameFileOf(game.ruleSet), image, l.fileBody);
}

// acceptSavedGameImage, and what the header said of the image when the rule
// set has one (HEADER_FOREIGN when it was refused before the header).
bool takeImage(const uint8_t* image, int32_t length, HeaderVerdict* verdict) {
    *verdict = HEADER_FOREIGN;
    if (!invalidateSnapshot() || !trailerMatches(image, length)) return false;
    const SnapshotLayout l = layout();
    const int32_t body = length - TRAILER_SIZE;
    if (l.ruleSetHeader) {
        *verdict = readRuleSetHeader(image, body, SAVED_GAME_KIND, game.ruleSet);
        if (*verdict != HEADER_FITS) return false;
    }
    if (body != l.fileBody) return false;
    for (int32_t i = 0; i < body; ++i) game.snapshot[i] = image[i];
    for (uint32_t i = uint32_t(body); i < SNAPSHOT_SIZE; ++i) game.snapshot[i] = FRESH_FILLER;
    if (holdsGame(game.snapshot, l) && snapshotFitsRules(game.snapshot, l)) return true;
    invalidateSnapshot();
    return false;
}

}  // namespace

const char* savedGameFileOf(int ruleSet) {
    return ruleSet == RULES_CLASSIC ? SAVED_GAME_FILE : ruleSetFileName(savedGameNames, SAVED_GAME_KIND, ruleSet);
}

bool invalidateSnapshot() {
    if (!game.snapshot) {
        game.snapshot = static_cast<uint8_t*>(allocMemory(SNAPSHOT_SIZE, MEM_KEEP));
        if (!game.snapshot) return false;
        for (uint32_t i = 0; i < SNAPSHOT_SIZE; ++i) game.snapshot[i] = FRESH_FILLER;
    }
    // Classic's held byte and format; in the others' layout the header's tag.
    game.snapshot[AT_VALID] = 0;
    game.snapshot[AT_FORMAT] = 0;
    return true;
}

bool takeSnapshot() {
    if (game.gameEnded || !invalidateSnapshot()) return false;
    const SnapshotLayout l = layout();
    uint8_t* s = game.snapshot;
    if (l.ruleSetHeader) {
        putRuleSetHeader(s, SAVED_GAME_KIND, game.ruleSet);
    } else {
        s[AT_FORMAT] = SNAPSHOT_FORMAT;
    }
    s[l.valid] = 1;
    for (int col = 0; col < boardColumns(); ++col)
        for (int row = 0; row < boardRows(); ++row) {
            uint8_t* entry = s + cellEntry(l, col, row);
            entry[0] = uint8_t(cellAt(col, row).colour);
            entry[1] = cellAt(col, row).alpha;
        }
    for (int i = 0; i < QUEUE_LENGTH; ++i) s[l.queue + i] = uint8_t(game.nextBalls[i].colour);
    if (l.landing >= 0)
        for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) s[l.landing + i] = uint8_t(game.landing[i]);
    storeLE32(s + l.lines, game.lines);
    storeLE32(s + l.score, game.score);
    storeLE32(s + l.pending, game.pendingPoints);
    storeLE32(s + l.difficulty, game.difficulty);
    storeLE16(s + l.level, game.level);
    storeLE16(s + l.progress, game.levelProgress);
    storeLE32(s + l.playTicks, game.playTicks);
    // What a snapshot of a larger layout left behind goes: Classic's file
    // holds the filler there.
    for (uint32_t i = uint32_t(l.end); i < SNAPSHOT_SIZE; ++i) s[i] = FRESH_FILLER;
    return true;
}

bool restoreSnapshot() {
    if (!snapshotValid()) return false;
    const SnapshotLayout l = layout();
    const uint8_t* s = game.snapshot;
    for (int col = 0; col < boardColumns(); ++col)
        for (int row = 0; row < boardRows(); ++row) {
            const uint8_t* entry = s + cellEntry(l, col, row);
            cellAt(col, row).colour = int8_t(entry[0]);
            cellAt(col, row).alpha = entry[1];
        }
    for (int i = 0; i < QUEUE_LENGTH; ++i) game.nextBalls[i].colour = int8_t(s[l.queue + i]);
    // A layout without landing cells is a rule set's that shows none.
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) game.landing[i] = l.landing >= 0 ? int8_t(s[l.landing + i]) : -1;
    game.lines = int32_t(loadLE32(s + l.lines));
    game.score = int32_t(loadLE32(s + l.score));
    game.pendingPoints = int32_t(loadLE32(s + l.pending));
    game.difficulty = int32_t(loadLE32(s + l.difficulty));
    game.level = int16_t(loadLE16(s + l.level));
    game.levelProgress = loadLE16(s + l.progress);
    game.playTicks = int32_t(loadLE32(s + l.playTicks));
    addLineProgress(0);
    return true;
}

bool undoLastMove() {
    if (!restoreSnapshot()) return false;
    game.selectedCol = -1;
    game.selectedRow = -1;
    invalidateSnapshot();
    forgetUndoneMove();
    return true;
}

// The moves go beside the game; a game whose moves could not be written is
// still saved (only its look back would be shorter).
bool saveGame() {
    if (!takeSnapshot() || !writeSnapshotFile(layout(), false)) return false;
    saveMoveLog();
    return true;
}

bool acceptSavedGameImage(const uint8_t* image, int32_t length) {
    HeaderVerdict verdict;
    return takeImage(image, length, &verdict);
}

bool hasSavedGame() {
    const char* name = savedGameFileOf(game.ruleSet);
    int32_t length = 0;
    uint8_t* image = loadGuardedFile(name, SAVED_FILE_LENGTH, &length);
    if (!image) return false;
    HeaderVerdict verdict;
    const bool valid = takeImage(image, length, &verdict);
    sayFileRefused(name, verdict, image);
    freeMemory(image);
    return valid;
}

bool loadSavedGame() {
    // hasSavedGame has just put the file's snapshot into the buffer; reading
    // the file a second time could only see a different file.
    if (!hasSavedGame() || !restoreSnapshot()) return false;
    loadMoveLog();
    return true;
}

void deleteSavedGame() {
    if (invalidateSnapshot()) writeSnapshotFile(layout(), true);
    deleteMoveLog();
}

}  // namespace br
