// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The marks of the results made with the coach's hints: they follow their
// result through the table, leave with it, go with a reset, stay with their
// own rule set's table, are refused when damaged, and leave "scores.vhs" as
// the table alone writes it.
#include <string>

#include "base/random.h"
#include "formats/twin_cases.h"
#include "game/high_scores.h"
#include "game/hint_marks.h"
#include "game_fixture.h"

namespace br::test {
namespace {

// The table's rule set and the marks held in memory change: each test starts
// and ends with a fresh run.
class HintMarks : public ResetGameFixture {
protected:
    void SetUp() override {
        ResetGameFixture::SetUp();
        seedRandom(5);
        useHighScoresOf(RULES_CLASSIC);  // as start-up does: the defaults written
    }

    // As the name entry enters a result: into the table and its file, then its mark.
    static void enter(const char* name, int32_t score, uint16_t hints, int32_t level = 4, int32_t lines = 30) {
        beginEntry();
        setEntryStrings(name, "", "", "", "");
        setEntryValues(score, level, lines, NO_VALUE, NO_VALUE);
        insertEntry();
        ASSERT_TRUE(writeHighScores());
        if (hints > 0) {
            ASSERT_TRUE(markEntryHints(name, score, level, lines, hints));
        }
    }
    static int32_t rankOf(const std::string& name) {
        for (int32_t r = 0; r < highScores.capacity; ++r)
            if (name == entryString(r, 0)) return r;
        return -1;
    }
    // The hints shown at each rank, as "rank:hints" for the marked ones.
    static std::vector<std::string> marked() {
        std::vector<std::string> shown;
        for (int32_t r = 0; r < highScores.capacity; ++r)
            if (entryHints(r) > 0) shown.push_back(std::to_string(r) + ":" + std::to_string(entryHints(r)));
        return shown;
    }
    // The marks file's count, from its bytes.
    int markCount(RuleSetIndex ruleSet) const {
        const std::string file = readText(std::string("data/") + hintMarksFileOf(ruleSet));
        return file.size() > 15 ? uint8_t(file[15]) : -1;
    }
    // The other table and back again: the marks of this one are read from its file anew.
    static void rereadClassic() {
        switchHighScoresTo(RULES_LARGE);
        ASSERT_TRUE(marked().empty()) << "Large's table has no marks";
        switchHighScoresTo(RULES_CLASSIC);
    }
};

TEST_F(HintMarks, AMarkFollowsItsResultDownTheTable) {
    enter("Ana", 900, 2);
    enter("Bea", 900, 0);  // the same score, level and lines, another name
    ASSERT_EQ(rankOf("Ana") + rankOf("Bea"), 1) << "both at the top";
    EXPECT_EQ(entryHints(rankOf("Ana")), 2);
    EXPECT_EQ(entryHints(rankOf("Bea")), 0);
    enter("Cid", 2000, 0);
    enter("Dov", 1500, 5);
    enter("Eli", 1000, 0);
    EXPECT_EQ(rankOf("Cid"), 0);
    EXPECT_EQ(rankOf("Dov"), 1);
    EXPECT_EQ(rankOf("Eli"), 2);
    const int32_t ana = rankOf("Ana");
    ASSERT_GE(ana, 3);
    const std::vector<std::string> expected = {"1:5", std::to_string(ana) + ":2"};
    EXPECT_EQ(marked(), expected);
    EXPECT_EQ(entryHints(-1), 0);
    EXPECT_EQ(entryHints(highScores.capacity), 0);

    // The same marks read back from the file.
    rereadClassic();
    EXPECT_EQ(marked(), expected);
    EXPECT_EQ(markCount(RULES_CLASSIC), 2);
}

TEST_F(HintMarks, AMarkLeavesWithItsResult) {
    enter("Low", 850, 3);
    // Fifteen better results push it out of the table.
    for (int i = 0; i < HIGH_SCORE_CAPACITY; ++i) enter(("Top" + std::to_string(i)).c_str(), 5000 + i, 0);
    ASSERT_EQ(rankOf("Low"), -1);
    EXPECT_TRUE(marked().empty());
    // The next write leaves its mark out ...
    enter("New", 9000, 1);
    EXPECT_EQ(markCount(RULES_CLASSIC), 1);
    // ... so that the same result made again without hints is not marked.
    enter("Low", 6000, 0);
    EXPECT_EQ(rankOf("Low"), 1);
    highScores.entries[1].values[0] = 850;  // the same name and values as the mark that left
    EXPECT_EQ(marked(), std::vector<std::string>{"0:1"});
    rereadClassic();
    EXPECT_EQ(marked(), std::vector<std::string>{"0:1"});
}

TEST_F(HintMarks, AResetTableDropsItsMarks) {
    enter("Ana", 900, 2);
    ASSERT_EQ(markCount(RULES_CLASSIC), 1);
    resetHighScores();
    EXPECT_EQ(markCount(RULES_CLASSIC), 0);
    EXPECT_TRUE(marked().empty());
    // The same result entered again without hints is not marked, in memory or from the file.
    enter("Ana", 900, 0);
    EXPECT_TRUE(marked().empty());
    rereadClassic();
    EXPECT_TRUE(marked().empty());
}

TEST_F(HintMarks, EachRuleSetKeepsItsOwnMarks) {
    enter("Ana", 900, 2);
    switchHighScoresTo(RULES_SMALL);
    EXPECT_TRUE(marked().empty());
    enter("Ana", 900, 0);  // the same result in Small's table, without hints
    enter("Sol", 1200, 7);
    EXPECT_EQ(marked(), std::vector<std::string>{"0:7"});
    EXPECT_EQ(markCount(RULES_SMALL), 1);
    EXPECT_EQ(markCount(RULES_CLASSIC), 1);
    switchHighScoresTo(RULES_CLASSIC);
    EXPECT_EQ(marked(), std::vector<std::string>{"0:2"});
    // A reset of Classic's table leaves Small's marks.
    resetHighScores();
    switchHighScoresTo(RULES_SMALL);
    EXPECT_EQ(marked(), std::vector<std::string>{"0:7"});
    EXPECT_FALSE(exists(std::string("data/") + hintMarksFileOf(RULES_LARGE)));
}

TEST_F(HintMarks, ADamagedOrForeignFileGivesNoMarks) {
    enter("Ana", 900, 2);
    enter("Bea", 850, 4);
    const std::vector<std::string> both = {"0:2", "1:4"};
    const std::string name = std::string("data/") + hintMarksFileOf(RULES_CLASSIC);
    const std::string text = readText(name);
    const Bytes file(text.begin(), text.end());
    // The header (15), the count (1), then each mark: hints (2), score, level
    // and lines (4 each), the name's length (1) and its bytes. The damage is
    // in Bea's mark, the last: Ana's shows whether the file was taken.
    constexpr size_t BEA = 16 + 15 + 3;
    ASSERT_EQ(file.size(), BEA + 15 + 3 + TRAILER_SIZE);
    const Bytes body = cutTo(file, file.size() - TRAILER_SIZE);
    ASSERT_EQ(body[BEA + 14], 3) << "Bea's name length";
    // The bytes are kept in the case: a list's own array ends with the expression that made it.
    const auto changed = [&](size_t at, std::initializer_list<uint8_t> list) {
        return
            [=, bytes = Bytes(list)](bool damaged) { return withTrailer(damaged ? withBytes(body, at, bytes) : body); };
    };
    const std::vector<TwinCase> cases = {
        {"a damaged byte under the trailer",
         [&](bool damaged) {
             Bytes b = withTrailer(body);
             if (damaged) b[BEA + 16] ^= 0x01;
             return b;
         }},
        {"another rule set's key", changed(5, {'s', 'm', 'a', 'l', 'l', 0, 0, 0})},
        {"another kind of file", changed(0, {'B', 'R', 'S', 'C'})},
        {"a count of more marks than the file holds", changed(15, {3})},
        {"a count past the table's largest capacity",
         [&](bool damaged) {
             Bytes b = cutTo(body, 16);
             b[15] = uint8_t(damaged ? HIGH_SCORE_MAX_CAPACITY + 1 : HIGH_SCORE_MAX_CAPACITY);
             for (int i = 0; i < int(b[15]) / 2; ++i) b.insert(b.end(), body.begin() + 16, body.end());
             return withTrailer(b);
         }},
        {"a name longer than the file", changed(BEA + 14, {4})},
        {"a name holding a terminator", changed(BEA + 16, {0})},
        {"a mark of no hints", changed(BEA, {0, 0})},
        {"bytes after the last mark",
         [&](bool damaged) {
             return withTrailer(damaged ? join({body, {0}}) : body);
         }},
        {"a name shorter than its bytes", changed(BEA + 14, {2})},
    };
    for (const TwinCase& c : cases) {
        SCOPED_TRACE(c.check);
        writeBytes(name, c.make(false));
        rereadClassic();
        EXPECT_EQ(marked(), both) << "the intact twin";
        writeBytes(name, c.make(true));
        rereadClassic();
        EXPECT_TRUE(marked().empty());
    }
    // Small's file over Classic's.
    switchHighScoresTo(RULES_SMALL);
    enter("Sol", 1200, 7);
    switchHighScoresTo(RULES_CLASSIC);
    writeText(name, readText(std::string("data/") + hintMarksFileOf(RULES_SMALL)));
    rereadClassic();
    EXPECT_TRUE(marked().empty());
}

TEST_F(HintMarks, ScoresVhsStaysAsTheTableAloneWritesIt) {
    // The same results from the same first table, with and without hints.
    const auto play = [this](uint16_t hints) {
        std::filesystem::remove(root / "data/scores.vhs");
        std::filesystem::remove(root / "data" / hintMarksFileOf(RULES_CLASSIC));
        seedRandom(5);
        useHighScoresOf(RULES_CLASSIC);
        enter("Ana", 900, hints);
        enter("Bea", 1900, hints);
        return readText("data/scores.vhs");
    };
    const std::string withMarks = play(3);
    ASSERT_EQ(marked().size(), 2u);
    ASSERT_EQ(markCount(RULES_CLASSIC), 2);
    const std::string alone = play(0);
    ASSERT_TRUE(marked().empty());
    EXPECT_FALSE(alone.empty());
    EXPECT_TRUE(withMarks == alone) << "the marks change nothing of scores.vhs";
}

}  // namespace
}  // namespace br::test
