// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "scores-small.dat" and "scores-large.dat" pinned by known bytes: the rule
// set's header and then the known body of "scores.vhs", read into the table of
// the rule set and written as exactly those bytes; every check of the header
// reached by a file that breaks only it beside its intact twin, the body's
// checks reached through the header, and the one line on standard error that
// names a file of another rule set, board or format.
#include <string>

#include "base/file_layer.h"
#include "base/guarded_file.h"
#include "base/random.h"
#include "base/run_reset.h"
#include "formats/known_scores.h"
#include "game/high_scores.h"
#include "support/test_services.h"

namespace br::test {
namespace {

// The header names the kind of file ("BRHS"), its version (1), the rule set's
// key padded with zeros to eight bytes, and the board's columns and rows. The
// trailers were computed by tests/formats/derive_bytes.py with Python's
// hashlib, not by the game.
const Bytes KNOWN_SMALL_SCORES = join({
    {'B', 'R', 'H', 'S', 0x01, 's', 'm', 'a', 'l', 'l', 0, 0, 0, 7, 7},
    KNOWN_SCORES_BODY,
    {0x83, 0x51, 0x7E, 0x55, 0x56, 0x56, 0x52, 0x83, 0x83, 0x87, 0x83, 0x82, 0x80, 0x84, 0x53, 0x52,
     0x54, 0x87, 0x54, 0x54, 0x55, 0x52, 0x84, 0x56, 0x84, 0x82, 0x7F, 0x55, 0x56, 0x55, 0x80, 0x83},
});
const Bytes KNOWN_LARGE_SCORES = join({
    {'B', 'R', 'H', 'S', 0x01, 'l', 'a', 'r', 'g', 'e', 0, 0, 0, 11, 11},
    KNOWN_SCORES_BODY,
    {0x53, 0x83, 0x84, 0x87, 0x82, 0x82, 0x86, 0x84, 0x7F, 0x53, 0x85, 0x85, 0x81, 0x80, 0x82, 0x80,
     0x7F, 0x53, 0x83, 0x82, 0x86, 0x56, 0x86, 0x85, 0x83, 0x83, 0x53, 0x53, 0x85, 0x7E, 0x7E, 0x84},
});
constexpr size_t HEADER = 15;
// In the body: the entry count after "VGRS", the random word, the version,
// the coded identifier (11 bytes) and 1 "VHSB" 0; rank 0's name after its id,
// its reserved word, the marker and the string count.
constexpr size_t AT_COUNT = HEADER + 26, AT_RANK_0_NAME = AT_COUNT + 8 + 8 + 16 + 1;

struct Known {
    const char* name;
    RuleSetIndex ruleSet;
    const char* file;
    const Bytes& bytes;
};
const Known KNOWN[] = {
    {"Small", RULES_SMALL, "scores-small.dat", KNOWN_SMALL_SCORES},
    {"Large", RULES_LARGE, "scores-large.dat", KNOWN_LARGE_SCORES},
};

// A table of five ranks of the rule set; each test starts from the one reset,
// so that no earlier test in the process has used up a file's one line.
class RuleSetScoresFile : public FileFixture {
protected:
    void SetUp() override {
        resetAllModules();
        FileFixture::SetUp();
    }
    void TearDown() override {
        FileFixture::TearDown();
        resetAllModules();
    }
    static void useTableOf(RuleSetIndex ruleSet) {
        highScores.ruleSet = ruleSet;
        setHighScoreCapacity(5);
    }
};

TEST_F(RuleSetScoresFile, KnownBytesReadIntoTheTableAndTheTableIsWrittenAsThem) {
    for (const Known& k : KNOWN) {
        SCOPED_TRACE(k.name);
        useTableOf(k.ruleSet);
        writeBytes(std::string("data/") + k.file, k.bytes);
        ASSERT_TRUE(readHighScores(k.file));
        for (int r = 0; r < 5; ++r) {
            const HighScoreEntry& e = highScores.entries[r];
            EXPECT_EQ(e.strings[0], KNOWN_RANKS[r].name) << r;
            EXPECT_EQ(e.id, KNOWN_RANKS[r].id) << r;
            for (int v = 0; v < ENTRY_VALUES; ++v) EXPECT_EQ(e.values[v], KNOWN_RANKS[r].values[v]) << r << ", " << v;
        }
        // The same table, written anew with the random word the known file holds.
        writeText(std::string("data/") + k.file, "");
        seedRandom(2024);
        ASSERT_TRUE(writeHighScores());
        const std::string written = readText(std::string("data/") + k.file);
        EXPECT_EQ(Bytes(written.begin(), written.end()), k.bytes);
    }
    EXPECT_FALSE(exists("data/scores.vhs")) << "Classic's table is not touched";
}

// The known file of a rule set with a change, and a trailer made for it.
Bytes knownWith(const Known& k, size_t at, const Bytes& change) {
    Bytes b(k.bytes.begin(), k.bytes.end() - TRAILER_SIZE);
    std::copy(change.begin(), change.end(), b.begin() + long(at));
    return withTrailer(b);
}

TEST_F(RuleSetScoresFile, EachCheckIsReachedByItsOwnDamage) {
    for (const Known& k : KNOWN) {
        SCOPED_TRACE(k.name);
        auto edge = [&k](size_t at, Bytes twin, Bytes damaged) {
            return [=](bool d) { return knownWith(k, at, d ? damaged : twin); };
        };
        const Bytes header(k.bytes.begin(), k.bytes.begin() + long(HEADER));
        const Bytes body(k.bytes.begin() + long(HEADER), k.bytes.end() - TRAILER_SIZE);
        const std::vector<TwinCase> cases = {
            {"the header's tag", edge(3, {'S'}, {'G'})},  // a saved game's tag
            {"the format's version", edge(4, {1}, {0})},
            {"the rule set's key", edge(5, {k.bytes[5]}, {'c'})},
            {"the key padded with zeros", edge(12, {0}, {' '})},
            {"the board's columns", edge(13, {k.bytes[13]}, {9})},
            {"the board's rows", edge(14, {k.bytes[14]}, {9})},
            // The body's own checks (tests/game/high_scores_test.cpp), through the header.
            {"the body right after the header",
             [=](bool d) {
                 return d ? withTrailer(join({header, {0}, body})) : k.bytes;
             }},
            {"the entries the count gives are in the file", edge(AT_COUNT, {5}, {6})},
        };
        expectTwins(cases, [&](const Bytes& file) {
            useTableOf(k.ruleSet);
            writeBytes(std::string("data/") + k.file, file);
            testing::internal::CaptureStderr();  // the lines are the next test's
            const bool read = readHighScores(k.file);
            testing::internal::GetCapturedStderr();
            return read;
        });
    }
}

TEST_F(RuleSetScoresFile, AFileOfAnotherRuleSetBoardOrFormatIsNamedInOneLine) {
    struct Case {
        RuleSetIndex ruleSet;
        const char* file;
        Bytes bytes;
        std::string said;  // on standard error
    };
    const Known& small = KNOWN[0];
    const Known& large = KNOWN[1];
    const Case cases[] = {
        {RULES_SMALL, "scores-small.dat", large.bytes,
         "beadranks: scores-small.dat is for another rule set (large), not loaded\n"},
        {RULES_SMALL, "scores-small.dat", knownWith(small, 13, {9, 7}),
         "beadranks: scores-small.dat is for another board (9 x 7), not loaded\n"},
        {RULES_LARGE, "scores-large.dat", knownWith(large, 4, {2}),
         "beadranks: scores-large.dat is from another version of the game (format 2), not loaded\n"},
        // Damage says nothing, as Classic's file never did.
        {RULES_LARGE, "scores-large.dat", knownWith(large, 0, {'V'}), ""},
        {RULES_LARGE, "scores-large.dat", knownWith(large, AT_COUNT, {6}), ""},
        // Cut inside the header: what follows is not read as its last bytes.
        {RULES_LARGE, "scores-large.dat", withTrailer(cutTo(large.bytes, HEADER - 1)), ""},
    };
    for (const Case& c : cases) {
        resetAllModules();  // each case's file is read as for the first time in a run
        setReadFolder("");
        setWriteFolder("data/", false);
        useTableOf(c.ruleSet);
        writeBytes(std::string("data/") + c.file, c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(readHighScores(c.file)) << c.said;
        EXPECT_FALSE(readHighScores(c.file)) << c.said;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << "said once, the second read says nothing";
    }
}

TEST_F(RuleSetScoresFile, ClassicsFileAndTheOthersAreNotTakenForEachOther) {
    // Classic's known file under a rule set's name and the other way round.
    useTableOf(RULES_SMALL);
    writeBytes("data/scores-small.dat", KNOWN_SCORES);
    EXPECT_FALSE(readHighScores("scores-small.dat"));
    useTableOf(RULES_CLASSIC);
    writeBytes("data/scores.vhs", KNOWN_SMALL_SCORES);
    EXPECT_FALSE(readHighScores("scores.vhs"));
    EXPECT_STREQ(highScoresFileOf(RULES_CLASSIC), "scores.vhs");
    EXPECT_STREQ(highScoresFileOf(RULES_SMALL), "scores-small.dat");
    EXPECT_STREQ(highScoresFileOf(RULES_LARGE), "scores-large.dat");
}

}  // namespace
}  // namespace br::test
