// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coach on the real screens, headless: its hint asked for three ways and
// counted once a position, the thinking spread over frames that keep their
// pace, the look back from the game menu and from the game over screen, and
// the hint's mark in the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/clock.h"
#include "base/file_layer.h"
#include "base/run_reset.h"
#include "game/coach.h"
#include "game/game_state.h"
#include "game/move_log.h"
#include "game/saved_game.h"
#include "screens/coach_hint.h"
#include "screens/screens.h"
#include "stage/frame_demand.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"

namespace br {
namespace {

namespace fs = std::filesystem;
using namespace scenes;

constexpr char TAP_MENU_HINT[] = "tap 79 248";
constexpr char TAP_MENU_CONTINUE[] = "tap 120 120";
constexpr int CODE_H = 72, CODE_PAD_Y = 0xC1, CODE_ESCAPE = 27;

std::string at(int ms, const std::string& line) { return std::to_string(ms) + " " + line + "\n"; }
std::string keyAt(int ms, int code) { return at(ms, "key " + std::to_string(code)); }

class CoachScreens : public testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-coach-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        if (!HasFailure()) fs::remove_all(dir);
    }

    int play(void (*layOut)(), const std::string& script, const std::vector<std::pair<int, std::string>>& dumps,
             std::vector<std::string> more = {}) {
        EXPECT_TRUE(prepareFolder(dir / "save", layOut));
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args = {"--script", (dir / "script.txt").string()};
        for (const auto& [ms, name] : dumps)
            args.insert(args.end(), {"--state-at", std::to_string(ms), (dir / name).string()});
        args.insert(args.end(), more.begin(), more.end());
        return runHeadless(dir / "save", BEADRANKS_TEST_DATA_DIR, args);
    }
    std::string dump(const std::string& name) {
        std::ifstream in(dir / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool has(const std::string& json, const std::string& text) { return json.find(text) != std::string::npos; }
    static std::string hintOf(const std::string& json) {
        std::smatch m;
        return std::regex_search(json, m, std::regex(R"("coachHint":\{[^}]*\})")) ? m.str() : "";
    }
};

// The moves that complete the run of four reds on row 4: the red at (7, 1) or
// the joker at (8, 8), to either end of the run.
bool completesTheRun(const std::string& hint) {
    static const std::regex move(R"("from":\[(7,1|8,8)\],"to":\[(1,4|6,4)\])");
    return std::regex_search(hint, move);
}

TEST_F(CoachScreens, TheHintFramesTheCoachsMoveUntilTheBoardChangesAndCountsOncePerPosition) {
    // The menu's Hint, then H and a controller's Y on the same board (no new
    // hint); the move played; H on the new board.
    // The search takes its frames in simulated time: each hint has seconds to come.
    const std::string script = continueSavedGame() + keyAt(3000, CODE_ESCAPE) + at(3600, TAP_MENU_HINT) +
                               keyAt(7200, CODE_H) + keyAt(7400, CODE_PAD_Y) + at(8600, cellTap(7, 1)) +
                               at(8900, cellTap(6, 4)) + keyAt(10200, CODE_H) + at(15000, "close");
    ASSERT_EQ(play([] { layOutRunOfFour(0); }, script,
                   {{7000, "menu-hint.json"}, {8000, "again.json"}, {10000, "moved.json"}, {14000, "next.json"}}),
              0);
    const std::string first = hintOf(dump("menu-hint.json"));
    EXPECT_TRUE(has(dump("menu-hint.json"), R"("screenName":"In Game")"));
    EXPECT_TRUE(has(first, R"("state":"shown")")) << first;
    EXPECT_TRUE(completesTheRun(first)) << first;
    EXPECT_TRUE(has(first, R"("hintsUsed":1)")) << first;
    EXPECT_EQ(hintOf(dump("again.json")), first) << "the same board's hint again is not another hint";
    EXPECT_TRUE(has(hintOf(dump("moved.json")), R"("state":"none")")) << dump("moved.json");
    const std::string next = hintOf(dump("next.json"));
    EXPECT_TRUE(has(next, R"("state":"shown")")) << next;
    EXPECT_TRUE(has(next, R"("hintsUsed":2)")) << next;

    // The close saved the game: its moves and its hints come back with it.
    resetAllModules();
    ASSERT_TRUE(setWriteFolder(((dir / "save").string() + "/").c_str(), false));
    ASSERT_TRUE(loadSavedGame());
    EXPECT_EQ(game.hintsUsed, 2);
    ASSERT_EQ(loggedMoveCount(), 1);
    EXPECT_TRUE(loggedMove(0).move == (CoachMove{7, 1, 6, 4}));
}

// What each frame of the playing screen saw of the hint.
struct HintFrame {
    uint32_t ms;
    CoachHintState before, after;
};
std::vector<HintFrame> hintFrames;
SeenPosition askedPosition;
FrameHandler gameFrameHandler = nullptr;

void watchedGameFrame() {
    const CoachHintState before = coachHintState();
    if (before == COACH_HINT_THINKING && (hintFrames.empty() || hintFrames.back().before != COACH_HINT_THINKING))
        askedPosition = seenPosition();
    const uint32_t ms = millisecondsSinceStart();
    gameFrameHandler();
    hintFrames.push_back({ms, before, coachHintState()});
}

TEST_F(CoachScreens, TheCoachThinksASliceAFrameAtTheFramesPaceAndTheBoardRestsOnceItAnswers) {
    hintFrames.clear();
    registerScreens = [] {
        registerGameScreens();
        gameFrameHandler = screenManager.frameHandlers[SCREEN_IN_GAME];
        screenManager.frameHandlers[SCREEN_IN_GAME] = watchedGameFrame;
    };
    ASSERT_EQ(play([] { layOutRunOfFour(0); }, continueSavedGame() + keyAt(4000, CODE_H) + at(12000, "close"), {},
                   {"--rest"}),
              0);
    registerScreens = registerGameScreens;

    // The frames that thought, one after another, each one period after the last.
    std::vector<HintFrame> thinking;
    for (const HintFrame& f : hintFrames)
        if (f.before == COACH_HINT_THINKING) thinking.push_back(f);
    ASSERT_FALSE(thinking.empty()) << "the hint was never thought about";
    EXPECT_EQ(thinking.back().after, COACH_HINT_SHOWN);
    for (size_t i = 1; i < thinking.size(); ++i)
        EXPECT_EQ(thinking[i].ms - thinking[i - 1].ms, uint32_t(framePeriod())) << "thinking frame " << i;

    // As many frames as the whole search takes slices of a frame's work.
    startCoachSearch(askedPosition);
    size_t slices = 1;
    while (!thinkCoachSearch(COACH_WORK_PER_FRAME) && slices < 100000) ++slices;
    EXPECT_EQ(thinking.size(), slices);
    EXPECT_GT(slices, 1u) << "a whole search in one frame";

    // Answered, the board rests: no frame runs in the last seconds before the close.
    size_t late = 0;
    for (const HintFrame& f : hintFrames) late += f.ms > thinking.back().ms + 3000 && f.ms < 11500;
    EXPECT_EQ(late, 0u) << "frames ran on a still board with its hint shown";
}

TEST_F(CoachScreens, TheLookBackFromTheMenuShowsTheMoveThatLeftTheRunAndTheGameGoesOn) {
    // A move that leaves the run of four alone, the menu, Look Back; Back to
    // the menu and Continue to the same game.
    const std::string script = continueSavedGame() + at(3000, cellTap(1, 1)) + at(3300, cellTap(1, 2)) +
                               keyAt(4600, CODE_ESCAPE) + at(5800, TAP_MENU_LOOK_BACK) + at(16000, TAP_LOOK_BACK_BACK) +
                               at(17500, TAP_MENU_CONTINUE) + at(19500, "close");
    ASSERT_EQ(play([] { layOutRunOfFour(0); }, script,
                   {{4400, "before.json"},
                    {6000, "thinking.json"},
                    {15500, "found.json"},
                    {17000, "menu.json"},
                    {19000, "game.json"}}),
              0);
    const std::string found = dump("found.json");
    EXPECT_TRUE(has(found, R"("screenName":"Look Back")")) << found;
    EXPECT_TRUE(has(found, R"("done":true)")) << found;
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(found, m,
                          std::regex(R"("moves":\[\{"number":1,"made":\[1,1,1,2\],"coach":\[(\d),(\d),(\d),(\d)\],)"
                                     R"("pointsMore":(\d+)\})")))
        << found;
    EXPECT_TRUE((m[3] == "1" || m[3] == "6") && m[4] == "4") << "the coach completes the run: " << m.str();
    // The run can still be made a move later, so the cost is what the coach's games see, not a whole run.
    EXPECT_GE(std::stoi(m[5]), 1) << "the move that left the run cost nothing";
    EXPECT_TRUE(has(dump("menu.json"), R"("screenName":"In-Game Menu")")) << dump("menu.json");
    const std::string game = dump("game.json");
    EXPECT_TRUE(has(game, R"("screenName":"In Game")")) << game;
    const auto cellsOf = [](const std::string& json) {
        std::smatch c;
        return std::regex_search(json, c, std::regex(R"("cells":\[[^a-z]*\]\],)")) ? c.str() : "";
    };
    EXPECT_EQ(cellsOf(game), cellsOf(dump("before.json"))) << "the game under the look back changed";
}

TEST_F(CoachScreens, ClosingDuringTheLookBackOverAGameSavesTheGame) {
    const std::string script = continueSavedGame() + at(3000, cellTap(1, 1)) + at(3300, cellTap(1, 2)) +
                               keyAt(4600, CODE_ESCAPE) + at(5800, TAP_MENU_LOOK_BACK) + at(6100, "close");
    ASSERT_EQ(play([] { layOutRunOfFour(0); }, script, {{6050, "look-back.json"}}), 0);
    EXPECT_TRUE(has(dump("look-back.json"), R"("screenName":"Look Back")"));
    resetAllModules();
    ASSERT_TRUE(setWriteFolder(((dir / "save").string() + "/").c_str(), false));
    ASSERT_TRUE(loadSavedGame()) << "the game under the look back was lost";
    EXPECT_EQ(cellAt(1, 2).colour, 4);
    EXPECT_EQ(loggedMoveCount(), 1);
}

TEST_F(CoachScreens, AResultMadeWithAHintIsMarkedAndTheLookBackReturnsToItsResults) {
    // A hint on the last free cell, the move that fills the board, the name,
    // Look Back and Back: the results again, not the name entry; then End
    // and the high scores.
    const std::string script = continueSavedGame() + keyAt(3600, CODE_H) + at(4600, cellTap(4, 3)) +
                               at(4900, cellTap(4, 4)) + at(9500, "text Robin") + at(10800, "char 13") +
                               at(12600, TAP_GAME_OVER_LOOK_BACK) + at(15000, TAP_LOOK_BACK_BACK) +
                               at(16500, "tap 170 292") + at(18000, "tap 120 142") + at(20500, "close");
    ASSERT_EQ(play(layOutLastMove, script,
                   {{12000, "results.json"}, {14500, "look-back.json"}, {16000, "again.json"}, {19500, "scores.json"}}),
              0);
    EXPECT_TRUE(has(dump("results.json"), R"("text":"Look Back")")) << dump("results.json");
    EXPECT_TRUE(has(dump("look-back.json"), R"("screenName":"Look Back")")) << dump("look-back.json");
    const std::string again = dump("again.json");
    EXPECT_TRUE(has(again, R"("screenName":"GameOver")")) << again;
    EXPECT_TRUE(has(again, R"("newHighScore":false)")) << again;
    const std::string scores = dump("scores.json");
    EXPECT_TRUE(has(scores, R"("screenName":"Hi-Scores")")) << scores;
    EXPECT_TRUE(has(scores, R"({"name":"Robin","score":4860,"level":4,"lines":31,"hints":1})")) << scores;
    EXPECT_EQ(std::regex_search(scores, std::regex(R"("name":"Robin")")), true);
    EXPECT_FALSE(std::regex_search(scores, std::regex(R"("name":"Robin".*"name":"Robin")")))
        << "the result went in twice";
}

}  // namespace
}  // namespace br
