// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved game and the high scores of the rule set played, in the real
// program on the headless back end: a test Title sets the rule set and opens
// the screen a run asks for (the intro of a new game, the level choice), the
// game is played by the example player's choices on the real In Game screen,
// and the program is closed. What the files hold shows in the next run: the
// level choice offers Continue for the rule set whose file holds a game, the
// game continued is the one closed, and a result is in its rule set's table
// alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/catalog.h"
#include "game/board_rules.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "screens/board_choice.h"
#include "screens/choose_level_screen.h"
#include "screens/game_screens.h"
#include "screens/screens.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"
#include "ui/widgets.h"

namespace br {
namespace {

namespace fs = std::filesystem;

// The game as the player sees it; the alphas are left out, as the balls
// fade in from frame to frame.
struct Seen {
    std::vector<int> colours, queue, landing;
    int32_t score = -1, lines = -1;
    int16_t level = -1;
    bool operator==(const Seen&) const = default;
};

Seen seen() {
    Seen s;
    for (int i = 0; i < cellCount(); ++i) s.colours.push_back(game.cells[i].colour);
    for (const NextBall& b : game.nextBalls) s.queue.push_back(b.colour);
    for (int8_t cell : game.landing) s.landing.push_back(cell);
    s.score = game.score;
    s.lines = game.lines;
    s.level = game.level;
    return s;
}

// What a run is told, and what it saw.
struct Session {
    // Told.
    uint8_t ruleSet = RULES_CLASSIC;
    int opens = SCREEN_GAME_INTRO;  // the Title opens it with a new game's argument
    int moves = 0;                  // the example player's moves on the first In Game frames
    bool endWithHighScore = false;  // then the game ends with a result above the table's
    // Seen.
    bool titleOpened = false;
    int continueOffered = -1;  // on the level choice: 1 Continue is there, 0 it is not
    int inGameFrames = 0;
    Seen first, last;  // on the first and the last In Game frame
    std::vector<int32_t> scoresShown;
    uint8_t tableRuleSet = RULE_SET_COUNT;  // the rule set of the table in memory during the game
} session;

constexpr int32_t HIGH_RESULT = 99990;

bool titleEnter(uint8_t) { return true; }
void titleFrame() {
    if (session.titleOpened) return;  // back on the Title after the game: the run closes there
    session.titleOpened = true;
    chooseBoard(session.ruleSet);  // as the Board button does: the level choice plays it
    game.ruleSet = session.ruleSet;
    game.difficulty = 2;
    switchScreen(session.opens, GAME_START_NEW);
}

// The level choice as the player finds it, then its Continue.
void chooseLevelFrame() {
    runChooseLevel();
    if (session.continueOffered >= 0) return;
    const UiWidget* button = widgetAt(CHOOSE_SLOT_CONTINUE);
    session.continueOffered = button && button->active ? 1 : 0;
    if (session.continueOffered) switchScreen(SCREEN_IN_GAME, GAME_START_CONTINUE);
}

void inGameFrame() {
    gameFrame();
    if (screenManager.currentScreen != SCREEN_IN_GAME || game.gameEnded) return;
    if (session.inGameFrames++ == 0) session.first = seen();
    if (session.moves > 0 && chooseBestMove() > 0) {
        --session.moves;
        const ExamplePlan plan = game.examplePlan;
        pickBall(plan.fromCol, plan.fromRow);
        actOnCell(plan.toCol, plan.toRow);
    } else if (session.moves == 0 && session.endWithHighScore) {
        game.score = HIGH_RESULT;
        endGame(N_("Game Over"), GAME_END_OVER);
    }
    session.last = seen();
    session.tableRuleSet = highScores.ruleSet;
    session.scoresShown.clear();
    for (int r = 0; r < highScores.capacity; ++r) session.scoresShown.push_back(entryValue(r, 0));
}

void registerTestScreens() {
    registerGameScreens();
    registerScreen(SCREEN_TITLE, titleEnter, titleFrame);
    registerScreen(SCREEN_CHOOSE_LEVEL, enterChooseLevel, chooseLevelFrame);
    registerScreen(SCREEN_IN_GAME, enterGame, inGameFrame);
}

class RuleSetSaves : public testing::Test {
protected:
    fs::path dir, save;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-rulesaves-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        save = dir / "save";
        ASSERT_TRUE(scenes::prepareFolder(save, nullptr));
        registerScreens = registerTestScreens;
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        fs::remove_all(dir);
    }

