// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "back-small.dat" and "back-large.dat" pinned by known bytes: a game of each
// rule set written out below field by field is continued from those bytes,
// and the same game is saved as exactly them. Then every check of the reader,
// each reached by a file that breaks only it beside its intact twin, and the
// one line on standard error that names a file of another rule set, board or
// format.
#include <string>

#include "base/file_layer.h"
#include "base/guarded_file.h"
#include "formats/twin_cases.h"
#include "game/game_fixture.h"
#include "game/saved_game.h"

namespace br::test {
namespace {

constexpr uint8_t E = 0xFF;  // an empty cell's colour, or no landing cell: -1

// n empty cells, (colour, alpha) each.
Bytes emptyCells(int n) {
    Bytes b;
    for (int i = 0; i < n; ++i) b.insert(b.end(), {E, 0});
    return b;
}

// The counts, as in "back.dat": numbers little-endian.
const Bytes KNOWN_COUNTS = {
    0x25, 0x00, 0x00, 0x00,  // 37 lines
    0x39, 0x30, 0x00, 0x00,  // 12345 points
    0x19, 0x00, 0x00, 0x00,  // 25 points pending
    0x02, 0x00, 0x00, 0x00,  // difficulty 2, Medium
    0x04, 0x00,              // level 4
    0x0B, 0x00,              // 11 lines into the level
    0x06, 0x12, 0x0F, 0x00,  // 987654 ms of play
};
const Bytes KNOWN_QUEUE_BYTES = {1, 2, 3, 0, 0, 9, 1, 2, 3, 0};  // the ten coming balls

// A header names the kind of file ("BRSG"), its version (1), the rule set's
// key padded with zeros to eight bytes, and the board's columns and rows.
// Then 1 (a game is held), the cells column by column (a cell's index is
// col × rows + row), the queue, the five landing cells and the counts. The
// trailers were computed by tests/formats/derive_bytes.py with Python's
// hashlib, not by the game.
const Bytes SMALL_HEADER = {'B', 'R', 'S', 'G', 0x01, 's', 'm', 'a', 'l', 'l', 0, 0, 0, 7, 7};
const Bytes KNOWN_SMALL = join({
    SMALL_HEADER,
    {0x01},
    {0x00, 100},  // column 0: a colour-0 ball in row 0
    emptyCells(6),
    emptyCells(7),  // column 1
    emptyCells(4),  // column 2: colour 3 in row 4, fading in at alpha 40
    {0x03, 40},
    emptyCells(2),
    emptyCells(6),  // column 3: colour 2 in row 6
    {0x02, 100},
    emptyCells(7),  // column 4
    emptyCells(7),  // column 5
    {0x09, 100},    // column 6: a joker in row 0
    emptyCells(6),
    KNOWN_QUEUE_BYTES,
    {8, 40, E, E, E},  // two coming balls land on (1, 1) and (5, 5)
    KNOWN_COUNTS,
    {0x80, 0x81, 0x81, 0x87, 0x7F, 0x87, 0x52, 0x80, 0x86, 0x51, 0x83, 0x84, 0x7E, 0x7F, 0x82, 0x51,
     0x53, 0x55, 0x54, 0x82, 0x85, 0x53, 0x85, 0x54, 0x52, 0x54, 0x51, 0x83, 0x53, 0x85, 0x80, 0x87},
});
const Bytes KNOWN_LARGE = join({
    {'B', 'R', 'S', 'G', 0x01, 'l', 'a', 'r', 'g', 'e', 0, 0, 0, 11, 11},
    {0x01},
    {0x00, 100},  // column 0: a colour-0 ball in row 0
    emptyCells(10),
    emptyCells(11),  // column 1
    emptyCells(4),   // column 2: colour 3 in row 4, fading in at alpha 40
    {0x03, 40},
    emptyCells(6),
    emptyCells(10),  // column 3: colour 2 in row 10
    {0x02, 100},
    emptyCells(11 * 6),  // columns 4 ... 9
    {0x09, 100},         // column 10: a joker in row 0
    emptyCells(10),
    KNOWN_QUEUE_BYTES,
    {12, 60, 120, E, E},  // three coming balls land on (1, 1), (5, 5) and (10, 10)
    KNOWN_COUNTS,
    {0x84, 0x86, 0x84, 0x7F, 0x82, 0x85, 0x87, 0x54, 0x80, 0x85, 0x54, 0x87, 0x82, 0x7E, 0x81, 0x7F,
     0x7E, 0x53, 0x85, 0x53, 0x56, 0x85, 0x87, 0x87, 0x84, 0x80, 0x82, 0x56, 0x81, 0x54, 0x81, 0x7F},
});
// What deleteSavedGame leaves: the header, 0 (no game) and zeros to the game's length.
const Bytes EMPTIED_SMALL = join({
    SMALL_HEADER,
    Bytes(153 - 15, 0),
    {0x51, 0x7F, 0x7E, 0x56, 0x51, 0x84, 0x81, 0x82, 0x7F, 0x53, 0x80, 0x87, 0x80, 0x56, 0x85, 0x86,
     0x55, 0x52, 0x55, 0x82, 0x81, 0x53, 0x7F, 0x56, 0x82, 0x7F, 0x85, 0x80, 0x85, 0x51, 0x83, 0x56},
});

struct Ball {
    int col, row;
    int8_t colour;
    uint8_t alpha;
};

// Each known file, with the offsets of its fields as the layout above puts them.
struct Known {
    const char* name;
    RuleSetIndex ruleSet;
    const char* file;
    const Bytes& bytes;
    std::vector<Ball> balls;
    int8_t landing[MAX_BALLS_PER_TURN];
    size_t body;  // the bytes before the trailer
    size_t queue, landingAt, lines, score, pending, difficulty, level, progress, playTicks;
    int16_t ballsPerTurn, coloursInPlay;  // of level 4
};

const Known KNOWN[] = {
    {"Small",
     RULES_SMALL,
     "back-small.dat",
     KNOWN_SMALL,
     {{0, 0, 0, 100}, {2, 4, 3, 40}, {3, 6, 2, 100}, {6, 0, COLOUR_JOKER, 100}},
     {8, 40, -1, -1, -1},
     153,
     114,
     124,
     129,
     133,
     137,
     141,
     145,
     147,
     149,
     3,
     6},
    {"Large",
     RULES_LARGE,
     "back-large.dat",
     KNOWN_LARGE,
     {{0, 0, 0, 100}, {2, 4, 3, 40}, {3, 10, 2, 100}, {10, 0, COLOUR_JOKER, 100}},
     {12, 60, 120, -1, -1},
     297,
     258,
     268,
     273,
     277,
     281,
     285,
     289,
     291,
     293,
     3,
     7},
};
const int8_t KNOWN_QUEUE[QUEUE_LENGTH] = {1, 2, 3, 0, 0, 9, 1, 2, 3, 0};

// The known game of a rule set laid out in the game record.
void layOut(const Known& k) {
    game.ruleSet = k.ruleSet;
    for (BoardCell& c : game.cells) c = BoardCell{COLOUR_EMPTY, 0, 0, 0, 0};
    for (const Ball& b : k.balls) {
        cellAt(b.col, b.row).colour = b.colour;
        cellAt(b.col, b.row).alpha = b.alpha;
    }
    for (int i = 0; i < QUEUE_LENGTH; ++i) game.nextBalls[i].colour = KNOWN_QUEUE[i];
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) game.landing[i] = k.landing[i];
    game.lines = 37;
    game.score = 12345;
    game.pendingPoints = 25;
    game.difficulty = 2;
    game.level = 4;
    game.levelProgress = 11;
    game.playTicks = 987654;
}

// No earlier test in the process has used up a file's one line on standard error.
using RuleSetSavedGameFile = ResetGameFixture;

TEST_F(RuleSetSavedGameFile, KnownBytesContinueAsTheirGame) {
    for (const Known& k : KNOWN) {
        ASSERT_EQ(k.bytes.size(), k.body + TRAILER_SIZE) << k.name;
        writeBytes(std::string("data/") + k.file, k.bytes);
        game.ruleSet = k.ruleSet;
        ASSERT_TRUE(loadSavedGame()) << k.name;
        for (int col = 0; col < boardColumns(); ++col)
            for (int row = 0; row < boardRows(); ++row) {
                Ball want{col, row, COLOUR_EMPTY, 0};
                for (const Ball& b : k.balls)
                    if (b.col == col && b.row == row) want = b;
                EXPECT_EQ(cellAt(col, row).colour, want.colour) << k.name << " " << col << ", " << row;
                EXPECT_EQ(cellAt(col, row).alpha, want.alpha) << k.name << " " << col << ", " << row;
            }
        for (int i = 0; i < QUEUE_LENGTH; ++i) EXPECT_EQ(game.nextBalls[i].colour, KNOWN_QUEUE[i]) << k.name << i;
        for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) EXPECT_EQ(game.landing[i], k.landing[i]) << k.name << i;
        EXPECT_EQ(game.lines, 37) << k.name;
        EXPECT_EQ(game.score, 12345) << k.name;
        EXPECT_EQ(game.pendingPoints, 25) << k.name;
        EXPECT_EQ(game.difficulty, 2) << k.name;
        EXPECT_EQ(game.level, 4) << k.name;
        EXPECT_EQ(game.levelProgress, 11) << k.name;
        EXPECT_EQ(game.playTicks, 987654) << k.name;
        EXPECT_EQ(game.ballsPerTurn, k.ballsPerTurn) << k.name << ": the level's rules are worked out again";
        EXPECT_EQ(game.coloursInPlay, k.coloursInPlay) << k.name;
    }
}

