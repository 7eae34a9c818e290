// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Title and Choose Level screens in the real program on the headless back
// end: what the player is offered on which launch, where the buttons stand,
// and where each button leads. The screens they lead to are probes here that
// note how they were entered and go back on any tap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"
#include "base/catalog.h"
#include "base/file_layer.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/sprites.h"
#include "platform/backend.h"
#include "platform/headless/headless_wave_output.h"
#include "screens/choose_level_screen.h"
#include "screens/game_screens.h"
#include "screens/screens.h"
#include "screens/title_screen.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"
#include "ui/widgets.h"

namespace br {
namespace {

namespace fs = std::filesystem;

struct Entered {
    int screen;
    int argument;
    int difficulty;
    bool operator==(const Entered&) const = default;
};

std::vector<Entered> entered;
std::vector<int> sounds;  // the sound slots the menus started, in order
bool gameRegistersTheMenus = false;

void PrintTo(const Entered& e, std::ostream* os) {
    *os << "screen " << e.screen << " (" << int(e.argument) << "), difficulty " << e.difficulty;
}

// A screen the menus lead to: like the real Game Intro it makes the game a
// human's on entry; any tap goes back where it came from.
template <int SCREEN>
bool probeEnter(uint8_t argument) {
    entered.push_back({SCREEN, argument, game.difficulty});
    game.humanPlaying = 1;
    return true;
}

void probeFrame() {
    fillSprite(0, colourBlack(), 0);
    if (popStylusEvent().type == EVENT_RELEASE) returnToPreviousScreen();
}

// Runs a menu's frame and notes the sound it started, if any.
template <void (*RUN)()>
void listenedTo() {
    auto* wave = dynamic_cast<platform::HeadlessWaveOutput*>(&platform::waveOutput());
    const int before = wave ? wave->plays : 0;
    RUN();
    if (wave && wave->plays > before) sounds.push_back(int(wave->recentPlay(0)->slot));
}

void registerWithProbes() {
    registerGameScreens();
    gameRegistersTheMenus = screenManager.enterHandlers[SCREEN_TITLE] == enterTitle &&
                            screenManager.frameHandlers[SCREEN_TITLE] == runTitle &&
                            screenManager.enterHandlers[SCREEN_CHOOSE_LEVEL] == enterChooseLevel &&
                            screenManager.frameHandlers[SCREEN_CHOOSE_LEVEL] == runChooseLevel;
    // The same screens, listened to.
    registerScreen(SCREEN_TITLE, enterTitle, listenedTo<runTitle>);
    registerScreen(SCREEN_CHOOSE_LEVEL, enterChooseLevel, listenedTo<runChooseLevel>);
    registerScreen(SCREEN_IN_GAME, probeEnter<SCREEN_IN_GAME>, probeFrame);
    registerScreen(SCREEN_GAME_INTRO, probeEnter<SCREEN_GAME_INTRO>, probeFrame);
    registerScreen(SCREEN_HI_SCORES, probeEnter<SCREEN_HI_SCORES>, probeFrame);
    registerScreen(SCREEN_INSTRUCTIONS, probeEnter<SCREEN_INSTRUCTIONS>, probeFrame);
    registerScreen(SCREEN_OPTIONS, probeEnter<SCREEN_OPTIONS>, probeFrame);
}

// The buttons in the widget table, one line each: slot, label, centre, top, pieces.
std::vector<std::string> buttons() {
    std::vector<std::string> lines;
    for (int slot = 0; slot < WIDGET_COUNT; ++slot) {
        const UiWidget& w = *widgetAt(slot);
        if (!w.active) continue;
        lines.push_back(std::to_string(slot) + " \"" + w.text + "\" at " + std::to_string(w.x) + "," +
                        std::to_string(w.y) + " x" + std::to_string(w.pieces) +
                        (w.kind == WIDGET_BUTTON && w.state == WIDGET_SHOWN ? "" : " (not a plain button)"));
    }
    return lines;
}

const std::vector<std::string> EXAMPLE_OFFER = {
    "6 \"Watch Example\" at 120,140 x14",
    "7 \"Skip Example\" at 120,175 x12",
};
const std::vector<std::string> TITLE_MENU_BUTTONS = {
    "0 \"Play Game\" at 120,98 x8",     "1 \"High Scores\" at 120,132 x8", "2 \"Options\" at 120,166 x8",
    "3 \"Instructions\" at 120,200 x8", "4 \"Exit\" at 120,234 x8",
};

// Taps at the middle of a button standing at this top.
std::string tapAt(int ms, int top) { return std::to_string(ms) + " tap 120 " + std::to_string(top + 12) + "\n"; }
std::string tapAway(int ms) { return std::to_string(ms) + " tap 10 10\n"; }

class TitleScreens : public testing::Test {
protected:
    fs::path dir;
    std::string save;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-title-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        save = (dir / "save").string();
        entered.clear();
        sounds.clear();
        registerScreens = registerWithProbes;
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        fs::remove_all(dir);
    }

