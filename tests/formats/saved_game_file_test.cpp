// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "back.dat" pinned by known bytes: a game written out below field by field is
// continued from those bytes, and the same game is saved as exactly them.
// Then every check of the reader, each reached by a file one value past what
// the game can reach, beside its twin at that very edge.
#include <string>

#include "base/guarded_file.h"
#include "formats/twin_cases.h"
#include "game/game_fixture.h"
#include "game/saved_game.h"

namespace br::test {
namespace {

constexpr uint8_t E = 0xFF;  // an empty cell's colour, -1

// The snapshot: numbers little-endian, cells row by row as (colour, alpha).
const Bytes KNOWN_SNAPSHOT_START = {
    0x01, 0x06,  // a game is held; snapshot format 6
    // Row 0: a colour-0 ball in column 0, a joker (9) in column 8.
    0x00, 100, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, 0x09, 100, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E,
    0,                                                     // row 1
    E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0,  // row 2
    E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0,  // row 3
    // Row 4: colour 5 in column 2, fading in at alpha 40.
    E, 0, E, 0, 0x05, 40, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E,
    0,                                                     // row 5
    E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0,  // row 6
    E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0, E, 0,  // row 7
    // Row 8: colour 8 in column 3.
    E, 0, E, 0, E, 0, 0x08, 100, E, 0, E, 0, E, 0, E, 0, E, 0, 0x01, 0x02, 0x03, 0x04, 0x00, 0x09, 0x05, 0x06, 0x07,
    0x08,                    // the ten coming balls
    0x25, 0x00, 0x00, 0x00,  // 37 lines
    0x40, 0xE2, 0x01, 0x00,  // 123456 points
    0x19, 0x00, 0x00, 0x00,  // 25 points pending
    0x02, 0x00, 0x00, 0x00,  // difficulty 2, Medium
    0x04, 0x00,              // level 4
    0x0B, 0x00,              // 11 lines into the level
    0x06, 0x12, 0x0F, 0x00,  // 987654 ms of play
};
constexpr size_t SNAPSHOT_BYTES = 4968, FILLER_AT = 198;
// The rest of the snapshot is its buffer's filler, spaces; then the trailer
// (see trailer_test.cpp), computed by tests/formats/derive_bytes.py with
// Python's hashlib.
const Bytes KNOWN_SAVED_GAME = join({
    KNOWN_SNAPSHOT_START,
    Bytes(SNAPSHOT_BYTES - FILLER_AT, ' '),
    {0x80, 0x7F, 0x80, 0x53, 0x54, 0x55, 0x86, 0x55, 0x51, 0x83, 0x7E, 0x7E, 0x83, 0x83, 0x80, 0x85,
     0x83, 0x56, 0x56, 0x56, 0x56, 0x54, 0x7E, 0x82, 0x87, 0x86, 0x56, 0x51, 0x80, 0x86, 0x51, 0x55},
});

struct Ball {
    int col, row;
    int8_t colour;
    uint8_t alpha;
};
const Ball KNOWN_BALLS[] = {{0, 0, 0, 100}, {8, 0, COLOUR_JOKER, 100}, {2, 4, 5, 40}, {3, 8, 8, 100}};
const int8_t KNOWN_QUEUE[QUEUE_LENGTH] = {1, 2, 3, 4, 0, 9, 5, 6, 7, 8};

using SavedGameFile = GameFixture;

TEST_F(SavedGameFile, KnownBytesContinueAsTheirGame) {
    ASSERT_EQ(KNOWN_SNAPSHOT_START.size(), FILLER_AT);
    writeBytes("data/back.dat", KNOWN_SAVED_GAME);
    ASSERT_TRUE(loadSavedGame());
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col) {
            Ball want{col, row, COLOUR_EMPTY, 0};
            for (const Ball& b : KNOWN_BALLS)
                if (b.col == col && b.row == row) want = b;
            EXPECT_EQ(cellAt(col, row).colour, want.colour) << col << ", " << row;
            EXPECT_EQ(cellAt(col, row).alpha, want.alpha) << col << ", " << row;
        }
    for (int i = 0; i < QUEUE_LENGTH; ++i) EXPECT_EQ(game.nextBalls[i].colour, KNOWN_QUEUE[i]) << i;
    EXPECT_EQ(game.lines, 37);
    EXPECT_EQ(game.score, 123456);
    EXPECT_EQ(game.pendingPoints, 25);
    EXPECT_EQ(game.difficulty, 2);
    EXPECT_EQ(game.level, 4);
    EXPECT_EQ(game.levelProgress, 11);
    EXPECT_EQ(game.playTicks, 987654);
    EXPECT_EQ(game.ballsPerTurn, 3) << "the level's rules are worked out again";
    EXPECT_EQ(game.coloursInPlay, 6);
}

TEST_F(SavedGameFile, TheGameIsSavedAsTheKnownBytes) {
    for (BoardCell& c : game.cells) c = BoardCell{COLOUR_EMPTY, 0, 0, 0, 0};
    for (const Ball& b : KNOWN_BALLS) {
        cellAt(b.col, b.row).colour = b.colour;
        cellAt(b.col, b.row).alpha = b.alpha;
    }
    for (int i = 0; i < QUEUE_LENGTH; ++i) game.nextBalls[i].colour = KNOWN_QUEUE[i];
    game.lines = 37;
    game.score = 123456;
    game.pendingPoints = 25;
    game.difficulty = 2;
    game.level = 4;
    game.levelProgress = 11;
    game.playTicks = 987654;
    ASSERT_TRUE(saveGame());
    const std::string written = readText("data/back.dat");
    EXPECT_EQ(Bytes(written.begin(), written.end()), KNOWN_SAVED_GAME);
}

// The known snapshot with a change, and a trailer made for it.
Bytes savedGameWith(size_t at, const Bytes& change, size_t snapshotLength = SNAPSHOT_BYTES) {
    Bytes body(KNOWN_SAVED_GAME.begin(), KNOWN_SAVED_GAME.begin() + SNAPSHOT_BYTES);
    std::copy(change.begin(), change.end(), body.begin() + long(at));
    body.resize(snapshotLength, ' ');
    body.resize(snapshotLength + TRAILER_SIZE);
    makeIntegrityTrailer(body.data(), int32_t(snapshotLength), body.data() + snapshotLength);
    return body;
}

TEST_F(SavedGameFile, EachCheckIsReachedByAValueJustPastTheGamesReach) {
    // Offsets in the snapshot, and the largest count a game may hold.
    constexpr size_t CELL_0_0 = 2, CELL_0_1 = 4, QUEUE = 164, LINES = 174, SCORE = 178, PENDING = 182, DIFFICULTY = 186,
                     LEVEL = 190, PROGRESS = 192, PLAY_TICKS = 194;
    constexpr int32_t MOST = 100000000;
    // A file whose one field holds the twin's value or the damaged one.
    auto edge = [](size_t at, Bytes twin, Bytes damaged) {
        return [=](bool d) { return savedGameWith(at, d ? damaged : twin); };
    };
    const std::vector<TwinCase> cases = {
        {"the snapshot's length", [](bool d) { return savedGameWith(0, {}, SNAPSHOT_BYTES - (d ? 1 : 0)); }},
        {"a game is held", edge(0, {1}, {0})},
        {"snapshot format 6", edge(1, {6}, {7})},
        {"a cell's colour at most the joker", edge(CELL_0_0, {9}, {10})},
        {"a cell's colour at least empty", edge(CELL_0_1, {E}, {0xFE})},
        {"a cell's alpha at most 100", edge(CELL_0_0 + 1, {100}, {101})},
        {"a coming ball's colour at least 0", edge(QUEUE, {0}, {E})},
        {"a coming ball's colour at most the joker", edge(QUEUE + 9, {9}, {10})},
        {"lines not negative", edge(LINES, le32(0), le32(-1))},
        {"lines below any game's reach", edge(LINES, le32(MOST), le32(MOST + 1))},
        {"points below any game's reach", edge(SCORE, le32(MOST), le32(MOST + 1))},
        {"pending points below any game's reach", edge(PENDING, le32(MOST), le32(MOST + 1))},
        {"play time below any game's reach", edge(PLAY_TICKS, le32(MOST), le32(MOST + 1))},
        {"difficulty at least 1", edge(DIFFICULTY, le32(1), le32(0))},
        {"difficulty at most 3", edge(DIFFICULTY, le32(3), le32(4))},
        {"level at least 1", edge(LEVEL, {1, 0}, {0, 0})},
        {"level at most 10", edge(LEVEL, {10, 0}, {11, 0})},
        // Level 4 at difficulty 2 is left after (4 + 7) × 5 + 3 × 2 = 61 lines.
        {"progress short of the level's end", edge(PROGRESS, {60, 0}, {61, 0})},
    };
    expectTwins(cases, [this](const Bytes& file) {
        writeBytes("data/back.dat", file);
        return hasSavedGame();
    });
}

}  // namespace
}  // namespace br::test