TEST_F(RuleSetSavedGameFile, TheGameIsSavedAsTheKnownBytesAndEmptiedAsTheHeaderAlone) {
    for (const Known& k : KNOWN) {
        layOut(k);
        ASSERT_TRUE(saveGame()) << k.name;
        const std::string written = readText(std::string("data/") + k.file);
        EXPECT_EQ(Bytes(written.begin(), written.end()), k.bytes) << k.name;
    }
    EXPECT_FALSE(exists("data/back.dat")) << "Classic's file is not touched";

    game.ruleSet = RULES_SMALL;
    deleteSavedGame();
    const std::string emptied = readText("data/back-small.dat");
    EXPECT_EQ(Bytes(emptied.begin(), emptied.end()), EMPTIED_SMALL);
    EXPECT_FALSE(hasSavedGame());
    EXPECT_EQ(readText("data/back-large.dat").size(), KNOWN_LARGE.size()) << "Large's game stays";
}

// The known file of a rule set with a change, and a trailer made for it.
Bytes knownWith(const Known& k, size_t at, const Bytes& change, size_t body = 0) {
    Bytes b(k.bytes.begin(), k.bytes.begin() + long(k.body));
    std::copy(change.begin(), change.end(), b.begin() + long(at));
    b.resize(body ? body : k.body, 0);
    return withTrailer(b);
}

