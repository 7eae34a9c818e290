// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Games of every rule set played by the example player's moves, saved into
// the rule set's own file and continued from it; the undo that brings the
// landing cells back; and each rule set's high-score table in its own file.
#include <string>

#include "game/high_scores.h"
#include "game/saved_game.h"
#include "game_fixture.h"
#include "kept_game.h"

namespace br::test {
namespace {

// The table in memory is another rule set's by the end.
using RuleSetFiles = ResetGameFixture;

// A move of the example player's that leaves the game going.
void playOnwards() {
    playOneMove();
    ASSERT_FALSE(game.gameEnded);
}

// A new game of the rule set at Medium, a few moves into it.
void playInto(int ruleSet, int moves, int32_t seed) {
    resetGameState();
    clearPopParticles();
    game.ruleSet = uint8_t(ruleSet);
    game.difficulty = 2;
    seedRandom(seed);
    setUpNewGame();
    for (int m = 0; m < moves; ++m) playOnwards();
    game.playTicks = 1000 * (ruleSet + 1);
}

// The file each rule set's game is saved in, and its length with the trailer.
struct SavedFile {
    RuleSetIndex ruleSet;
    const char* path;
    size_t length;
};
const SavedFile SAVED_FILES[] = {
    {RULES_CLASSIC, "data/back.dat", 5000},
    {RULES_SMALL, "data/back-small.dat", 15 + 1 + 2 * 49 + 10 + 5 + 24 + 32},
    {RULES_LARGE, "data/back-large.dat", 15 + 1 + 2 * 121 + 10 + 5 + 24 + 32},
};

TEST_F(RuleSetFiles, EachRuleSetContinuesItsOwnGameAsItWasSaved) {
    Kept saved[RULE_SET_COUNT];
    for (const SavedFile& f : SAVED_FILES) {
        SCOPED_TRACE(RULE_SETS[f.ruleSet].key);
        playInto(f.ruleSet, 6, 40 + f.ruleSet);
        if (RULE_SETS[f.ruleSet].landingShown) {
            ASSERT_GE(game.landing[0], 0) << "the next balls' cells are shown";
        }
        saved[f.ruleSet] = kept();
        const std::string others[2] = {readText(SAVED_FILES[(f.ruleSet + 1) % 3].path),
                                       readText(SAVED_FILES[(f.ruleSet + 2) % 3].path)};
        ASSERT_TRUE(saveGame());
        EXPECT_EQ(readText(f.path).size(), f.length);
        EXPECT_EQ(readText(SAVED_FILES[(f.ruleSet + 1) % 3].path), others[0]) << "another rule set's file changed";
        EXPECT_EQ(readText(SAVED_FILES[(f.ruleSet + 2) % 3].path), others[1]) << "another rule set's file changed";

        // Another game of the same rule set, then the saved one continued.
        playInto(f.ruleSet, 2, 90 + f.ruleSet);
        ASSERT_NE(kept(), saved[f.ruleSet]);
        ASSERT_TRUE(hasSavedGame());
        ASSERT_TRUE(loadSavedGame());
        EXPECT_EQ(kept(), saved[f.ruleSet]);
    }
    // Each file still holds its own rule set's game, whatever was saved after it.
    for (const SavedFile& f : SAVED_FILES) {
        resetGameState();
        game.ruleSet = f.ruleSet;
        ASSERT_TRUE(loadSavedGame()) << RULE_SETS[f.ruleSet].key;
        EXPECT_EQ(kept(), saved[f.ruleSet]) << RULE_SETS[f.ruleSet].key;
    }
    // A game deleted is gone from its own file only.
    game.ruleSet = RULES_SMALL;
    deleteSavedGame();
    EXPECT_FALSE(hasSavedGame());
    for (RuleSetIndex other : {RULES_CLASSIC, RULES_LARGE}) {
        game.ruleSet = other;
        EXPECT_TRUE(hasSavedGame()) << RULE_SETS[other].key;
    }
}

TEST_F(RuleSetFiles, UndoBringsBackTheLandingCellsAndTheBallsLandOnThem) {
    for (RuleSetIndex r : {RULES_SMALL, RULES_LARGE}) {
        SCOPED_TRACE(RULE_SETS[r].key);
        playInto(r, 0, 7);
        // A move that brings new balls, and so chooses new landing cells.
        Kept before{};
        ExamplePlan plan{};
        for (int tries = 0; tries < 20; ++tries) {
            before = kept();
            ASSERT_GT(chooseBestMove(), 0);
            plan = game.examplePlan;
            pickBall(plan.fromCol, plan.fromRow);
            actOnCell(plan.toCol, plan.toRow);
            if (kept().landing != before.landing) break;
        }
        ASSERT_NE(kept().landing, before.landing);
        ASSERT_TRUE(undoLastMove());
        EXPECT_EQ(kept(), before);
        // The same move again: the balls come down on the cells brought back.
        pickBall(plan.fromCol, plan.fromRow);
        actOnCell(plan.toCol, plan.toRow);
        for (int i = 0; i < before.ballsPerTurn; ++i) {
            ASSERT_GE(before.landing[size_t(i)], 0);
            EXPECT_GE(game.cells[before.landing[size_t(i)]].colour, 0) << "coming ball " << i;
        }
    }
}

TEST_F(RuleSetFiles, ClassicsFileAfterALargeGameIsAsAfterAClassicOne) {
    // The buffer held a Large game, longer than Classic's fields.
    playInto(RULES_LARGE, 2, 5);
    ASSERT_TRUE(saveGame());
    playInto(RULES_CLASSIC, 2, 5);
    ASSERT_TRUE(saveGame());
    const std::string file = readText("data/back.dat");
    ASSERT_EQ(file.size(), 5000u);
    EXPECT_TRUE(file.substr(198, 4770) == std::string(4770, ' ')) << "the filler after the fields";
}

TEST_F(RuleSetFiles, TheSnapshotOfOneRuleSetIsNotRestoredIntoAnother) {
    playInto(RULES_LARGE, 3, 5);
    ASSERT_TRUE(takeSnapshot());
    const Kept large = kept();
    game.ruleSet = RULES_SMALL;
    EXPECT_FALSE(restoreSnapshot());
    game.ruleSet = RULES_CLASSIC;
    EXPECT_FALSE(restoreSnapshot());
    game.ruleSet = RULES_LARGE;
    EXPECT_TRUE(restoreSnapshot());
    EXPECT_EQ(kept(), large);
}

// The table in memory, "name score" by rank.
std::vector<std::string> table() {
    std::vector<std::string> rows;
    for (int r = 0; r < highScores.capacity; ++r)
        rows.push_back(std::string(entryString(r, 0)) + " " + std::to_string(entryValue(r, 0)));
    return rows;
}

TEST_F(RuleSetFiles, ASmallGamesResultGoesIntoSmallsTableAndFileAlone) {
    useHighScoresOf(RULES_CLASSIC);  // as start-up does: the defaults written
    const std::string classic = readText("data/scores.vhs");
    ASSERT_FALSE(classic.empty());
    const std::vector<std::string> classicTable = table();

    playInto(RULES_SMALL, 4, 3);
    switchHighScoresTo(game.ruleSet);
    EXPECT_EQ(highScores.ruleSet, RULES_SMALL);
    EXPECT_FALSE(readText("data/scores-small.dat").empty()) << "Small's defaults are written";
    // The result entered as the name entry enters it.
    beginEntry();
    setEntryStrings("Mira", "", "", "", "");
    setEntryValues(4321, game.level, game.lines, NO_VALUE, NO_VALUE);
    insertEntry();
    ASSERT_TRUE(writeHighScores());
    const std::vector<std::string> smallTable = table();
    EXPECT_EQ(smallTable[0], "Mira 4321");
    EXPECT_EQ(readText("data/scores.vhs"), classic);

    useHighScoresOf(RULES_CLASSIC);
    EXPECT_EQ(table(), classicTable);
    useHighScoresOf(RULES_SMALL);
    EXPECT_EQ(table(), smallTable) << "Small's table read back from its file";

    // Reset Scores on Small's table writes Small's file.
    resetHighScores();
    EXPECT_NE(table()[0], "Mira 4321");
    EXPECT_EQ(readText("data/scores.vhs"), classic);
    const std::vector<std::string> reset = table();
    useHighScoresOf(RULES_SMALL);
    EXPECT_EQ(table(), reset);
    EXPECT_FALSE(exists("data/scores-large.dat")) << "Large's table was never asked for";
}

TEST_F(RuleSetFiles, SwitchingToTheTableInUseReadsNothing) {
    useHighScoresOf(RULES_LARGE);
    const std::vector<std::string> large = table();
    highScores.entries[0].values[0] = 7;  // a change only in memory
    switchHighScoresTo(RULES_LARGE);
    EXPECT_EQ(entryValue(0, 0), 7);
    switchHighScoresTo(RULES_CLASSIC);
    switchHighScoresTo(RULES_LARGE);
    EXPECT_EQ(table(), large) << "read again from its file";
}

}  // namespace
}  // namespace br::test
