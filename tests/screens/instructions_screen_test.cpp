// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Instructions screen in the real program on the headless back end: how
// it is reached from the title and left again, the pages with their greyed
// arrows, the cross-fade and sound of each page turn, the example game
// started from here coming back to the first page, the pictures drawn from
// the ball sprites of the chosen Balls option, and what the boards page says
// of each board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/state_dump.h"
#include "base/file_layer.h"
#include "base/settings_store.h"
#include "content/sprite_slots.h"
#include "gfx/font.h"
#include "gfx/sprites.h"
#include "platform/backend.h"
#include "platform/headless/headless_wave_output.h"
#include "screens/instructions_screen.h"
#include "screens/screens.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"
#include "ui/widgets.h"

namespace br {
namespace {

namespace fs = std::filesystem;
using namespace scenes;

// One frame of the screen on which something happened: the page before and
// after it, whether a cross-fade was asked for, and the sound it started (-1 none).
struct Happening {
    int from, to;
    bool fade;
    int sound;
    bool operator==(const Happening&) const = default;
};
void PrintTo(const Happening& h, std::ostream* os) {
    *os << "page " << h.from << " -> " << h.to << (h.fade ? ", fade" : "") << ", sound " << h.sound;
}

std::vector<Happening> happenings;
std::vector<int> focusAfter;  // the focused slot after each happening

// Page 1 and 2's balls as drawn: for each frame that drew such a page, how many
// fully opaque pixels of the ball sprites differ from the back buffer under them.
int ballFramesChecked = 0;
int ballPixelsDiffering = 0;
std::vector<uint8_t> firstBallPixels;  // sprite 54's pixels in the run

// Where the pictures put their balls: (colour, x, y) on a 240-wide screen.
struct BallPlace {
    int colour, x, y;
};
const std::vector<BallPlace> PAGE_1_BALLS = {{0, 17, 225},  {1, 40, 233},  {2, 63, 225},  {3, 86, 233}, {4, 109, 225},
                                             {5, 132, 233}, {6, 155, 225}, {7, 178, 233}, {8, 201, 225}};
const std::vector<BallPlace> PAGE_2_BALLS = {{1, 63, 165}, {1, 86, 165}, {1, 109, 165}, {1, 132, 165}, {9, 155, 165}};

void compareBalls(const std::vector<BallPlace>& places) {
    const Sprite* back = validSprite(SPRITE_BACK_BUFFER);
    if (!back) return;
    ++ballFramesChecked;
    for (const BallPlace& p : places) {
        const Sprite* ball = validSprite(SpriteId(SPRITE_FIRST_BALL + p.colour));
        if (!ball || !ball->mask) {
            ++ballPixelsDiffering;
            continue;
        }
        for (int j = 0; j < ball->height; ++j)
            for (int i = 0; i < ball->width; ++i) {
                if (ball->mask[j * ball->width + i] != 255) continue;
                const int x = p.x - ball->originX + i, y = p.y - ball->originY + j;
                const uint8_t* src = ball->pixels + (j * ball->width + i) * ball->bytesPerPixel;
                const uint8_t* dst = back->pixels + (y * back->width + x) * back->bytesPerPixel;
                if (std::memcmp(src, dst, ball->bytesPerPixel) != 0) ++ballPixelsDiffering;
            }
    }
    const Sprite* first = validSprite(SPRITE_FIRST_BALL);
    if (first && firstBallPixels.empty()) firstBallPixels.assign(first->pixels, first->pixels + first->byteSize);
}

// The texts the last frame of the boards page (page 3) drew, joined by spaces.
std::string boardsPage, boardsPageDrawing;
void noteBoardsPage(const DrawnText& t) { boardsPageDrawing += std::string(t.text) + " "; }

// The real screen's frame, watched.
void watchedInstructions() {
    if (instructionPage == 3) {
        boardsPageDrawing.clear();
        setTextObserver(noteBoardsPage);
    }
    auto* wave = dynamic_cast<platform::HeadlessWaveOutput*>(&platform::waveOutput());
    const int before = instructionPage, plays = wave ? wave->plays : 0;
    runInstructions();
    setTextObserver(nullptr);
    if (before == 3) boardsPage = boardsPageDrawing;
    const bool played = wave && wave->plays > plays;
    if (instructionPage != before || played || screenManager.fadeRequested)
        happenings.push_back(
            {before, instructionPage, screenManager.fadeRequested, played ? int(wave->recentPlay(0)->slot) : -1});
    if (instructionPage != before) focusAfter.push_back(focusSlot());
    // A frame that turned the page still drew the old one; the new one follows.
    if (instructionPage == before && screenManager.currentScreen == SCREEN_INSTRUCTIONS) {
        if (before == 1) compareBalls(PAGE_1_BALLS);
        if (before == 2) compareBalls(PAGE_2_BALLS);
    }
}

void registerWatched() {
    registerGameScreens();
    registerScreen(SCREEN_INSTRUCTIONS, enterInstructions, watchedInstructions);
}

// The fade in every state dump of the run (the page is there already).
void addPage(std::string& json) { json += ",\"fadeCounter\":" + std::to_string(screenManager.fadeCounter); }

// Taps at the buttons' middles (top edge plus half a button's height).
constexpr char TAP_INSTRUCTIONS[] = "tap 120 212";  // the title's entry
constexpr char TAP_PREVIOUS[] = "tap 25 32";
constexpr char TAP_NEXT[] = "tap 215 32";
constexpr char TAP_BACK[] = "tap 202 292";
constexpr char TAP_EXAMPLE[] = "tap 88 292";

std::string button(int slot, const char* text, int state, int x, int y) {
    return "{\"slot\":" + std::to_string(slot) + ",\"kind\":\"button\",\"text\":\"" + text +
           "\",\"state\":" + std::to_string(state) + ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
           "}";
}

class InstructionsScreen : public testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-instructions-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        happenings.clear();
        focusAfter.clear();
        ballFramesChecked = ballPixelsDiffering = 0;
        firstBallPixels.clear();
        registerScreens = registerWatched;
        extendStateDump = addPage;
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        extendStateDump = nullptr;
        fs::remove_all(dir);
    }