    // A run told as `told`, closed at closeMs; answers what it saw.
    Session play(Session told, int closeMs) {
        session = told;
        const fs::path script = dir / "script.txt";
        std::ofstream(script) << closeMs << " close\n";
        EXPECT_EQ(scenes::runHeadless(save, BEADRANKS_TEST_DATA_DIR, {"--script", script.string()}), 0);
        return session;
    }
    std::string file(const char* name) const {
        std::ifstream in(save / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

const char* const SAVED_GAME_FILES[RULE_SET_COUNT] = {"back.dat", "back-small.dat", "back-large.dat"};

TEST_F(RuleSetSaves, AGameClosedWhilePlayedIsContinuedInItsOwnRuleSetOnly) {
    for (RuleSetIndex r : {RULES_SMALL, RULES_LARGE, RULES_CLASSIC}) {
        SCOPED_TRACE(RULE_SETS[r].key);
        ASSERT_TRUE(scenes::prepareFolder(save, nullptr));
        Session told;
        told.ruleSet = r;
        told.moves = 3;
        // The intro takes 1.6 s; the close comes well after the three moves.
        const Session closed = play(told, 4000);
        ASSERT_GE(closed.inGameFrames, 4);
        ASSERT_NE(closed.last, closed.first) << "the moves were played";
        EXPECT_FALSE(file(SAVED_GAME_FILES[r]).empty());

        // Each rule set's level choice: Continue only where the game was played.
        for (int other = 0; other < RULE_SET_COUNT; ++other) {
            Session asked;
            asked.ruleSet = uint8_t(other);
            asked.opens = SCREEN_CHOOSE_LEVEL;
            const Session found = play(asked, 3000);
            EXPECT_EQ(found.continueOffered, other == r ? 1 : 0) << "on the level choice of " << RULE_SETS[other].key;
            if (other == r) {
                EXPECT_EQ(found.first, closed.last) << "the game continued is the one closed";
            }
        }
    }
}

TEST_F(RuleSetSaves, ASmallGamesResultGoesIntoSmallsTableAndLeavesClassicsFile) {
    Session first;  // a Classic game, closed: the first start's table is written
    const Session classic = play(first, 3000);
    ASSERT_EQ(classic.tableRuleSet, RULES_CLASSIC);
    const std::string classicFile = file("scores.vhs");
    ASSERT_FALSE(classicFile.empty());
    ASSERT_LT(classic.scoresShown.front(), HIGH_RESULT);

    Session told;
    told.ruleSet = RULES_SMALL;
    told.moves = 2;
    told.endWithHighScore = true;
    // Closed on the end message: the result is entered as the close enters it.
    const Session ended = play(told, 3600);
    EXPECT_EQ(ended.tableRuleSet, RULES_SMALL) << "the game plays against Small's table";
    EXPECT_TRUE(file("scores.vhs") == classicFile) << "scores.vhs was written";
    EXPECT_FALSE(file("scores-small.dat").empty());

    Session small;
    small.ruleSet = RULES_SMALL;
    EXPECT_EQ(play(small, 3000).scoresShown.front(), HIGH_RESULT) << "in Small's table on the next start";
    Session again;
    const Session classicAgain = play(again, 3000);
    EXPECT_EQ(classicAgain.scoresShown, classic.scoresShown) << "Classic's table as it was";
    EXPECT_TRUE(file("scores.vhs") == classicFile) << "scores.vhs was written";
}

}  // namespace
}  // namespace br