// The twins of every check, for a known file. A cell's entry is at 16 + 2 × index.
std::vector<TwinCase> twinsOf(const Known& k) {
    constexpr int32_t MOST = 100000000;
    const int rows = RULE_SETS[k.ruleSet].rows, cells = RULE_SETS[k.ruleSet].columns * rows;
    const size_t cell00 = 16, cell01 = 18;
    // Level 4 at difficulty 2 went through levels 2 to 4: the colours of level
    // 4 (Small 5, Large 7), and the lines that leave it (Small 20 + 3 × 4 +
    // 2 × 2 = 36, Large 45 + 6 × 4 + 3 × 2 = 75).
    const uint8_t colours = uint8_t(k.coloursInPlay);
    const uint8_t levelEnd = k.ruleSet == RULES_SMALL ? 36 : 75;
    const uint8_t lastCell = uint8_t(cells - 1), freeCell = uint8_t(cells - 2);
    auto edge = [&k](size_t at, Bytes twin, Bytes damaged) {
        return [=](bool d) { return knownWith(k, at, d ? damaged : twin); };
    };
    return {
        {"the header's tag", edge(0, {'B'}, {'b'})},
        {"the layout's version", edge(4, {1}, {2})},
        {"the rule set's key", edge(5, {k.bytes[5]}, {'x'})},
        {"the key padded with zeros", edge(12, {0}, {'s'})},
        {"the board's columns", edge(13, {k.bytes[13]}, {9})},
        {"the board's rows", edge(14, {k.bytes[14]}, {9})},
        {"the file as long as the board's game, not shorter",
         [&k](bool d) { return knownWith(k, 0, {}, k.body - (d ? 1 : 0)); }},
        {"the file as long as the board's game, not longer",
         [&k](bool d) { return knownWith(k, 0, {}, k.body + (d ? 1 : 0)); }},
        {"a game is held", edge(15, {1}, {0})},
        {"the held byte is 1", edge(15, {1}, {2})},
        {"a cell's colour at most the joker", edge(cell00, {9}, {10})},
        {"a cell's colour one the levels played have", edge(cell00, {uint8_t(colours - 1)}, {colours})},
        {"a cell's colour at least empty", edge(cell01, {E}, {0xFE})},
        {"a cell's alpha at most 100", edge(cell00 + 1, {100}, {101})},
        {"a coming ball's colour at least 0", edge(k.queue, {0}, {E})},
        {"a coming ball's colour one the levels played have", edge(k.queue, {uint8_t(colours - 1)}, {colours})},
        {"a coming ball's colour at most the joker", edge(k.queue + 5, {9}, {10})},
        {"a landing cell on the board", edge(k.landingAt + 2, {lastCell}, {uint8_t(cells)})},
        {"a landing cell at least none", edge(k.landingAt + 3, {E}, {0xFE})},
        {"a landing cell free", edge(k.landingAt, {uint8_t(k.landing[0])}, {0})},  // (0, 0) holds a ball
        {"two balls land on two cells", edge(k.landingAt + 4, {freeCell}, {uint8_t(k.landing[0])})},
        {"lines not negative", edge(k.lines, le32(0), le32(-1))},
        {"lines below any game's reach", edge(k.lines, le32(MOST), le32(MOST + 1))},
        {"points below any game's reach", edge(k.score, le32(MOST), le32(MOST + 1))},
        {"pending points below any game's reach", edge(k.pending, le32(MOST), le32(MOST + 1))},
        {"play time below any game's reach", edge(k.playTicks, le32(MOST), le32(MOST + 1))},
        {"difficulty at least 1", edge(k.difficulty, le32(1), le32(0))},
        {"difficulty at most 3", edge(k.difficulty, le32(3), le32(4))},
        // Level 1 is only reached at difficulty 1.
        {"level at least 1",
         [=](bool d) {
             return knownWith(k, k.difficulty, join({le32(1), {uint8_t(d ? 0 : 1), 0}}));
         }},
        {"level at most 10", edge(k.level, {10, 0}, {11, 0})},
        {"level at least the difficulty's first", edge(k.level, {2, 0}, {1, 0})},
        {"progress short of the level's end", edge(k.progress, {uint8_t(levelEnd - 1), 0}, {levelEnd, 0})},
    };
}

