// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scenario tests: the real program on the headless back end, started from the
// generated data files, with screens of the tests' own and scripts of input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"
#include "base/clock.h"
#include "base/file_layer.h"
#include "base/random.h"
#include "base/run_reset.h"
#include "base/settings_store.h"
#include "base/tracked_memory.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/saved_game.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprites.h"
#include "platform/instance.h"
#include "screens/game_over_screen.h"
#include "screens/screens.h"
#include "sound/sound_slots.h"
#include "stage/hints.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "support/scenes.h"
#include "ui/menu_furniture.h"
#include "ui/widgets.h"

namespace br {
namespace {

namespace fs = std::filesystem;

// What the test screens saw, frame by frame.
struct Observed {
    std::vector<int32_t> fadeAtFrameStart;
    std::vector<uint16_t> pixelAtFrameStart;  // the back buffer as the previous frame left it
    std::vector<uint32_t> frameStartMs;
    std::vector<InputEvent> keys, stylus, chars;
    int titleFrames = 0;
    int otherFrames = 0;
    int titleEnters = 0;
    std::vector<uint32_t> workMs;  // simulated work per title frame, cycled
    int switchAtFrame = -1;        // the title switches to screen 7 at this frame
    bool drawStylus = false;
    std::vector<int> selections;   // what the menu screen selected, frame by frame
    int widgetsAtOtherEnter = -1;  // active widgets when screen 7 was entered
} seen;

uint16_t* backBuffer() { return reinterpret_cast<uint16_t*>(spritePixels(0)); }

bool titleEnter(uint8_t) {
    ++seen.titleEnters;
    return true;
}

void titleFrame() {
    seen.fadeAtFrameStart.push_back(screenManager.fadeCounter);
    seen.pixelAtFrameStart.push_back(backBuffer()[0]);
    seen.frameStartMs.push_back(millisecondsSinceStart());
    if (!seen.workMs.empty()) sleepMilliseconds(seen.workMs[size_t(seen.titleFrames) % seen.workMs.size()]);
    fillSprite(0, colourWhite(), 0);
    if (seen.drawStylus) {
        // Something that depends on the clock, the seed and the input, for replays.
        const uint16_t colour = makeColour(uint8_t(randomBelow(256)), uint8_t(millisecondsSinceStart()), 90);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                backBuffer()[(clampValue(stylusY() + y, 0, 319)) * 240 + clampValue(stylusX() + x, 0, 239)] = colour;
    }
    if (seen.titleFrames == seen.switchAtFrame) {
        fadeToScreen(SCREEN_HI_SCORES);
    } else {
        for (InputEvent e; (e = popKeyEvent()).type != EVENT_NONE;) seen.keys.push_back(e);
        for (InputEvent e; (e = popStylusEvent()).type != EVENT_NONE;) seen.stylus.push_back(e);
    }
    ++seen.titleFrames;
}

bool otherEnter(uint8_t) {
    seen.widgetsAtOtherEnter = 0;
    for (int slot = 0; slot < WIDGET_COUNT; ++slot) seen.widgetsAtOtherEnter += widgetAt(slot)->active;
    return true;
}

void otherFrame() {
    ++seen.otherFrames;
    seen.fadeAtFrameStart.push_back(screenManager.fadeCounter);
    fillSprite(0, colourBlack(), 0);
    for (InputEvent e; (e = popKeyEvent()).type != EVENT_NONE;) seen.keys.push_back(e);
    for (InputEvent e; (e = popStylusEvent()).type != EVENT_NONE;) seen.stylus.push_back(e);
    for (InputEvent e; (e = popCharEvent()).type != EVENT_NONE;) seen.chars.push_back(e);
}

void registerTestScreens() {
    registerScreen(SCREEN_TITLE, titleEnter, titleFrame);
    registerScreen(SCREEN_HI_SCORES, otherEnter, otherFrame);
}

// A menu of two buttons, the second disabled; the first leads to screen 7.
bool menuEnter(uint8_t) {
    addButton(0, 120, 160, 5, "Go", WIDGET_SHOWN);
    addButton(1, 120, 220, 5, "Not yet", WIDGET_SHOWN | WIDGET_DISABLED);
    return true;
}

void menuFrame() {
    drawBackdrop();
    const int slot = takeWidgetSelection();
    seen.selections.push_back(slot);
    if (slot == 0) {
        fadeToScreen(SCREEN_HI_SCORES);
    }
}

void registerMenuScreens() {
    registerScreen(SCREEN_TITLE, menuEnter, menuFrame);
    registerScreen(SCREEN_HI_SCORES, otherEnter, otherFrame);
}

class Scenario : public testing::Test {
protected:
    fs::path dir;
    std::string save;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-scenario-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        save = (dir / "save").string();
        seen = Observed{};
        registerScreens = registerTestScreens;
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        fs::remove_all(dir);
    }

