// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "scores.vhs" pinned by known bytes: a five-rank table written out below
// field by field is read into the table, and the same table is written as
// exactly those bytes.
#include <string>

#include "base/random.h"
#include "formats/twin_cases.h"
#include "game/high_scores.h"
#include "support/test_services.h"

namespace br::test {
namespace {

// Numbers are little-endian. A string is coded: its byte i, the terminator
// included, is stored as (byte + 0x4B + i) modulo 256, so "Zo\xEB" wraps past
// 255. The coded strings and the trailer (see trailer_test.cpp) were computed
// by tests/formats/derive_bytes.py with Python's hashlib, not by the game.
const Bytes NO_VALUE_LE = {0xFF, 0xFF, 0xFF, 0x7F};
const Bytes MARKER = {0xAD, 0xB1, 0xAE, 0xB2, 0xC1, 0xB1, 0xBF, 0xBD,
                      0xC6, 0x8E, 0xBA, 0xC4, 0xCB, 0xCA, 0xD2, 0x5A};  // "beadranks:entry"
const Bytes FOUR_EMPTY_TEXTS = {0x4B, 0x4B, 0x4B, 0x4B};
const Bytes ENTRY_END = {0x01, 0, 0, 0, 0, 0, 0, 0, 0};  // the byte 1, no blob, no extra block

// An empty slot: id NO_VALUE, reserved 0, no marker, five empty strings, five
// absent values.
const Bytes EMPTY_SLOT = join({NO_VALUE_LE,
                               {0, 0, 0, 0, 0x4B, 0x05, 0x4B},
                               FOUR_EMPTY_TEXTS,
                               {0x05},
                               NO_VALUE_LE,
                               NO_VALUE_LE,
                               NO_VALUE_LE,
                               NO_VALUE_LE,
                               NO_VALUE_LE,
                               ENTRY_END});

const Bytes KNOWN_SCORES = join({
    {'V', 'G', 'R', 'S'},
    {0x57, 0x25, 0x00, 0x00},  // a random word the reader skips: 9559, the first randomRange(0, 32767) after seed 2024
    {0x01},                    // format version
    {0x8D, 0x91, 0x8E, 0x92, 0xA1, 0x91, 0x9F, 0x9D, 0xA6, 0x85, 0x55},  // "BEADRANKS1"
    {0x01, 'V', 'H', 'S', 'B', 0x00},
    {0x05, 0, 0, 0},  // five entries
    {0x00, 0, 0, 0},  // no extra header block
    // Rank 0: id 4321, reserved 0, the marker, five strings, five values.
    {0xE1, 0x10, 0, 0, 0, 0, 0, 0},
    MARKER,
    {0x05, 0x98, 0xB5, 0xBF, 0xAF, 0x4F},  // "Mira"
    FOUR_EMPTY_TEXTS,
    {0x05, 0x84, 0x03, 0, 0, 0x03, 0, 0, 0, 0x0C, 0, 0, 0},  // 900 points, level 3, 12 lines
    NO_VALUE_LE,
    NO_VALUE_LE,
    ENTRY_END,
    // Rank 1: a default result (id 0).
    {0, 0, 0, 0, 0, 0, 0, 0},
    MARKER,
    {0x05, 0x9F, 0xB5, 0xB9, 0xB2, 0xB0, 0x70, 0x93, 0xC4, 0xC2, 0xC3, 0xC0, 0x56},  // "Tilda Brook"
    FOUR_EMPTY_TEXTS,
    {0x05, 0xF4, 0x01, 0, 0},  // 500 points
    NO_VALUE_LE,
    NO_VALUE_LE,
    NO_VALUE_LE,
    NO_VALUE_LE,
    ENTRY_END,
    // Rank 2: id 17, a name with a byte above 127.
    {0x11, 0, 0, 0, 0, 0, 0, 0},
    MARKER,
    {0x05, 0xA5, 0xBB, 0x38, 0x4E},  // "Zo\xEB"
    FOUR_EMPTY_TEXTS,
    {0x05, 0xE0, 0x01, 0, 0, 0x02, 0, 0, 0, 0x07, 0, 0, 0},  // 480 points, level 2, 7 lines
    NO_VALUE_LE,
    NO_VALUE_LE,
    ENTRY_END,
    // Ranks 3 and 4.
    EMPTY_SLOT,
    EMPTY_SLOT,
    {'B', 'I', 'N', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'B', 'O', 'N', 'G'},
    // The trailer: the MD5 of everything above.
    {0x51, 0x53, 0x86, 0x83, 0x51, 0x86, 0x7E, 0x53, 0x82, 0x84, 0x56, 0x80, 0x52, 0x56, 0x55, 0x80,
     0x80, 0x86, 0x51, 0x87, 0x56, 0x80, 0x7F, 0x7F, 0x51, 0x86, 0x80, 0x80, 0x53, 0x82, 0x86, 0x55},
});

struct Rank {
    std::string name;
    int32_t id;
    int32_t values[ENTRY_VALUES];
};

const Rank KNOWN_RANKS[] = {
    {"Mira", 4321, {900, 3, 12, NO_VALUE, NO_VALUE}},
    {"Tilda Brook", 0, {500, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE}},
    {"Zo\xEB", 17, {480, 2, 7, NO_VALUE, NO_VALUE}},
    {"", NO_VALUE, {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE}},
    {"", NO_VALUE, {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE}},
};

class ScoresFile : public FileFixture {
protected:
    void SetUp() override {
        FileFixture::SetUp();
        setHighScoreCapacity(5);
    }
    void TearDown() override {
        setHighScoreCapacity(HIGH_SCORE_CAPACITY);
        FileFixture::TearDown();
    }
};

TEST_F(ScoresFile, KnownBytesReadIntoTheTable) {
    writeBytes("data/scores.vhs", KNOWN_SCORES);
    ASSERT_TRUE(readHighScores(HIGH_SCORES_FILE));
    for (int r = 0; r < 5; ++r) {
        const HighScoreEntry& e = highScores.entries[r];
        const Rank& want = KNOWN_RANKS[r];
        EXPECT_EQ(e.strings[0], want.name) << r;
        EXPECT_EQ(e.id, want.id) << r;
        for (int v = 0; v < ENTRY_VALUES; ++v) EXPECT_EQ(e.values[v], want.values[v]) << r << ", value " << v;
        for (int s = 1; s < ENTRY_STRINGS; ++s) EXPECT_STREQ(e.strings[s], "") << r;
        EXPECT_EQ(e.blobLength, 0) << r;
    }
}

TEST_F(ScoresFile, TheTableIsWrittenAsTheKnownBytes) {
    // Inserted out of rank order: the file holds them ranked.
    for (const Rank& r : {KNOWN_RANKS[2], KNOWN_RANKS[0], KNOWN_RANKS[1]}) {
        beginEntry();
        setEntryStrings(r.name.c_str(), "", "", "", "");
        setEntryValues(r.values[0], r.values[1], r.values[2], r.values[3], r.values[4]);
        highScores.entries[highScores.capacity].id = r.id;
        insertEntry();
    }
    seedRandom(2024);
    ASSERT_TRUE(writeHighScores(HIGH_SCORES_FILE));
    const std::string written = readText("data/scores.vhs");
    EXPECT_EQ(Bytes(written.begin(), written.end()), KNOWN_SCORES);
}

}  // namespace
}  // namespace br::test