TEST_F(RuleSetSavedGameFile, EachCheckIsReachedByItsOwnDamage) {
    for (const Known& k : KNOWN) {
        SCOPED_TRACE(k.name);
        game.ruleSet = k.ruleSet;
        testing::internal::CaptureStderr();  // the lines are the next test's
        expectTwins(twinsOf(k), [&](const Bytes& file) {
            writeBytes(std::string("data/") + k.file, file);
            return hasSavedGame();
        });
        testing::internal::GetCapturedStderr();
    }
}

TEST_F(RuleSetSavedGameFile, AFileOfAnotherRuleSetBoardOrFormatIsNamedInOneLine) {
    const Known& small = KNOWN[0];
    const Known& large = KNOWN[1];
    struct Case {
        RuleSetIndex ruleSet;
        const char* file;
        Bytes bytes;
        std::string said;  // on standard error
    };
    const Case cases[] = {
        {RULES_LARGE, "back-large.dat", small.bytes,
         "beadranks: back-large.dat is for another rule set (small), not loaded\n"},
        {RULES_SMALL, "back-small.dat", knownWith(small, 5, {'t', 'i', 'n', 'y', 0}),
         "beadranks: back-small.dat is for another rule set, not loaded\n"},
        {RULES_LARGE, "back-large.dat", knownWith(large, 13, {9, 9}),
         "beadranks: back-large.dat is for another board (9 x 9), not loaded\n"},
        {RULES_SMALL, "back-small.dat", knownWith(small, 4, {7}),
         "beadranks: back-small.dat is from another version of the game (format 7), not loaded\n"},
        // Damage says nothing, as Classic's file never did.
        {RULES_SMALL, "back-small.dat", withBytes(small.bytes, 20, {0}), ""},
        {RULES_SMALL, "back-small.dat", knownWith(small, 0, {}, small.body - 1), ""},
        {RULES_SMALL, "back-small.dat", knownWith(small, 0, {'b'}), ""},
        {RULES_SMALL, "back-small.dat", knownWith(small, small.level, {11, 0}), ""},
        // Cut inside the header: what follows is not read as its last bytes.
        {RULES_SMALL, "back-small.dat", knownWith(small, 0, {}, 14), ""},
    };
    for (const Case& c : cases) {
        resetAllModules();  // each case's file is read as for the first time in a run
        setReadFolder("");
        setWriteFolder("data/", false);
        game.ruleSet = c.ruleSet;
        writeBytes(std::string("data/") + c.file, c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(hasSavedGame()) << c.said;
        EXPECT_FALSE(hasSavedGame()) << c.said;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << "said once, the second read says nothing";
    }
}

TEST_F(RuleSetSavedGameFile, EachRuleSetReadsOnlyItsOwnFile) {
    // The known Small game in every rule set's file: only Small continues it.
    for (int r = 0; r < RULE_SET_COUNT; ++r) writeBytes(std::string("data/") + savedGameFileOf(r), KNOWN_SMALL);
    for (int r = 0; r < RULE_SET_COUNT; ++r) {
        game.ruleSet = uint8_t(r);
        testing::internal::CaptureStderr();
        EXPECT_EQ(hasSavedGame(), r == RULES_SMALL) << RULE_SETS[r].key;
        testing::internal::GetCapturedStderr();
    }
    EXPECT_STREQ(savedGameFileOf(RULES_CLASSIC), "back.dat");
    EXPECT_STREQ(savedGameFileOf(RULES_SMALL), "back-small.dat");
    EXPECT_STREQ(savedGameFileOf(RULES_LARGE), "back-large.dat");
}

}  // namespace
}  // namespace br::test
