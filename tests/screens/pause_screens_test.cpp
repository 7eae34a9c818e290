// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paused Mode and the In-Game Menu over a running game, played through the
// real screens on the headless back end from the scenes of the picture tool:
// the keys that open and close them, the tap that resumes, the menu's
// choices and what they leave in "back.dat", and the snapshot that resuming
// restores — checked through the state dumps of the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/startup.h"
#include "game/saved_game.h"
#include "screens/game_screens.h"
#include "screens/pause_screens.h"
#include "screens/screens.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"

namespace br {
namespace {

namespace fs = std::filesystem;
using namespace scenes;

// Platform key codes, as a script writes them.
constexpr int CODE_P = 80, CODE_ESCAPE = 27;
constexpr int CODE_UNDO = 0xC2, CODE_BUTTON_3 = 0xC3, CODE_BUTTON_4 = 0xC4, CODE_BUTTON_5 = 0xC5;

// The menu's buttons, tapped at the middle of each (top edge + 10).
constexpr char TAP_MENU_CONTINUE[] = "tap 120 120";
constexpr char TAP_MENU_SAVE[] = "tap 120 144";
constexpr char TAP_MENU_OPTIONS[] = "tap 120 168";
constexpr char TAP_MENU_RESTART[] = "tap 120 192";
constexpr char TAP_MENU_QUIT[] = "tap 120 216";
// The answers Restart and Quit ask for, side by side under the question.
constexpr char TAP_MENU_YES[] = "tap 75 172";
constexpr char TAP_MENU_NO[] = "tap 165 172";
// Choose Level's example entry when there is no saved game.
constexpr char TAP_WATCH_EXAMPLE[] = "tap 120 145";

// A key pressed and let go a tenth of a second later, as a player's finger
// does: the menu's widgets take one key event a frame, so a press and release
// within one frame would leave the release to them.
std::string key(int ms, int code) {
    return std::to_string(ms) + " keydown " + std::to_string(code) + "\n" + std::to_string(ms + 100) + " keyup " +
           std::to_string(code) + "\n";
}

class PauseScreens : public testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-pause-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Plays the script from the title with a game laid out by layOut saved;
    // each dump is (time, file name).
    int play(void (*layOut)(), const std::string& script, const std::vector<std::pair<int, std::string>>& dumps) {
        EXPECT_TRUE(prepareFolder(dir / "save", layOut));
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args = {"--script", (dir / "script.txt").string()};
        for (const auto& [ms, name] : dumps)
            args.insert(args.end(), {"--state-at", std::to_string(ms), (dir / name).string()});
        return runHeadless(dir / "save", BEADRANKS_TEST_DATA_DIR, args);
    }
    std::string dump(const std::string& name) {
        std::ifstream in(dir / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

bool has(const std::string& json, const std::string& text) { return json.find(text) != std::string::npos; }

std::string screenOf(const std::string& json) {
    const std::string keyText = "\"screenName\":\"";
    const size_t at = json.find(keyText);
    if (at == std::string::npos) return "";
    const size_t from = at + keyText.size();
    return json.substr(from, json.find('"', from) - from);
}

// The board as the dump writes it: nine rows of nine colour codes.
std::string cellsOf(const std::string& json) {
    const size_t at = json.find("\"cells\":");
    if (at == std::string::npos) return "";
    return json.substr(at, json.find("]]", at) + 2 - at);
}

int ballsIn(const std::string& json) {
    const std::string cells = cellsOf(json);
    int balls = 0;
    for (size_t i = 0; i < cells.size(); ++i)
        if ((cells[i] == '[' || cells[i] == ',') && i + 1 < cells.size() && cells[i + 1] != '-' && cells[i + 1] != '[')
            ++balls;
    return balls;
}

// How often the pause and menu sound (wob2, slot 2) has been started.
int wobble2Count(const std::string& json) {
    const size_t at = json.find("\"sounds\":");
    int count = 0;
    for (size_t i = json.find(",2]", at); at != std::string::npos && i != std::string::npos;
         i = json.find(",2]", i + 1))
        ++count;
    return count;
}

TEST_F(PauseScreens, PauseAndMenuKeysToggleAndEveryRequestFromEitherResumes) {
    struct Step {
        int code;
        const char* screen;  // after the key
    };
    // P and Escape and their hardware buttons; either request made from
    // either screen goes back to the game.
    const Step steps[] = {
        {CODE_P, "Paused Mode"},         {CODE_ESCAPE, "In Game"},
        {CODE_ESCAPE, "In-Game Menu"},   {CODE_P, "In Game"},
        {CODE_BUTTON_3, "Paused Mode"},  {CODE_BUTTON_3, "In Game"},
        {CODE_BUTTON_4, "In-Game Menu"}, {CODE_BUTTON_5, "In Game"},
        {CODE_BUTTON_5, "In-Game Menu"}, {CODE_ESCAPE, "In Game"},
        {CODE_P, "Paused Mode"},         {CODE_P, "In Game"},
    };
    std::string script = continueSavedGame();
    std::vector<std::pair<int, std::string>> dumps = {{3000, "start.json"}};
    int ms = 3200;
    for (size_t i = 0; i < std::size(steps); ++i, ms += 400) {
        script += key(ms, steps[i].code);
        dumps.push_back({ms + 200, "step" + std::to_string(i) + ".json"});
    }
    script += std::to_string(ms) + " close\n";
    ASSERT_EQ(play([] { layOutRunOfFour(10); }, script, dumps), 0);

    const std::string start = dump("start.json");
    ASSERT_EQ(screenOf(start), "In Game");
    const int soundsAtStart = wobble2Count(start);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("after key " + std::to_string(i));
        const std::string json = dump("step" + std::to_string(i) + ".json");
        EXPECT_EQ(screenOf(json), steps[i].screen);
        EXPECT_EQ(cellsOf(json), cellsOf(start)) << "the game stays as it was";
        // Every request sounds wob2, the one that resumes as well.
        EXPECT_EQ(wobble2Count(json), soundsAtStart + int(i) + 1);
        if (screenOf(json) == "In-Game Menu") {
            EXPECT_TRUE(has(json, R"({"slot":1,"kind":"button","text":"Continue","state":1,"x":120,"y":110})"));
            EXPECT_TRUE(has(json, R"({"slot":2,"kind":"button","text":"Save","state":1,"x":120,"y":134})"));
            EXPECT_TRUE(has(json, R"({"slot":3,"kind":"button","text":"Options","state":1,"x":120,"y":158})"));
            EXPECT_TRUE(has(json, R"({"slot":4,"kind":"button","text":"Restart","state":1,"x":120,"y":182})"));
            EXPECT_TRUE(has(json, R"({"slot":0,"kind":"button","text":"Quit","state":1,"x":120,"y":206})"));
        } else {
            EXPECT_TRUE(has(json, "\"widgets\":[]"));
        }
    }
}

// A controller's B (the Cancel key) puts a picked ball back before it goes
// back to the menu, and a controller unplugged pauses the game being played
// (never resuming it, and leaving the menu alone); one unplugged on the title
// pauses no game started after.
TEST_F(PauseScreens, ControllerBackAndUnpluggingPauseTheGameAndNeverResumeIt) {
    constexpr int CODE_CANCEL = 3;
    const struct {
        std::string action;
        const char* screen;  // afterwards
        const char* selected;
    } steps[] = {
        {"3600 " + cellTap(7, 1) + "\n", "In Game", "[7,1]"},
        {key(4000, CODE_CANCEL), "In Game", "[-1,-1]"},  // the ball goes back: no menu
        {key(4400, CODE_CANCEL), "In-Game Menu", "[-1,-1]"},
        {key(4800, CODE_CANCEL), "In Game", "[-1,-1]"},  // back from the menu, as Escape
        {"5200 controller-lost\n", "Paused Mode", "[-1,-1]"},
        {"5600 controller-lost\n", "Paused Mode", "[-1,-1]"},  // not a toggle
        {key(6000, CODE_P), "In Game", "[-1,-1]"},
        {key(6400, CODE_ESCAPE), "In-Game Menu", "[-1,-1]"},
        {"6800 controller-lost\n", "In-Game Menu", "[-1,-1]"},
        {key(7200, CODE_ESCAPE), "In Game", "[-1,-1]"},  // and nothing left over from it
    };
    std::string script = "800 controller-lost\n" + continueSavedGame();
    std::vector<std::pair<int, std::string>> dumps = {{3400, "start.json"}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        script += steps[i].action;
        dumps.push_back({3900 + 400 * int(i), "step" + std::to_string(i) + ".json"});
    }
    script += "7800 close\n";
    ASSERT_EQ(play([] { layOutRunOfFour(10); }, script, dumps), 0);
    EXPECT_EQ(screenOf(dump("start.json")), "In Game");
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("after step " + std::to_string(i));
        const std::string json = dump("step" + std::to_string(i) + ".json");
        EXPECT_EQ(screenOf(json), steps[i].screen);
        EXPECT_TRUE(has(json, std::string("\"selected\":") + steps[i].selected));
    }
}

// The game's frames, watched for the first In Game frame after Paused Mode.
std::vector<int32_t> fadeAfterPause;
bool pausedFrameRan = false;

void watchedPaused() {
    pausedFrameRan = true;
    runPaused();
}
void watchedGame() {
    if (pausedFrameRan) fadeAfterPause.push_back(screenManager.fadeCounter);
    pausedFrameRan = false;
    gameFrame();
}
void registerWatchedScreens() {
    registerGameScreens();
    registerScreen(SCREEN_PAUSED, enterPaused, watchedPaused);
    registerScreen(SCREEN_IN_GAME, enterGame, watchedGame);
}

TEST_F(PauseScreens, ATapAnywhereResumesAtOnceAndNeverReachesTheBoardWhilePResumesWithAFade) {
    fadeAfterPause.clear();
    pausedFrameRan = false;
    registerScreens = registerWatchedScreens;
    // The tap lands on the red at (2, 4): in play it would pick it.
    const std::string script = continueSavedGame() + key(3000, CODE_P) + "3500 " + cellTap(2, 4) + "\n" +
                               key(4000, CODE_P) + key(4500, CODE_P) + "5000 close\n";
    const int code = play([] { layOutRunOfFour(10); }, script, {{3300, "paused.json"}, {3700, "tapped.json"}});
    registerScreens = registerGameScreens;
    ASSERT_EQ(code, 0);
    EXPECT_EQ(screenOf(dump("paused.json")), "Paused Mode");
    const std::string tapped = dump("tapped.json");
    EXPECT_EQ(screenOf(tapped), "In Game");
    EXPECT_TRUE(has(tapped, "\"selected\":[-1,-1]")) << tapped;
    // The tap: no new fade (the one into the pause has died away); P: a new fade.
    ASSERT_EQ(fadeAfterPause.size(), 2u);
    EXPECT_LT(fadeAfterPause[0], FADE_START / 10);
    EXPECT_EQ(fadeAfterPause[1], FADE_START);
}

// Stands for the Options screen: a tap is its Back, which returns to the
// screen that opened it.
bool standInOptionsEnter(uint8_t) { return true; }
void standInOptionsFrame() {
    if (popStylusEvent().type == EVENT_RELEASE) returnToPreviousScreen();
}
void registerWithStandInOptions() {
    registerGameScreens();
    registerScreen(SCREEN_OPTIONS, standInOptionsEnter, standInOptionsFrame);
}

TEST_F(PauseScreens, OptionsFromTheMenuComesBackToTheMenuAndTheGameResumesUnchanged) {
    registerScreens = registerWithStandInOptions;
    const std::string script = continueSavedGame() + key(3000, CODE_ESCAPE) + "3400 " + TAP_MENU_OPTIONS +
                               "\n4000 tap 120 300\n4600 " + TAP_MENU_CONTINUE + "\n5300 close\n";
    const int code = play([] { layOutRunOfFour(10); }, script,
                          {{2900, "start.json"}, {3700, "options.json"}, {4300, "back.json"}, {5000, "resumed.json"}});
    registerScreens = registerGameScreens;
    ASSERT_EQ(code, 0);
    const std::string start = dump("start.json"), options = dump("options.json"), back = dump("back.json"),
                      resumed = dump("resumed.json");
    EXPECT_TRUE(has(options, "\"screen\":10,")) << options;
    // Choosing Options sounds nothing; coming back to the menu sounds wob2.
    EXPECT_EQ(wobble2Count(options), wobble2Count(start) + 1);
    EXPECT_EQ(screenOf(back), "In-Game Menu");
    EXPECT_EQ(wobble2Count(back), wobble2Count(start) + 2);
    for (const char* label : {"Continue", "Save", "Options", "Restart", "Quit"})
        EXPECT_TRUE(has(back, std::string("\"text\":\"") + label + "\",\"state\":1")) << label;
    EXPECT_EQ(screenOf(resumed), "In Game");
    EXPECT_EQ(cellsOf(resumed), cellsOf(start));
}

TEST_F(PauseScreens, UndoAfterAPauseOrAMenuVisitChangesNothing) {
    struct Case {
        const char* name;
        std::string visit;  // script lines between the move and the undo
        bool undone;
    };
    const Case cases[] = {
        {"no visit", "", true},
        {"pause", key(3900, CODE_P) + key(4200, CODE_P), false},
        {"menu", key(3900, CODE_ESCAPE) + "4200 " + TAP_MENU_CONTINUE + "\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The red at (7, 1) to the empty (8, 1): no run, so new balls come.
        const std::string script = continueSavedGame() + "3000 " + cellTap(7, 1) + "\n3300 " + cellTap(8, 1) + "\n" +
                                   c.visit + key(4600, CODE_UNDO) + "5300 close\n";
        ASSERT_EQ(play([] { layOutRunOfFour(10); }, script,
                       {{2900, "before.json"}, {3700, "moved.json"}, {5000, "undone.json"}}),
                  0);
        const std::string before = dump("before.json"), moved = dump("moved.json"), undone = dump("undone.json");
        ASSERT_NE(cellsOf(before), cellsOf(moved)) << "the move was made";
        EXPECT_EQ(screenOf(undone), "In Game");
        EXPECT_EQ(cellsOf(undone), cellsOf(c.undone ? before : moved));
    }
}

TEST_F(PauseScreens, SaveEndsTheGameAndContinueLastGameBringsItBack) {
    const std::string script = continueSavedGame() + "3000 " + cellTap(7, 1) + "\n3300 " + cellTap(8, 1) + "\n" +
                               key(4000, CODE_ESCAPE) + "4400 " + TAP_MENU_SAVE + "\n8200 " + TAP_PLAY_GAME +
                               "\n9600 " + TAP_CONTINUE + "\n11000 close\n";
    ASSERT_EQ(play([] { layOutRunOfFour(10); }, script,
                   {{3800, "moved.json"},
                    {4600, "saved.json"},
                    {7500, "title.json"},
                    {9200, "choose.json"},
                    {10500, "continued.json"}}),
              0);
    const std::string moved = dump("moved.json"), saved = dump("saved.json"), choose = dump("choose.json"),
                      continued = dump("continued.json");
    EXPECT_EQ(screenOf(saved), "In Game");
    EXPECT_TRUE(has(saved, "\"endMessage\":\"Game Saved\"")) << saved;
    EXPECT_TRUE(has(saved, "\"endKind\":1")) << saved;
    EXPECT_EQ(screenOf(dump("title.json")), "Title") << "a saved game goes past GameOver to the title";
    EXPECT_TRUE(has(choose, "\"text\":\"Continue Last Game\"")) << choose;
    EXPECT_EQ(screenOf(continued), "In Game");
    EXPECT_FALSE(has(continued, "\"gameEnded\":true"));
    EXPECT_EQ(cellsOf(continued), cellsOf(moved));
    EXPECT_EQ(continued.substr(continued.find("\"queue\""), 40), moved.substr(moved.find("\"queue\""), 40));
}

TEST_F(PauseScreens, QuitEndsTheGameAndLeavesNothingToContinue) {
    struct Case {
        const char* tap;
        const char* answer;  // Quit asks first
        bool savedAtClose;   // closing on a running game saves it
    };
    for (const Case c : {Case{TAP_MENU_CONTINUE, "", true}, Case{TAP_MENU_QUIT, TAP_MENU_YES, false}}) {
        SCOPED_TRACE(c.tap);
        const std::string script = continueSavedGame() + key(3000, CODE_ESCAPE) + "3400 " + c.tap + "\n" +
                                   (*c.answer ? std::string("3600 ") + c.answer + "\n" : "") + "4000 close\n";
        ASSERT_EQ(play([] { layOutRunOfFour(10); }, script, {{3800, "after.json"}}), 0);
        const std::string after = dump("after.json");
        EXPECT_EQ(screenOf(after), "In Game");
        EXPECT_EQ(has(after, "\"endMessage\":\"Quit Game\""), !c.savedAtClose) << after;
        EXPECT_EQ(hasSavedGame(), c.savedAtClose);
    }
}

TEST_F(PauseScreens, RestartStartsANewGameAtTheSameDifficulty) {
    // The scene's game is a Medium one at level 4.
    const std::string script = continueSavedGame() + key(3000, CODE_ESCAPE) + "3400 " + TAP_MENU_RESTART + "\n3600 " +
                               TAP_MENU_YES + "\n6500 close\n";
    ASSERT_EQ(play(layOutLastMove, script, {{2900, "before.json"}, {3800, "intro.json"}, {6000, "playing.json"}}), 0);
    const std::string before = dump("before.json"), intro = dump("intro.json"), playing = dump("playing.json");
    ASSERT_TRUE(has(before, "\"level\":4")) << before;
    EXPECT_EQ(screenOf(intro), "Game Intro");
    EXPECT_EQ(screenOf(playing), "In Game");
    EXPECT_TRUE(has(playing, "\"difficulty\":2")) << playing;
    EXPECT_TRUE(has(playing, "\"level\":2")) << playing;
    EXPECT_TRUE(has(playing, "\"score\":0")) << playing;
    EXPECT_EQ(ballsIn(playing), 6) << "two per step of difficulty and one more step";
}

TEST_F(PauseScreens, DuringTheExampleSaveIsGreyedAndRestartStartsARealEasyGame) {
    const std::string script = std::string("1200 ") + TAP_PLAY_GAME + "\n2400 " + TAP_WATCH_EXAMPLE + "\n" +
                               key(6200, CODE_ESCAPE) + "6600 " + TAP_MENU_SAVE + "\n7000 " + TAP_MENU_QUIT +
                               "\n7200 " + TAP_MENU_NO + "\n7600 " + TAP_MENU_RESTART + "\n7800 " + TAP_MENU_YES +
                               "\n10100 close\n";
    ASSERT_EQ(play(nullptr, script,
                   {{6400, "menu.json"}, {6800, "tapped.json"}, {7400, "answered.json"}, {9800, "playing.json"}}),
              0);
    const std::string menu = dump("menu.json"), tapped = dump("tapped.json"), playing = dump("playing.json");
    // Quit's question taken back: Save is still the example's, greyed.
    EXPECT_TRUE(has(dump("answered.json"), R"({"slot":2,"kind":"button","text":"Save","state":3,"x":120,"y":134})"))
        << dump("answered.json");
    EXPECT_EQ(screenOf(menu), "In-Game Menu");
    EXPECT_TRUE(has(menu, "\"humanPlaying\":0")) << menu;
    EXPECT_TRUE(has(menu, R"({"slot":2,"kind":"button","text":"Save","state":3,"x":120,"y":134})")) << menu;
    // The greyed Save does nothing.
    EXPECT_EQ(screenOf(tapped), "In-Game Menu");
    EXPECT_FALSE(has(tapped, "Game Saved"));
    EXPECT_EQ(screenOf(playing), "In Game");
    EXPECT_TRUE(has(playing, "\"humanPlaying\":1")) << playing;
    EXPECT_TRUE(has(playing, "\"difficulty\":1")) << playing;
    EXPECT_EQ(ballsIn(playing), 4);
}

// Restart and Quit drop the game: the menu asks first, and only Yes drops it.
// No, Escape (on its release, as the game takes it) and a controller's B take
// the question back: the menu stays and the game is whole (closing saves it).
// While the question is open P does nothing.
TEST_F(PauseScreens, RestartAndQuitAskFirstAndOnlyYesDropsTheGame) {
    struct Case {
        const char* name;
        const char* button;
        std::string answer;  // script lines from 3700 on
        const char* screenAfter;
        bool ended;         // "Quit Game" shown
        bool savedAtClose;  // a whole game was left to save
        bool stillAsking;
    };
    const std::string yes = std::string("3700 ") + TAP_MENU_YES + "\n", no = std::string("3700 ") + TAP_MENU_NO + "\n";
    const Case cases[] = {
        {"quit, yes", TAP_MENU_QUIT, yes, "In Game", true, false, false},
        {"quit, no", TAP_MENU_QUIT, no, "In-Game Menu", false, true, false},
        {"quit, escape", TAP_MENU_QUIT, key(3700, CODE_ESCAPE), "In-Game Menu", false, true, false},
        {"quit, button 4", TAP_MENU_QUIT, key(3700, CODE_BUTTON_4), "In-Game Menu", false, true, false},
        {"quit, P", TAP_MENU_QUIT, key(3700, CODE_P), "In-Game Menu", false, true, true},
        {"restart, yes", TAP_MENU_RESTART, yes, "Game Intro", false, true, false},
        {"restart, no", TAP_MENU_RESTART, no, "In-Game Menu", false, true, false},
        {"restart, escape", TAP_MENU_RESTART, key(3700, CODE_ESCAPE), "In-Game Menu", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script =
            continueSavedGame() + key(3000, CODE_ESCAPE) + "3400 " + c.button + "\n" + c.answer + "4400 close\n";
        ASSERT_EQ(play(layOutLastMove, script, {{3600, "asked.json"}, {4200, "after.json"}}), 0);
        const std::string asked = dump("asked.json"), after = dump("after.json");
        // Asked: the five buttons give way to Yes and No, the game untouched.
        EXPECT_EQ(screenOf(asked), "In-Game Menu");
        EXPECT_TRUE(has(asked, R"({"slot":5,"kind":"button","text":"Yes","state":1,"x":75,"y":160})")) << asked;
        EXPECT_TRUE(has(asked, R"({"slot":6,"kind":"button","text":"No!","state":1,"x":165,"y":160})")) << asked;
        EXPECT_TRUE(has(asked, R"("text":"Quit","state":4)")) << asked;
        EXPECT_TRUE(has(asked, R"("text":"Continue","state":4)")) << asked;
        EXPECT_TRUE(has(asked, "\"level\":4")) << asked;
        EXPECT_EQ(screenOf(after), c.screenAfter) << after;
        EXPECT_EQ(has(after, "\"endMessage\":\"Quit Game\""), c.ended) << after;
        if (std::string(c.screenAfter) == "In-Game Menu") {
            EXPECT_TRUE(has(after, "\"level\":4")) << after;
            EXPECT_EQ(has(after, R"("text":"Yes","state":4)"), !c.stillAsking) << after;
            EXPECT_EQ(has(after, R"("text":"Quit","state":1)"), !c.stillAsking) << after;
        }
        EXPECT_EQ(hasSavedGame(), c.savedAtClose);
    }
}

// In keyboard play the question's focus starts on the safe answer, and
// taking the question back puts it on the button that asked.
TEST_F(PauseScreens, AQuestionInKeyboardPlayFocusesNoAndGoesBackToTheButtonThatAsked) {
    constexpr int CODE_UP = 38, CODE_ENTER = 13;
    // Escape opens the menu; Up starts keyboard play and moves from Continue
    // round to the coach's row at the bottom, Up again to Quit above it;
    // Enter asks; Escape takes it back.
    const std::string script = continueSavedGame() + key(3000, CODE_ESCAPE) + key(3300, CODE_UP) + key(3500, CODE_UP) +
                               key(3800, CODE_ENTER) + key(4200, CODE_ESCAPE) + "4800 close\n";
    ASSERT_EQ(play(layOutLastMove, script, {{3750, "quit.json"}, {4100, "asked.json"}, {4500, "back.json"}}), 0);
    const std::string quit = dump("quit.json"), asked = dump("asked.json"), back = dump("back.json");
    ASSERT_TRUE(has(quit, "\"keyboardPlay\":true")) << quit;
    ASSERT_TRUE(has(quit, "\"focus\":0,")) << "Quit focused: " << quit;
    EXPECT_TRUE(has(asked, "\"focus\":6,")) << "No focused: " << asked;
    EXPECT_TRUE(has(asked, R"("text":"No!","state":1)")) << asked;
    EXPECT_EQ(screenOf(back), "In-Game Menu");
    EXPECT_TRUE(has(back, "\"focus\":0,")) << "Quit focused again: " << back;
}

TEST_F(PauseScreens, APauseOverTheEndMessageDoesNotBringTheLastMoveBack) {
    // The example has made its first moves when a tap ends it; P twice while
    // "Example Ended" shows.
    const std::string script = std::string("1200 ") + TAP_PLAY_GAME + "\n2400 " + TAP_WATCH_EXAMPLE +
                               "\n8500 tap 120 300\n" + key(9500, CODE_P) + key(9900, CODE_P) + "10400 close\n";
    ASSERT_EQ(play(nullptr, script, {{8400, "playing.json"}, {9800, "paused.json"}, {10100, "resumed.json"}}), 0);
    const std::string playing = dump("playing.json"), paused = dump("paused.json"), resumed = dump("resumed.json");
    ASSERT_FALSE(has(playing, "\"exampleMoves\":0,")) << playing;
    ASSERT_TRUE(has(paused, "\"endMessage\":\"Example Ended\"")) << paused;
    EXPECT_EQ(screenOf(paused), "Paused Mode");
    EXPECT_EQ(screenOf(resumed), "In Game");
    // The balls go on flying off; none come back.
    EXPECT_LT(ballsIn(paused), ballsIn(playing));
    EXPECT_LE(ballsIn(resumed), ballsIn(paused)) << cellsOf(paused) << "\n" << cellsOf(resumed);
}

}  // namespace
}  // namespace br