    // Runs the program headless with the test data; the script's taps, then a close.
    int run(const std::string& taps, int closeAt, std::vector<std::string> more = {}) {
        const fs::path script = dir / "script.txt";
        std::ofstream(script) << taps << closeAt << " close\n";
        std::vector<std::string> args = {"--script", script.string()};
        args.insert(args.end(), more.begin(), more.end());
        return scenes::runHeadless(save, BEADRANKS_TEST_DATA_DIR, std::move(args));
    }

    // Launches until the title shows its menu on its own.
    void launchPastTheExampleOffer() {
        for (int launch = 1; launch <= 3; ++launch) ASSERT_EQ(run("", 100), 0);
    }

    // A game in progress written to "back.dat" in the save folder.
    void writeSavedGame() {
        ASSERT_TRUE(setWriteFolder((save + "/").c_str(), false));
        game.difficulty = 2;
        setUpNewGame();
        ASSERT_TRUE(saveGame());
        ASSERT_TRUE(fs::exists(fs::path(save) / "back.dat"));
    }
};

TEST_F(TitleScreens, TheFirstThreeLaunchesOfferTheExampleAndTheFourthShowsTheMenu) {
    ASSERT_EQ(run("", 100), 0);
    EXPECT_TRUE(gameRegistersTheMenus);
    fs::remove_all(save);
    for (int launch = 1; launch <= 4; ++launch) {
        ASSERT_EQ(run("", 300), 0);
        EXPECT_EQ(screenManager.currentScreen, SCREEN_TITLE) << "launch " << launch;
        EXPECT_EQ(buttons(), launch <= 3 ? EXAMPLE_OFFER : TITLE_MENU_BUTTONS) << "launch " << launch;
    }
}

TEST_F(TitleScreens, SkipShowsTheMenuForTheRestOfTheRunOnly) {
    // Skip, then to Choose Level and back: the title keeps its menu.
    ASSERT_EQ(run(tapAt(300, 175) + tapAt(700, 98) + tapAt(1100, 280), 1500), 0);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(sounds, (std::vector<int>{1, 3})) << "Skip, Play Game; Back is silent";
    EXPECT_EQ(screenManager.currentScreen, SCREEN_TITLE);
    EXPECT_EQ(buttons(), TITLE_MENU_BUTTONS);
    // The next launch is still one of the first three.
    ASSERT_EQ(run("", 300), 0);
    EXPECT_EQ(buttons(), EXAMPLE_OFFER);
}

TEST_F(TitleScreens, WatchExampleStartsAnEasyExampleThatReturnsToTheTitle) {
    ASSERT_EQ(run(tapAt(300, 140), 700), 0);
    EXPECT_EQ(entered, (std::vector<Entered>{{SCREEN_GAME_INTRO, GAME_START_EXAMPLE, 1}}));
    EXPECT_EQ(game.humanPlaying, 0) << "the example is marked after the intro's entry";
    EXPECT_EQ(game.exampleReturn, 0);
    EXPECT_EQ(sounds, std::vector<int>{1});
}

TEST_F(TitleScreens, TheMenuEntriesOpenTheirScreens) {
    launchPastTheExampleOffer();
    // High Scores, Options, Instructions, each time back to the title in between.
    ASSERT_EQ(run(tapAt(300, 132) + tapAway(600) + tapAt(900, 166) + tapAway(1200) + tapAt(1500, 200), 1800), 0);
    std::vector<int> screens;
    for (const Entered& e : entered) {
        screens.push_back(e.screen);
        EXPECT_EQ(e.argument, 0);
    }
    EXPECT_EQ(screens, (std::vector<int>{SCREEN_HI_SCORES, SCREEN_OPTIONS, SCREEN_INSTRUCTIONS}));
    EXPECT_EQ(sounds, (std::vector<int>{1, 1, 3}));
}

TEST_F(TitleScreens, ExitClosesTheProgram) {
    launchPastTheExampleOffer();
    const fs::path late = dir / "late.png";
    // Closed by the script only if Exit did not close it first.
    EXPECT_EQ(run(tapAt(300, 234), 3000, {"--screenshot-at", "2500", late.string()}), 0);
    EXPECT_FALSE(fs::exists(late)) << "the program still ran after Exit";
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(sounds, std::vector<int>{4});
}

TEST_F(TitleScreens, ChooseLevelOffersContinueOnlyWithASavedGame) {
    struct Case {
        bool saved;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {false,
         {"0 \"New Easy Game\" at 120,52 x10", "1 \"New Medium Game\" at 120,77 x10",
          "2 \"New Hard Game\" at 120,102 x10", "3 \"Back\" at 120,280 x4", "5 \"Watch Example Game\" at 120,135 x11",
          "6 \"Board: Classic\" at 120,180 x12"}},
        {true,
         {"0 \"New Easy Game\" at 120,73 x10", "1 \"New Medium Game\" at 120,98 x10",
          "2 \"New Hard Game\" at 120,123 x10", "3 \"Back\" at 120,280 x4", "4 \"Continue Last Game\" at 120,40 x10",
          "5 \"Watch Example Game\" at 120,156 x11", "6 \"Board: Classic\" at 120,201 x12"}},
    };
    for (const Case& c : cases) {
        fs::remove_all(save);
        launchPastTheExampleOffer();
        if (c.saved) writeSavedGame();
        ASSERT_EQ(run(tapAt(300, 98), 700), 0);
        EXPECT_EQ(screenManager.currentScreen, SCREEN_CHOOSE_LEVEL) << "saved " << c.saved;
        EXPECT_EQ(buttons(), c.buttons) << "saved " << c.saved;
    }
}

TEST_F(TitleScreens, ContinueResumesTheSavedGame) {
    launchPastTheExampleOffer();
    writeSavedGame();
    ASSERT_EQ(run(tapAt(300, 98) + tapAt(700, 40), 1000), 0);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].screen, SCREEN_IN_GAME);
    EXPECT_EQ(entered[0].argument, 1);
    EXPECT_EQ(sounds, std::vector<int>{3}) << "Play Game only; Continue is silent";
}

