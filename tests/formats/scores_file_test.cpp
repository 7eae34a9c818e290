// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "scores.vhs" pinned by known bytes: a five-rank table written out below
// field by field is read into the table, and the same table is written as
// exactly those bytes.
#include <string>

#include "base/random.h"
#include "formats/known_scores.h"
#include "game/high_scores.h"
#include "support/test_services.h"

namespace br::test {
namespace {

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