    std::string write(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        std::ofstream(p) << text;
        return p.string();
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Runs the program headless with the test data and save folders.
    int run(std::vector<std::string> args, const char* dataDir = BEADRANKS_TEST_DATA_DIR) {
        return scenes::runHeadless(save, dataDir, std::move(args));
    }
};

TEST_F(Scenario, StartFadesInFromBlack) {
    ASSERT_EQ(run({"--quit-at", "1000"}), 0);
    ASSERT_GE(seen.titleFrames, 20);
    EXPECT_EQ(seen.titleEnters, 1);
    const std::vector<int32_t> fade(seen.fadeAtFrameStart.begin(), seen.fadeAtFrameStart.begin() + 17);
    EXPECT_EQ(fade, (std::vector<int32_t>{90, 71, 56, 44, 35, 27, 21, 16, 12, 9, 7, 5, 3, 2, 1, 0, 0}));
    // The new picture's share grows frame by frame, from about a tenth to all of it.
    const auto red = [](uint16_t p) { return p >> 11; };
    EXPECT_EQ(seen.pixelAtFrameStart[0], 0);  // nothing drawn yet
    EXPECT_LE(red(seen.pixelAtFrameStart[1]), 4);
    for (int f = 2; f <= 16; ++f) EXPECT_GE(red(seen.pixelAtFrameStart[f]), red(seen.pixelAtFrameStart[f - 1])) << f;
    EXPECT_EQ(seen.pixelAtFrameStart[16], colourWhite());
}

TEST_F(Scenario, SwitchCapturesThenFadesAndDropsQueuedInput) {
    seen.switchAtFrame = 20;
    // Queued just before the switching frame: a key, a tap and a typed character.
    ASSERT_EQ(run({"--script", write("s.txt", "600 keydown 65\n600 tap 5 6\n600 char 120\n1500 close\n")}), 0);
    ASSERT_GT(seen.otherFrames, 16);
    // The capture frame draws no overlay; the fade then restarts from 90.
    const size_t first = size_t(seen.titleFrames);
    EXPECT_EQ(seen.fadeAtFrameStart[first], 90);
    EXPECT_EQ(seen.fadeAtFrameStart[first + 1], 71);
    EXPECT_TRUE(seen.keys.empty());
    EXPECT_TRUE(seen.stylus.empty());
    ASSERT_EQ(seen.chars.size(), 1u);  // typed characters survive a switch
    EXPECT_EQ(seen.chars[0].code, 120);
}

TEST_F(Scenario, KeyRepeatReportsTheWholeHold) {
    ASSERT_EQ(run({"--script", write("s.txt", "100 keydown 65\n500 keydown 65\n600 keyup 65\n800 close\n")}), 0);
    ASSERT_EQ(seen.keys.size(), 3u);
    EXPECT_EQ(seen.keys[0].type, EVENT_PRESS);
    EXPECT_EQ(seen.keys[1].type, EVENT_PRESS);
    EXPECT_EQ(seen.keys[2].type, EVENT_RELEASE);
    EXPECT_EQ(seen.keys[2].code, KEY_LETTER_A);
    // Messages arrive between frames, so the hold is measured from frame to frame.
    EXPECT_NEAR(seen.keys[2].duration, 500, 31);
}

TEST_F(Scenario, SixTapsBetweenTwoFramesKeepTheFirstFive) {
    std::string text;
    for (int tap = 0; tap < 6; ++tap) text += "300 tap " + std::to_string(10 * tap) + " 40\n";
    ASSERT_EQ(run({"--script", write("s.txt", text + "700 close\n")}), 0);
    ASSERT_EQ(seen.stylus.size(), 10u);
    EXPECT_EQ(seen.stylus[8].x, 40);
    EXPECT_EQ(seen.stylus[9].type, EVENT_RELEASE);
}

TEST_F(Scenario, FramesArePacedTo31Milliseconds) {
    seen.workMs = {5, 50};
    ASSERT_EQ(run({"--quit-at", "600"}), 0);
    ASSERT_GE(seen.frameStartMs.size(), 6u);
    for (size_t f = 1; f < seen.frameStartMs.size(); ++f) {
        const uint32_t took = seen.frameStartMs[f] - seen.frameStartMs[f - 1];
        EXPECT_EQ(took, (f - 1) % 2 == 0 ? 31u : 50u) << "frame " << f;
    }
}

TEST_F(Scenario, ATapOnAMenuButtonSelectsItAndTheSwitchEmptiesTheTable) {
    registerScreens = registerMenuScreens;
    ASSERT_EQ(run({"--script", write("s.txt", "300 tap 120 230\n500 tap 10 10\n700 tap 120 170\n1000 close\n")}), 0);
    std::vector<int> selected;
    for (int slot : seen.selections)
        if (slot != -1) selected.push_back(slot);
    EXPECT_EQ(selected, std::vector<int>{0}) << "the disabled button and the empty spot select nothing";
    EXPECT_GT(seen.otherFrames, 0);
    EXPECT_EQ(seen.widgetsAtOtherEnter, 0);
}

TEST_F(Scenario, CloseRunsTheExitHook) {
    ASSERT_EQ(run({"--script", write("s.txt", "400 close\n")}), 0);
    const std::string settings = read(fs::path(save) / "config.xml");
    EXPECT_NE(settings.find("<Plays>2</Plays>"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<InfoTip1>0</InfoTip1>"), std::string::npos) << settings;
    EXPECT_TRUE(fs::exists(fs::path(save) / "scores.vhs"));
    // A second start counts on from the file.
    ASSERT_EQ(run({"--quit-at", "100"}), 0);
    EXPECT_NE(read(fs::path(save) / "config.xml").find("<Plays>3</Plays>"), std::string::npos);
}

TEST_F(Scenario, MissingPackageFailsStartUp) {
    const fs::path partial = dir / "partial";
    fs::create_directory(partial);
    for (const char* name : {"graphics-pda.vtp", "font-pda.vtp", "desktop-pda.vtp", "sounds.vra"})
        fs::copy_file(fs::path(BEADRANKS_TEST_DATA_DIR) / name, partial / name);
    testing::internal::CaptureStderr();
    const int code = run({"--quit-at", "500"}, partial.c_str());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("logo-pda.vtp"), std::string::npos) << said;
    EXPECT_EQ(seen.titleFrames, 0);  // no screen was ever shown
}

TEST_F(Scenario, RecordingReplaysToTheSameFrames) {
    seen.drawStylus = true;
    const std::string script = write("s.txt",
                                     "120 move 30 40\n250 tap 100 200\n400 move 200 300\n410 key 65\n"
                                     "700 press 50 60\n900 release 70 80\n");
    const std::string first = (dir / "first.png").string(), replay = (dir / "replay.png").string();
    const std::string middle = (dir / "mid1.png").string(), middle2 = (dir / "mid2.png").string();
    const std::string recording = (dir / "rec.txt").string();
    ASSERT_EQ(run({"--script", script, "--record", recording, "--screenshot-at", "450", middle, "--screenshot-at",
                   "1100", first, "--quit-at", "1100"}),
              0);
    const int framesFirst = seen.titleFrames;
    seen = Observed{};
    seen.drawStylus = true;
    // A replay starts from the files the recorded run found: here, none.
    save = (dir / "replay-save").string();
    ASSERT_EQ(run({"--script", recording, "--screenshot-at", "450", middle2, "--screenshot-at", "1100", replay}), 0);
    EXPECT_EQ(seen.titleFrames, framesFirst);
    ASSERT_TRUE(fs::exists(first));
    EXPECT_TRUE(read(first) == read(replay)) << "the last frames differ";
    EXPECT_TRUE(read(middle) == read(middle2)) << "the frames at 450 ms differ";
    EXPECT_FALSE(read(middle) == read(first)) << "the input changed nothing";
}

TEST_F(Scenario, ASecondInstanceLeavesTheFirstAlone) {
    fs::create_directories(save);
    platform::InstanceLock first;
    ASSERT_TRUE(first.acquire((save + "/").c_str()));
    EXPECT_EQ(run({"--quit-at", "500"}), 0);
    EXPECT_EQ(seen.titleFrames, 0);
    EXPECT_FALSE(fs::exists(fs::path(save) / "config.xml"));  // it wrote nothing
    EXPECT_TRUE(first.forwardRequested());
    EXPECT_FALSE(first.forwardRequested());  // once per request
}

TEST_F(Scenario, BadScriptsAreRefused) {
    EXPECT_EQ(run({"--script", write("bad.txt", "100 fly 1 2\n")}), 2);
    EXPECT_EQ(run({"--script", write("open.txt", "100 tap 1 2\n")}), 2);  // never closes, no --quit-at
    EXPECT_EQ(seen.titleFrames, 0);
}

TEST_F(Scenario, StateDumpsComeAtTheFirstFrameAtOrAfterTheirTime) {
    const std::string early = (dir / "early.json").string(), late = (dir / "late.json").string();
    ASSERT_EQ(run({"--quit-at", "1000", "--state-at", "500", early, "--state-at", "400", late}), 0);
    const std::string a = read(early), b = read(late);
    ASSERT_EQ(a.rfind("{\"time\":", 0), 0u) << a;
    const int at500 = std::atoi(a.c_str() + 8), at400 = std::atoi(b.c_str() + 8);
    EXPECT_GE(at500, 500);
    EXPECT_LT(at500, 500 + 31);  // one frame period at most
    EXPECT_GE(at400, 400);
    EXPECT_LT(at400, at500);
    EXPECT_NE(a.find("\"screenName\":\"Title\""), std::string::npos);
}

// A run leaves state in nearly every module; the one reset must bring each
// back to how the program starts, or the next run in the process differs.
TEST_F(Scenario, TheOneResetPutsEveryModuleBackToTheStart) {
    ASSERT_EQ(run({"--quit-at", "500"}), 0);
    // What a run leaves behind, and more than a run leaves.
    ASSERT_TRUE(invalidateSnapshot());  // a kept block
    game.score = 1234;
    randomUnit();
    setFrameRate(30);
    setSetting("Extra", "1");
    const std::string folder = save + "/";
    ASSERT_TRUE(setWriteFolder(folder.c_str(), false));
    ASSERT_TRUE(setReadFolder(folder.c_str()));
    ASSERT_NE(openFile("left-open", OPEN_UNTRACKED), nullptr);  // a file even closeAllFiles leaves open
    uiFlags = UI_ON_SCREEN_KEYBOARD;
    registerGameHints();
    launchCount = 9;
    highScores.entries[0].values[0] = 77;
    highScores.ruleSet = RULES_LARGE;
    newHighScore = true;
    addButton(3, 120, 100, 4, "Left behind", WIDGET_SHOWN);
    uiFlags = UI_KEY_NAVIGATION;
    setFocus(3);
    drawBackdrop();

    resetAllModules();

    EXPECT_EQ(liveBlockCount(), 0u);
    EXPECT_EQ(openFileCount(), 0);
    EXPECT_FALSE(spriteTableExists());
    EXPECT_EQ(game.snapshot, nullptr);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.humanPlaying, 1);
    EXPECT_EQ(frameRate(), 65);
    EXPECT_EQ(getSetting("Extra"), nullptr);
    EXPECT_STREQ(writeFolder(), "");
    EXPECT_EQ(uiFlags, 0);
    EXPECT_EQ(widgetAt(3)->active, 0);
    EXPECT_EQ(focusSlot(), NO_FOCUS);
    EXPECT_EQ(backdropScroll(), 0);
    EXPECT_FALSE(hints[1].hasText);
    EXPECT_EQ(launchCount, 1);
    EXPECT_EQ(highScores.entries[0].values[0], 0);
    EXPECT_EQ(highScores.ruleSet, RULES_CLASSIC) << "the next run would write Classic's table elsewhere";
    EXPECT_EQ(screenManager.currentScreen, SCREEN_TITLE);
    EXPECT_EQ(screenManager.fadeCounter, FADE_START);
    EXPECT_FALSE(isSoundLoaded(0));
    EXPECT_EQ(screenWidth(), SCREEN_WIDTH);
    EXPECT_FALSE(newHighScore);
    const float first = randomUnit();
    seedRandom(1);
    EXPECT_EQ(first, randomUnit()) << "the generator starts seeded with 1";
}

}  // namespace
}  // namespace br