    // Plays the script from the title, past the first launches; each dump is
    // (time, file name). balls names the Balls option, or nullptr for the default.
    int play(const std::string& script, const std::vector<std::pair<int, std::string>>& dumps,
             std::vector<std::string> more = {}, const char* balls = nullptr) {
        EXPECT_TRUE(prepareFolder(dir / "save", nullptr));
        if (balls) {
            setSetting("BallsType", balls);
            EXPECT_TRUE(saveSettingsFile("config.xml", OPEN_WRITE | OPEN_IN_WRITE_FOLDER));
        }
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
    // The number after "key": in the dump, or -1000 when the key is missing.
    static int number(const std::string& json, const std::string& key) {
        const size_t at = json.find("\"" + key + "\":");
        return at == std::string::npos ? -1000 : std::atoi(json.c_str() + at + key.size() + 3);
    }
};

TEST_F(InstructionsScreen, ThePagesTurnBetweenGreyedEndsAndBackLeadsToTheTitle) {
    // In from the title; "<" on the first page and ">" on the last do nothing;
    // five pages forward, five back, then Back.
    std::string script = std::string("1200 ") + TAP_INSTRUCTIONS + "\n2000 " + TAP_PREVIOUS + "\n";
    for (int ms : {2400, 2800, 3200, 3600, 4000, 4400}) script += std::to_string(ms) + " " + TAP_NEXT + "\n";
    for (int ms : {4800, 5200, 5600, 6000, 6400}) script += std::to_string(ms) + " " + TAP_PREVIOUS + "\n";
    script += std::string("7000 ") + TAP_BACK + "\n7600 close\n";
    ASSERT_EQ(play(script, {{1800, "first.json"},
                            {2700, "second.json"},
                            {3100, "third.json"},
                            {3500, "fourth.json"},
                            {3900, "fifth.json"},
                            {4300, "last.json"},
                            {4700, "still-last.json"},
                            {5100, "fifth-again.json"},
                            {6700, "first-again.json"},
                            {7400, "title.json"}}),
              0);

    struct Expected {
        const char* file;
        int page;
        int previousState, nextState;  // 3 greyed, 1 normal
    };
    for (const Expected& e :
         {Expected{"first.json", 0, 3, 1}, Expected{"second.json", 1, 1, 1}, Expected{"third.json", 2, 1, 1},
          Expected{"fourth.json", 3, 1, 1}, Expected{"fifth.json", 4, 1, 1}, Expected{"last.json", 5, 1, 3},
          Expected{"still-last.json", 5, 1, 3}, Expected{"fifth-again.json", 4, 1, 1},
          Expected{"first-again.json", 0, 3, 1}}) {
        const std::string json = dump(e.file);
        EXPECT_TRUE(has(json, "\"screenName\":\"Instructions\"")) << e.file << ": " << json;
        EXPECT_TRUE(has(json, "\"instructionPage\":" + std::to_string(e.page))) << e.file << ": " << json;
        // The four buttons where the screen stands them, the arrows greyed at the ends.
        EXPECT_TRUE(has(json, "\"widgets\":[" + button(0, "<", e.previousState, 25, 20) + "," +
                                  button(1, "Back", 1, 202, 280) + "," + button(2, ">", e.nextState, 215, 20) + "," +
                                  button(3, "Watch Example", 1, 88, 280) + "]"))
            << e.file << ": " << json;
    }
    EXPECT_TRUE(has(dump("title.json"), "\"screenName\":\"Title\"")) << dump("title.json");

    // Every turn fades and plays the page turn (5); the greyed arrows neither
    // turn, fade nor sound; Back fades to the title with wob2 (2).
    const std::vector<Happening> expected = {{0, 1, true, 5}, {1, 2, true, 5}, {2, 3, true, 5}, {3, 4, true, 5},
                                             {4, 5, true, 5}, {5, 4, true, 5}, {4, 3, true, 5}, {3, 2, true, 5},
                                             {2, 1, true, 5}, {1, 0, true, 5}, {0, 0, true, 2}};
    EXPECT_EQ(happenings, expected);
}

TEST_F(InstructionsScreen, WithKeyNavigationTheFocusLeavesAGreyedArrowForTheOther) {
    // Down starts keyboard play on the highest button that takes the focus
    // (">": "<" is greyed); then Enter alone pages to the end and back: on the
    // last page the focus has gone to "<", on the first page back to ">".
    std::string script = std::string("1200 ") + TAP_INSTRUCTIONS + "\n1700 key 40\n";
    for (int ms = 2000; ms <= 6000; ms += 400) script += std::to_string(ms) + " key 13\n";
    ASSERT_EQ(play(script + "6600 close\n", {{1800, "first.json"}}), 0);
    EXPECT_EQ(number(dump("first.json"), "instructionPage"), 0);
    const std::vector<Happening> expected = {{0, 1, true, 5}, {1, 2, true, 5}, {2, 3, true, 5}, {3, 4, true, 5},
                                             {4, 5, true, 5}, {5, 4, true, 5}, {4, 3, true, 5}, {3, 2, true, 5},
                                             {2, 1, true, 5}, {1, 0, true, 5}, {0, 1, true, 5}};
    EXPECT_EQ(happenings, expected);
    constexpr int PREVIOUS = INSTRUCTIONS_SLOT_PREVIOUS, NEXT = INSTRUCTIONS_SLOT_NEXT;
    EXPECT_EQ(focusAfter,
              (std::vector<int>{NEXT, NEXT, NEXT, NEXT, PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS, PREVIOUS, NEXT, NEXT}));
}

TEST_F(InstructionsScreen, TheBoardsPageSaysWhatEachBoardBrings) {
    // Small: 7 x 7, runs of four, at most seven colours and four balls a
    // turn, the landing cells marked; Classic: 9 x 9, runs of five, nine
    // colours, four balls, nothing marked; Large: 11 x 11, five balls, marked.
    const scenes::DesktopLocale english("C");
    std::string script = std::string("1200 ") + TAP_INSTRUCTIONS + "\n";
    for (int ms : {2000, 2400, 2800}) script += std::to_string(ms) + " " + TAP_NEXT + "\n";
    boardsPage.clear();
    ASSERT_EQ(play(script + "4000 close\n", {{3800, "boards.json"}}), 0);
    EXPECT_EQ(number(dump("boards.json"), "instructionPage"), 3);
    EXPECT_TRUE(has(boardsPage,
                    "Choose a board under Play Game: "
                    "Small: 7 x 7, lines of 4, up to 7 colors and 4 new balls a turn. "
                    "Marked cells show where new balls land. "
                    "Classic: 9 x 9, lines of 5, up to 9 colors and 4 new balls a turn. "
                    "Large: 11 x 11, lines of 5, up to 9 colors and 5 new balls a turn. "
                    "Marked cells show where new balls land. "))
        << boardsPage;
}

TEST_F(InstructionsScreen, APageTurnCrossFadeRunsOutOnTheNewPage) {
    // The dump a few frames after a turn: the fade runs down from its start.
    const std::string script = std::string("1200 ") + TAP_INSTRUCTIONS + "\n2400 " + TAP_NEXT + "\n3400 close\n";
    ASSERT_EQ(play(script, {{2300, "before.json"}, {2500, "fading.json"}, {3300, "after.json"}}), 0);
    const std::string before = dump("before.json"), fading = dump("fading.json"), after = dump("after.json");
    EXPECT_EQ(number(before, "fadeCounter"), 0) << before;
    EXPECT_EQ(number(fading, "instructionPage"), 1) << fading;
    EXPECT_GT(number(fading, "fadeCounter"), 0) << fading;
    EXPECT_LT(number(fading, "fadeCounter"), FADE_START) << fading;
    EXPECT_EQ(number(after, "fadeCounter"), 0) << after;
}

TEST_F(InstructionsScreen, TheExampleStartedHereComesBackOnTheFirstPage) {
    // To the third page, then Watch Example; a tap on the board ends the
    // example, and after its message the screen opens again on page 0.
    const std::string script = std::string("1200 ") + TAP_INSTRUCTIONS + "\n2000 " + TAP_NEXT + "\n2400 " + TAP_NEXT +
                               "\n2800 " + TAP_EXAMPLE + "\n7000 tap 120 150\n11000 close\n";
    ASSERT_EQ(play(script, {{2700, "third.json"}, {6600, "example.json"}, {10500, "back.json"}}), 0);
    const std::string third = dump("third.json"), example = dump("example.json"), back = dump("back.json");
    EXPECT_TRUE(has(third, "\"instructionPage\":2")) << third;
    EXPECT_TRUE(has(example, "\"screenName\":\"In Game\"")) << example;
    EXPECT_TRUE(has(example, "\"difficulty\":1")) << example;
    EXPECT_TRUE(has(example, "\"humanPlaying\":0")) << example;
    EXPECT_TRUE(has(back, "\"screenName\":\"Instructions\"")) << back;
    EXPECT_TRUE(has(back, "\"instructionPage\":0")) << back;
    EXPECT_TRUE(has(back, button(0, "<", 3, 25, 20))) << back;
    EXPECT_TRUE(has(back, button(2, ">", 1, 215, 20))) << back;
    // Watch Example fades and plays wob1 (1).
    ASSERT_FALSE(happenings.empty());
    EXPECT_EQ(happenings.back(), (Happening{2, 2, true, 1}));
}

TEST_F(InstructionsScreen, ThePicturesShowTheBallsOfTheChosenStyle) {
    // Pages 1 and 2 in each style: every opaque pixel of the balls stands on
    // screen as the style's ball sprite has it, and the styles differ.
    std::vector<std::vector<uint8_t>> styles;
    for (const char* balls : {"Plain", "Shapes"}) {
        happenings.clear();
        focusAfter.clear();
        ballFramesChecked = ballPixelsDiffering = 0;
        firstBallPixels.clear();
        const std::string script =
            std::string("1200 ") + TAP_INSTRUCTIONS + "\n2000 " + TAP_NEXT + "\n2600 " + TAP_NEXT + "\n3200 close\n";
        ASSERT_EQ(play(script, {}, {}, balls), 0) << balls;
        EXPECT_GT(ballFramesChecked, 10) << balls;
        EXPECT_EQ(ballPixelsDiffering, 0) << balls;
        styles.push_back(firstBallPixels);
    }
    ASSERT_FALSE(styles[0].empty());
    EXPECT_NE(styles[0], styles[1]) << "Plain and Shapes draw the same balls";
}

}  // namespace
}  // namespace br
