// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game on each board in the real program on the headless back end:
// the board chosen as the Board button chooses it, every move tapped on the
// cells where the board in play lies on the screen (the example player's
// choice, made from what the board shows), one move taken back with the undo
// key, the game played until the board is full, and the program closed on
// the screens that follow. The result is in the board's own table, and
// Classic's file is left alone by the other boards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/startup.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "screens/board_choice.h"
#include "screens/game_screens.h"
#include "screens/screens.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"

namespace br {
namespace {

namespace fs = std::filesystem;

// What a run is told and what it saw.
struct Whole {
    uint8_t ruleSet = RULES_CLASSIC;
    bool started = false;
    int frames = 0;
    int moves = 0;
    int step = 0;  // 0 pick next, 1 move next
    ExamplePlan plan{};
    std::vector<int8_t> beforeUndoMove, afterUndo;
    bool undone = false;
    int32_t finalScore = -1;
    int finalColumns = 0;
    bool ended = false;
} whole;

std::vector<int8_t> colours() {
    std::vector<int8_t> c;
    for (int i = 0; i < cellCount(); ++i) c.push_back(game.cells[i].colour);
    return c;
}

void tapAt(int32_t x, int32_t y) {
    updateStylus(int16_t(x), int16_t(y));
    onPointerDown(0);
    onPointerUp(0);
}
void tapCell(int col, int row) {
    const BoardLayout b = boardLayout();
    tapAt(cellCentreX(b, col), cellCentreY(b, row));
}

bool titleEnter(uint8_t) { return true; }
void titleFrame() {
    if (whole.started) return;
    whole.started = true;
    chooseBoard(whole.ruleSet);
    playChosenBoard();
    game.difficulty = 1;
    switchScreen(SCREEN_GAME_INTRO, GAME_START_NEW);
}

// Every fourth frame of play, with nothing pending, the next tap: the ball
// the example player would move, then its target. After the fifth move the
// undo key takes it back once.
void inGameFrame() {
    gameFrame();
    if (screenManager.currentScreen != SCREEN_IN_GAME) return;
    if (game.gameEnded) {
        if (!whole.ended) {
            whole.ended = true;
            whole.finalScore = game.score + game.pendingPoints;
            whole.finalColumns = boardColumns();
        }
        return;
    }
    if (++whole.frames % 4 != 0 || game.pendingAction != ACTION_NONE) return;
    if (whole.moves == 5 && !whole.undone) {
        whole.undone = true;
        onKeyDown(KEY_TABLE[KEY_APP_BUTTON_2]);
        onKeyUp(KEY_TABLE[KEY_APP_BUTTON_2]);
        return;
    }
    if (whole.moves == 5 && whole.afterUndo.empty()) whole.afterUndo = colours();
    if (whole.step == 0) {
        if (chooseBestMove() <= 0) return;
        whole.plan = game.examplePlan;
        if (whole.moves == 4) whole.beforeUndoMove = colours();
        tapCell(whole.plan.fromCol, whole.plan.fromRow);
        whole.step = 1;
    } else {
        tapCell(whole.plan.toCol, whole.plan.toRow);
        whole.step = 0;
        ++whole.moves;
    }
}

void registerWholeGameScreens() {
    registerGameScreens();
    registerScreen(SCREEN_TITLE, titleEnter, titleFrame);
    registerScreen(SCREEN_IN_GAME, enterGame, inGameFrame);
}

class WholeGames : public testing::Test {
protected:
    fs::path dir, save;
    void SetUp() override {
        char pattern[] = "/tmp/beadranks-whole-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        save = dir / "save";
        registerScreens = registerWholeGameScreens;
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        fs::remove_all(dir);
    }
    std::string file(const char* name) const {
        std::ifstream in(save / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(WholeGames, EachBoardIsPlayedToItsEndWithAnUndoAndItsResultKeptInItsTable) {
    for (RuleSetIndex r : {RULES_SMALL, RULES_CLASSIC, RULES_LARGE}) {
        SCOPED_TRACE(RULE_SETS[r].key);
        ASSERT_TRUE(scenes::prepareFolder(save, nullptr));
        // A first run writes Classic's table of made-up results.
        std::ofstream(dir / "first.txt") << "500 close\n";
        ASSERT_EQ(scenes::runHeadless(save, BEADRANKS_TEST_DATA_DIR, {"--script", (dir / "first.txt").string()}), 0);
        const std::string classicScores = file("scores.vhs");
        ASSERT_FALSE(classicScores.empty());

        whole = Whole{};
        whole.ruleSet = r;
        // Ample time for the longest game; the run ends on the screens after it.
        std::ofstream(dir / "script.txt") << "900000 close\n";
        ASSERT_EQ(scenes::runHeadless(save, BEADRANKS_TEST_DATA_DIR, {"--script", (dir / "script.txt").string()}), 0);

        ASSERT_TRUE(whole.ended) << "the game did not end; " << whole.moves << " moves";
        EXPECT_EQ(whole.finalColumns, RULE_SETS[r].columns);
        EXPECT_GT(whole.moves, 20);
        EXPECT_TRUE(whole.undone);
        EXPECT_EQ(whole.afterUndo, whole.beforeUndoMove) << "the undo put the board back as before the fifth move";

        // The next start, on the same board, holds the result in the board's
        // table, entered at the close under the last name.
        std::ofstream(dir / "after.txt") << "600 close\n";
        ASSERT_EQ(scenes::runHeadless(
                      save, BEADRANKS_TEST_DATA_DIR,
                      {"--script", (dir / "after.txt").string(), "--state-at", "400", (dir / "after.json").string()}),
                  0);
        std::ifstream in(dir / "after.json");
        const std::string dump((std::istreambuf_iterator<char>(in)), {});
        const size_t table = dump.find("\"highScores\":[{");
        ASSERT_NE(table, std::string::npos) << dump;
        const std::string list = dump.substr(table, dump.find(']', table) - table);
        EXPECT_NE(list.find("\"score\":" + std::to_string(whole.finalScore) + ","), std::string::npos)
            << whole.finalScore << " in " << list;
        EXPECT_NE(dump.find(std::string("\"rules\":\"") + RULE_SETS[r].key + "\""), std::string::npos);
        // The other boards leave Classic's file as it was.
        if (r != RULES_CLASSIC) {
            EXPECT_EQ(file("scores.vhs"), classicScores);
        }
    }
}

}  // namespace
}  // namespace br