TEST_F(TitleScreens, EachDifficultyStartsANewGameAndTheExampleIsEasy) {
    launchPastTheExampleOffer();
    // Hard, Easy, Medium, then the example, each time back to Choose Level in between.
    ASSERT_EQ(run(tapAt(300, 98) + tapAt(600, 102) + tapAway(900) + tapAt(1200, 52) + tapAway(1500) + tapAt(1800, 77) +
                      tapAway(2100) + tapAt(2400, 135),
                  2700),
              0);
    EXPECT_EQ(entered, (std::vector<Entered>{{SCREEN_GAME_INTRO, 0, 3},
                                             {SCREEN_GAME_INTRO, 0, 1},
                                             {SCREEN_GAME_INTRO, 0, 2},
                                             {SCREEN_GAME_INTRO, GAME_START_EXAMPLE, 1}}));
    EXPECT_EQ(game.humanPlaying, 0);
    EXPECT_EQ(game.exampleReturn, 1) << "the example returns to Choose Level";
    EXPECT_EQ(sounds, (std::vector<int>{3, 1})) << "Play Game and the example; the new games are silent";
}

TEST_F(TitleScreens, BackReturnsToTheTitleMenu) {
    launchPastTheExampleOffer();
    ASSERT_EQ(run(tapAt(300, 98) + tapAt(700, 280), 1000), 0);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(screenManager.currentScreen, SCREEN_TITLE);
    EXPECT_EQ(buttons(), TITLE_MENU_BUTTONS);
}

// The lines drawn with the font.
std::vector<DrawnText> lines;
std::vector<std::string> lineTexts;
void noteLine(const DrawnText& t) {
    lines.push_back(t);
    lineTexts.push_back(t.text);
}

// The tagline is the artwork's strip at the title's foot (216 x 12 from x 12,
// y 302): in English the strip's own words, in every other language the
// translation po/LL.po gives, written in the font over the strip's place.
TEST_F(TitleScreens, TheTaglineIsTheArtInEnglishAndWrittenInTheFontInEveryOtherLanguage) {
    const std::string english = "Line up five, clear the board!";
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        SCOPED_TRACE(LANGUAGES[language].code);
        const scenes::DesktopLocale desktop(language == LANGUAGE_ENGLISH ? "C" : LANGUAGES[language].code);
        lines.clear();
        lineTexts.clear();
        setTextObserver(noteLine);
        const int status = run("", 300);
        setTextObserver(nullptr);
        ASSERT_EQ(status, 0);
        ASSERT_FALSE(lines.empty());
        const std::string words =
            language == LANGUAGE_ENGLISH ? english : scenes::poTranslation(LANGUAGES[language].code, english);
        ASSERT_FALSE(words.empty()) << "po/" << LANGUAGES[language].code << ".po lacks the tagline";
        int taglines = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lineTexts[i] != words) continue;
            ++taglines;
            const DrawnText& t = lines[i];
            EXPECT_EQ(t.frameLeft, 12);
            EXPECT_EQ(t.frameRight, 228);
            EXPECT_NEAR(t.left + t.right, 240, 1) << "centred";
            EXPECT_TRUE(t.top < 314 && t.bottom > 302) << "over the strip's rows: " << t.top << ".." << t.bottom;
        }
        if (language == LANGUAGE_ENGLISH)
            EXPECT_EQ(taglines, 0) << "English shows the artwork's words";
        else
            EXPECT_GT(taglines, 0) << "the translation is written where the artwork's words would be";
    }
}

}  // namespace
}  // namespace br
