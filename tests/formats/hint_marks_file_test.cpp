// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "hints-small.dat" pinned by known bytes: two marks written out below field
// by field show their hints beside their results in Small's table, and the
// same two results entered with hints are written as exactly those bytes.
// The reader's checks, each reached by a file that breaks only it, are in
// tests/game/hint_marks_test.cpp.
#include <string>

#include "base/random.h"
#include "formats/twin_cases.h"
#include "game/game_fixture.h"
#include "game/high_scores.h"
#include "game/hint_marks.h"

namespace br::test {
namespace {

// The header names the kind of file ("BRHM"), its version (1), the rule
// set's key padded with zeros to eight bytes, and the board's columns and
// rows. Then the count of marks, and each mark: the hints, the score, the
// level and the lines, big-endian, then the name's length and its bytes. The
// trailer was computed by tests/formats/derive_bytes.py with Python's
// hashlib, not by the game.
const Bytes KNOWN_MARKS = join({
    {'B', 'R', 'H', 'M', 0x01, 's', 'm', 'a', 'l', 'l', 0, 0, 0, 7, 7},
    {0x02},  // two marks
    {0x01, 0x02, 0x00, 0x00, 0x10, 0xE1, 0x00, 0x00, 0x00, 0x03, 0, 0, 0,
     12},  // 258 hints, 4321 points, level 3, 12 lines
    {0x04, 'M', 'i', 'r', 'a'},
    {0x00, 0x01, 0x00, 0x00, 0x01, 0xE0, 0x00, 0x00, 0x00, 0x02, 0, 0, 0, 7},  // 1 hint, 480 points, level 2, 7 lines
    {0x03, 'Z', 'o', 0xEB},
    {0x87, 0x56, 0x7E, 0x85, 0x80, 0x87, 0x7F, 0x56, 0x7E, 0x7E, 0x7E, 0x52, 0x51, 0x7E, 0x82, 0x52,
     0x53, 0x53, 0x55, 0x81, 0x82, 0x86, 0x53, 0x80, 0x80, 0x53, 0x7E, 0x51, 0x56, 0x82, 0x51, 0x82},
});

struct Result {
    const char* name;
    int32_t score, level, lines;
    uint16_t hints;
};
const Result KNOWN_RESULTS[] = {{"Mira", 4321, 3, 12, 258}, {"Zo\xEB", 480, 2, 7, 1}};

// Small's table, in a fresh run (no marks held yet).
class HintMarksFile : public ResetGameFixture {
protected:
    void SetUp() override {
        ResetGameFixture::SetUp();
        seedRandom(9);
        useHighScoresOf(RULES_SMALL);
    }
    static void enter(const Result& r) {
        beginEntry();
        setEntryStrings(r.name, "", "", "", "");
        setEntryValues(r.score, r.level, r.lines, NO_VALUE, NO_VALUE);
        insertEntry();
    }
    static int32_t rankOf(const char* name) {
        for (int32_t r = 0; r < highScores.capacity; ++r)
            if (std::string(name) == entryString(r, 0)) return r;
        return -1;
    }
};

TEST_F(HintMarksFile, KnownBytesMarkTheirResultsAndTheMarksAreWrittenAsThem) {
    // The two results in the table, unmarked as yet; then the known file read.
    for (const Result& r : KNOWN_RESULTS) enter(r);
    ASSERT_TRUE(writeHighScores());
    writeBytes("data/hints-small.dat", KNOWN_MARKS);
    switchHighScoresTo(RULES_CLASSIC);
    switchHighScoresTo(RULES_SMALL);  // the table and its marks read from their files
    for (const Result& r : KNOWN_RESULTS) {
        ASSERT_GE(rankOf(r.name), 0) << r.name;
        EXPECT_EQ(entryHints(rankOf(r.name)), r.hints) << r.name;
    }
    int marked = 0;
    for (int32_t rank = 0; rank < highScores.capacity; ++rank) marked += entryHints(rank) > 0;
    EXPECT_EQ(marked, 2) << "the made-up results are not marked";

    // The same results entered with their hints, into a table that has none.
    writeText("data/hints-small.dat", "");
    resetHighScores();
    for (const Result& r : KNOWN_RESULTS) {
        enter(r);
        ASSERT_TRUE(markEntryHints(r.name, r.score, r.level, r.lines, r.hints));
    }
    const std::string written = readText("data/hints-small.dat");
    EXPECT_EQ(Bytes(written.begin(), written.end()), KNOWN_MARKS);
}

}  // namespace
}  // namespace br::test
