// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's notices over a screen of the test's own, in the real program
// on the headless back end (F12's note is the notice shown): three seconds on
// show, a new one replacing the one on show with its own three seconds, a
// panel that hides what lies under its text and leaves the rest of the screen,
// a long folder cut at its start to the panel, and a resting screen woken to
// take the notice off when its time is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/font.h"
#include "gfx/sprites.h"
#include "support/one_screen.h"

namespace br {
namespace {

namespace fs = std::filesystem;

using test::oneScreen;

constexpr int WIDTH = 240, HEIGHT = 320;
// The panel: fourteen 16-pixel pieces from x = 8, ending 4 pixels above the
// bottom; F12's note of three lines makes it four pieces high.
constexpr int PANEL_LEFT = 8, PANEL_RIGHT = 8 + 14 * 16, PANEL_TOP = 316 - 4 * 16, PANEL_BOTTOM = 316;

class Notice : public test::OneScreen {
protected:
    // Whether the state dump taken at the time shows a notice.
    bool shownAt(const std::string& dump) {
        const std::string state = read(dir / dump);
        EXPECT_NE(state.find("\"notice\":"), std::string::npos) << dump << ": " << state;
        return state.find("\"notice\":\"\"") == std::string::npos;
    }
};

TEST_F(Notice, ANoticeShowsForThreeSecondsAndANewOneReplacesItForThreeMore) {
    // F12 at 1000 ms is answered by the frame at 1023 ms, which shows the note.
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::pair<uint32_t, bool>> shown;  // dump time, a notice on show
    };
    const Case cases[] = {
        {"one note", "1000 key 123\n6000 close\n", {{1100, true}, {3900, true}, {4100, false}}},
        // The second note, answered at 2511 ms, shows until 5511 ms.
        {"a second note at 2.5 s",
         "1000 key 123\n2500 key 123\n7000 close\n",
         {{2600, true}, {4100, true}, {5400, true}, {5700, false}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args;
        for (const auto& [ms, on] : c.shown)
            args.insert(args.end(),
                        {"--state-at", std::to_string(ms), (dir / (std::to_string(ms) + ".json")).string()});
        ASSERT_EQ(run(c.script, args), 0) << c.name;
        for (const auto& [ms, on] : c.shown)
            EXPECT_EQ(shownAt(std::to_string(ms) + ".json"), on) << c.name << " at " << ms;
    }
}

// Over a picture of black and white columns: inside the panel's frame line,
// beside its text, three layers of the half-transparent panel leave an eighth of the
// picture under it (the columns differ by about 32 of 255 there, by 128 if
// the panel were laid once); everywhere outside the panel the columns are
// untouched.
TEST_F(Notice, ThePanelHidesWhatLiesUnderItsTextAndLeavesTheRestOfTheScreen) {
    oneScreen.draw = [] {
        uint16_t* pixels = reinterpret_cast<uint16_t*>(spritePixels(SPRITE_BACK_BUFFER));
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; x += 2) pixels[y * WIDTH + x] = 0;
    };
    const fs::path shown = dir / "shown.png";
    ASSERT_EQ(run("1000 key 123\n2000 close\n", {"--screenshot-at", "1100", shown.string()}), 0);
    const test::Picture picture = test::readPicture(shown);
    ASSERT_EQ(picture.width, WIDTH);
    ASSERT_EQ(picture.height, HEIGHT);
    int outside = 0, under = 0;
    std::string failures;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x + 1 < WIDTH; x += 2) {
            const std::array<int, 3> black = picture.at(x, y), white = picture.at(x + 1, y);
            if (y < PANEL_TOP || y >= PANEL_BOTTOM || x + 1 < PANEL_LEFT || x >= PANEL_RIGHT) {
                ++outside;
                if (black != std::array<int, 3>{0, 0, 0} || white != std::array<int, 3>{255, 255, 255})
                    failures += " outside at " + std::to_string(x) + "," + std::to_string(y);
            } else if (x >= PANEL_LEFT + 6 && x + 1 < PANEL_LEFT + 10 && y >= PANEL_TOP + 6 && y < PANEL_BOTTOM - 6) {
                // The panel's left margin inside its frame line, where no text is drawn.
                ++under;
                for (int channel = 0; channel < 3; ++channel)
                    if (white[channel] - black[channel] > 40)
                        failures += " under at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                                    std::to_string(white[channel] - black[channel]);
            }
            if (failures.size() > 200) break;
        }
    EXPECT_GT(outside, 0);
    EXPECT_GT(under, 0);
    EXPECT_EQ(failures, "");
}

// Every line drawn in a run, with its text copied (it is the drawing's own buffer).
struct KeptLine {
    std::string text;
    DrawnText place;
};
std::vector<KeptLine> drawnLines;
void keepLine(const DrawnText& line) { drawnLines.push_back({line.text, line}); }

// A save folder too long for the panel's width has no space to wrap at: it
// loses characters at its start behind "...", so that its end, next to the
// file's name, shows; every line stays inside the panel's margins.
TEST_F(Notice, ALongFolderIsCutAtItsStartAndEveryLineStaysInThePanel) {
    save = (dir / "a-save-folder-whose-name-is-far-too-long-for-the-panel/games").string();
    drawnLines.clear();
    setTextObserver(keepLine);
    const int code = run("1000 key 123\n1500 close\n");
    setTextObserver(nullptr);
    ASSERT_EQ(code, 0);
    std::vector<std::string> texts;
    for (const KeptLine& line : drawnLines) {
        texts.push_back(line.text);
        EXPECT_GE(line.place.left, PANEL_LEFT + 10) << line.text;
        EXPECT_LE(line.place.right, PANEL_RIGHT - 10) << line.text;
        EXPECT_GE(line.place.top, PANEL_TOP) << line.text;
        EXPECT_LE(line.place.bottom, PANEL_BOTTOM) << line.text;
    }
    ASSERT_FALSE(texts.empty()) << "no notice was drawn";
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string("Screenshot saved:")), texts.end());
    bool folderShown = false;
    for (const std::string& text : texts)
        folderShown = folderShown || (text.rfind("...", 0) == 0 && text.size() > 12 &&
                                      text.compare(text.size() - 12, 12, "panel/games/") == 0);
    EXPECT_TRUE(folderShown) << "no line ends the folder behind \"...\"";
}

// The screen asks for nothing: the loop rests from the frame after F12's
// note until the note's three seconds are up, then runs the frame that takes
// it off.
TEST_F(Notice, ARestingScreenIsWokenToTakeTheNoticeOff) {
    ASSERT_EQ(run("1000 key 123\n8000 close\n", {"--rest"}), 0);
    const std::vector<uint32_t> frames = framesFrom(1000);
    ASSERT_FALSE(frames.empty()) << "no frame answered F12";
    const uint32_t noted = frames[0];  // the note shows from this frame
    std::vector<uint32_t> later;
    for (uint32_t ms : frames)
        if (ms > noted + 100) later.push_back(ms);
    ASSERT_EQ(later.size(), 1u) << "the frames after the key's release: " << testing::PrintToString(later);
    EXPECT_GE(later[0], noted + 3000);
    EXPECT_LT(later[0], noted + 3000 + 31);
}

}  // namespace
}  // namespace br
