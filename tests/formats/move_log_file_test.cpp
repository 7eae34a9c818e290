// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "moves-small.dat" pinned by known bytes: a log of two moves written out
// below field by field is read into those moves, and the same moves are
// saved as exactly those bytes. The reader's checks, each reached by a file
// that breaks only it, are in tests/game/move_log_test.cpp.
#include <cstring>
#include <string>

#include "formats/twin_cases.h"
#include "game/game_fixture.h"
#include "game/move_log.h"

namespace br::test {
namespace {

constexpr uint8_t E = 0xFF;  // an empty cell, no landing cell or no ball: -1

struct Ball {
    int col, row;
    int8_t colour;
};

// Small's 49 cells column by column (a cell's index is col × 7 + row), one byte each.
Bytes smallBoard(const std::vector<Ball>& balls) {
    Bytes b(49, E);
    for (const Ball& ball : balls) b.at(size_t(ball.col * 7 + ball.row)) = uint8_t(ball.colour);
    return b;
}

const std::vector<Ball> FIRST_BOARD = {{0, 0, 1}, {6, 6, 9}};
// After the first move: its tray's balls landed on cells 17 (2, 3) and 30 (4, 2).
const std::vector<Ball> SECOND_BOARD = {{3, 3, 1}, {6, 6, 9}, {2, 3, 4}, {4, 2, 0}};
const std::vector<Ball> END_BOARD = {{3, 3, 1}, {6, 6, 9}, {2, 3, 4}, {5, 0, 0}, {1, 1, 2}, {1, 2, 9}, {1, 3, 5}};

// The header names the kind of file ("BRML"), its version (1), the rule
// set's key padded with zeros to eight bytes, and the board's columns and
// rows. Then, big-endian, the hints (259), the first kept move's number (1),
// the count (2), the board the log ends on, and each move: level, the tray's
// ball count, five colours, five landing cells, the board before it, and
// from column, row, to column, row. The trailer was computed by
// tests/formats/derive_bytes.py with Python's hashlib, not by the game.
const Bytes KNOWN_MOVES = join({
    {'B', 'R', 'M', 'L', 0x01, 's', 'm', 'a', 'l', 'l', 0, 0, 0, 7, 7},
    {0x01, 0x03},              // 259 hints
    {0x00, 0x00, 0x00, 0x01},  // the game's first move is the first kept
    {0x00, 0x02},              // two moves
    smallBoard(END_BOARD),
    {3, 2, 4, 0, E, E, E, 17, 30, E, E, E},  // level 3; colours 4 and 0 coming, onto 17 and 30
    smallBoard(FIRST_BOARD),
    {0, 0, 3, 3},                           // (0, 0) to (3, 3)
    {4, 3, 2, 9, 5, E, E, 8, 9, 10, E, E},  // level 4; 2, a joker and 5 coming, onto 8, 9 and 10
    smallBoard(SECOND_BOARD),
    {4, 2, 5, 0},  // (4, 2) to (5, 0)
    {0x84, 0x55, 0x52, 0x7E, 0x52, 0x55, 0x7E, 0x85, 0x55, 0x52, 0x80, 0x55, 0x54, 0x84, 0x85, 0x54,
     0x81, 0x87, 0x7E, 0x7F, 0x7F, 0x85, 0x82, 0x81, 0x52, 0x7F, 0x54, 0x51, 0x54, 0x80, 0x51, 0x83},
});

struct KnownMove {
    int8_t level;
    std::vector<int8_t> coming, landing;
    const std::vector<Ball>& board;
    CoachMove move;
};
const KnownMove KNOWN_LOG[] = {
    {3, {4, 0}, {17, 30}, FIRST_BOARD, {0, 0, 3, 3}},
    {4, {2, 9, 5}, {8, 9, 10}, SECOND_BOARD, {4, 2, 5, 0}},
};

SeenPosition positionOf(const KnownMove& k) {
    SeenPosition p{};
    p.ruleSet = RULES_SMALL;
    p.difficulty = 2;
    p.level = k.level;
    p.comingCount = int8_t(k.coming.size());
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
        p.coming[i] = i < p.comingCount ? k.coming[size_t(i)] : COLOUR_EMPTY;
        p.landing[i] = i < int(k.landing.size()) ? k.landing[size_t(i)] : int8_t(-1);
    }
    for (int8_t& c : p.cells) c = COLOUR_EMPTY;
    for (const Ball& b : k.board) p.cells[b.col * 7 + b.row] = b.colour;
    return p;
}

// A fresh run: the log's file is not yet known to be empty.
class MoveLogFile : public ResetGameFixture {
protected:
    void SetUp() override {
        ResetGameFixture::SetUp();
        useRules(RULES_SMALL);
        game.difficulty = 2;
        for (const Ball& b : END_BOARD) cellAt(b.col, b.row).colour = b.colour;
    }
};

TEST_F(MoveLogFile, KnownBytesReadIntoTheLogAndTheLogIsWrittenAsThem) {
    writeBytes("data/moves-small.dat", KNOWN_MOVES);
    ASSERT_TRUE(loadMoveLog());
    EXPECT_EQ(game.hintsUsed, 259);
    EXPECT_EQ(firstLoggedMoveNumber(), 1);
    ASSERT_EQ(loggedMoveCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const SeenPosition expected = positionOf(KNOWN_LOG[i]);
        const LoggedMove& m = loggedMove(i);
        EXPECT_EQ(m.before.level, expected.level);
        EXPECT_EQ(m.before.comingCount, expected.comingCount);
        EXPECT_EQ(0, std::memcmp(m.before.coming, expected.coming, sizeof expected.coming));
        EXPECT_EQ(0, std::memcmp(m.before.landing, expected.landing, sizeof expected.landing));
        EXPECT_EQ(0, std::memcmp(m.before.cells, expected.cells, sizeof expected.cells));
        EXPECT_TRUE(m.move == KNOWN_LOG[i].move);
    }

    // The same moves logged in a game, saved as exactly those bytes.
    writeText("data/moves-small.dat", "");
    clearMoveLog();
    for (const KnownMove& k : KNOWN_LOG) logMove(positionOf(k), k.move);
    game.hintsUsed = 259;
    ASSERT_TRUE(saveMoveLog());
    const std::string written = readText("data/moves-small.dat");
    EXPECT_EQ(Bytes(written.begin(), written.end()), KNOWN_MOVES);
}

TEST_F(MoveLogFile, AnEmptiedLogIsTheHeaderTheBoardAndNoMoves) {
    writeBytes("data/moves-small.dat", KNOWN_MOVES);
    clearMoveLog();  // as a new game does before the old one's file is emptied
    deleteMoveLog();
    const std::string text = readText("data/moves-small.dat");
    const Bytes emptied(text.begin(), text.end());
    ASSERT_EQ(emptied.size(), 15u + 8 + 49 + TRAILER_SIZE);
    EXPECT_EQ(cutTo(emptied, 15), cutTo(KNOWN_MOVES, 15));
    EXPECT_EQ(Bytes(emptied.begin() + 15, emptied.begin() + 23), Bytes({0, 0, 0, 0, 0, 1, 0, 0}))
        << "no hints, the first move numbered 1, no moves";
    EXPECT_EQ(Bytes(emptied.begin() + 23, emptied.begin() + 72), smallBoard(END_BOARD));
    game.hintsUsed = 6;
    EXPECT_TRUE(loadMoveLog());
    EXPECT_EQ(loggedMoveCount(), 0);
    EXPECT_EQ(game.hintsUsed, 0);
}

}  // namespace
}  // namespace br::test
