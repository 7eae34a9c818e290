// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// F12's screenshot in the real program on the headless back end: the frame
// that answered the key, pixel for pixel, written once per press into the
// save folder, and a note on screen that names the folder (the home folder
// as "~") and then the file, or says that the picture could not be saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/sprites.h"
#include "support/one_screen.h"

namespace br {
namespace {

namespace fs = std::filesystem;

using test::oneScreen;
using test::Picture;

constexpr int WIDTH = 240, HEIGHT = 320;

// The picture's upper left quarter changes from frame to frame through these
// colours, as 5-6-5 pixels and as the 8-bit values a PNG widens them to; the
// upper right stays black and the lower half grey.
struct Colour {
    uint16_t pixel;
    std::array<int, 3> rgb;
};
constexpr Colour FRAME_COLOURS[] = {
    {0xF800, {255, 0, 0}}, {0x07E0, {0, 255, 0}}, {0x001F, {0, 0, 255}}, {0xFFE0, {255, 255, 0}}};
constexpr Colour BLACK = {0x0000, {0, 0, 0}};
constexpr Colour GREY = {0x8410, {132, 130, 132}};

void drawQuarters() {
    const Colour& first = FRAME_COLOURS[(oneScreen.frameMs.size() - 1) % 4];
    uint16_t* pixels = reinterpret_cast<uint16_t*>(spritePixels(SPRITE_BACK_BUFFER));
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            pixels[y * WIDTH + x] = y >= HEIGHT / 2 ? GREY.pixel : x < WIDTH / 2 ? first.pixel : BLACK.pixel;
}

// The PNG files in a folder.
std::vector<fs::path> screenshotsIn(const fs::path& folder) {
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") shots.push_back(entry.path());
    return shots;
}

// Where two pictures of one size differ from row `top` down, as left, top,
// right, bottom (inclusive); all -1 when nowhere.
std::array<int, 4> differingBox(const Picture& a, const Picture& b, int top) {
    std::array<int, 4> box = {-1, -1, -1, -1};
    for (int y = top; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) == b.at(x, y)) continue;
            if (box[0] < 0 || x < box[0]) box[0] = x;
            if (box[1] < 0) box[1] = y;
            if (x > box[2]) box[2] = x;
            box[3] = y;
        }
    return box;
}

class Screenshot : public test::OneScreen {};

TEST_F(Screenshot, F12WritesTheFrameThatAnsweredItOnceAndANoteNamesFolderThenFile) {
    oneScreen.draw = drawQuarters;
    // F12 held long enough to repeat.
    testing::internal::CaptureStderr();
    const int code = run("1000 keydown 123\n1040 keydown 123\n1080 keyup 123\n5000 close\n",
                         {"--state-at", "1100", (dir / "during.json").string(), "--state-at", "4200",
                          (dir / "after.json").string(), "--screenshot-at", "1100", (dir / "shown.png").string()});
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(code, 0) << said;
    const std::vector<fs::path> shots = screenshotsIn(save);
    ASSERT_EQ(shots.size(), 1u);
    const std::string name = shots[0].filename().string();
    EXPECT_EQ(name.rfind("screenshot-", 0), 0u) << name;
    // Written once, though the key repeated.
    const std::string line = "beadranks: screenshot written to " + shots[0].string() + "\n";
    EXPECT_EQ(said.find(line), said.rfind(line)) << said;
    EXPECT_NE(said.find(line), std::string::npos) << said;

    // The note names the folder and then the file; it goes by itself.
    const std::string during = read(dir / "during.json");
    EXPECT_NE(during.find("\"notice\":\"Screenshot saved:\\u000a" + save + "/\\u000a" + name + "\""), std::string::npos)
        << during;
    EXPECT_NE(read(dir / "after.json").find("\"notice\":\"\""), std::string::npos);

    // The picture is the frame that ran first after the key went down, whole
    // and without the note.
    size_t answered = 0;
    while (answered < oneScreen.frameMs.size() && oneScreen.frameMs[answered] < 1000) ++answered;
    ASSERT_LT(answered, oneScreen.frameMs.size());
    const Colour& first = FRAME_COLOURS[answered % 4];
    const Picture shot = test::readPicture(shots[0]);
    ASSERT_EQ(shot.width, WIDTH);
    ASSERT_EQ(shot.height, HEIGHT);
    std::vector<std::string> wrong;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const std::array<int, 3> wanted = y >= HEIGHT / 2 ? GREY.rgb : x < WIDTH / 2 ? first.rgb : BLACK.rgb;
            if (shot.at(x, y) != wanted && wrong.size() < 5)
                wrong.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    EXPECT_TRUE(wrong.empty()) << "the screenshot differs from the frame at " << wrong.front() << " ...";

    // On screen meanwhile, over the lower half that stays the same from
    // frame to frame: the note's panel and nothing else, fourteen 16-pixel
    // pieces wide from x = 8 (to 231), four high for its three lines, ending
    // 4 pixels above the bottom (252 to 315); the pieces' outer pixel is clear.
    const Picture shown = test::readPicture(dir / "shown.png");
    ASSERT_EQ(shown.rgb.size(), shot.rgb.size());
    EXPECT_EQ(differingBox(shot, shown, HEIGHT / 2), (std::array<int, 4>{9, 253, 230, 314}));
}

// The home folder is shortened to "~" only where the save folder lies in it,
// not where a folder's name merely begins with the home folder's.
TEST_F(Screenshot, TheNoteShowsTheHomeFolderAsATildeOnlyForWhatLiesInIt) {
    const char* home = std::getenv("HOME");
    const std::string previousHome = home ? home : "";
    struct Case {
        std::string save;  // under dir
        std::string shown;
    };
    const Case cases[] = {
        {"robin/games", "~/games/"},
        {"robinson/games", (dir / "robinson/games/").string()},
    };
    setenv("HOME", (dir / "robin").c_str(), 1);
    for (const Case& c : cases) {
        save = (dir / c.save).string();
        const std::string dump = (dir / "note.json").string();
        ASSERT_EQ(run("1000 key 123\n2000 close\n", {"--state-at", "1100", dump}), 0) << c.save;
        const std::string state = read(dump);
        EXPECT_NE(state.find("\"notice\":\"Screenshot saved:\\u000a" + c.shown + "\\u000a"), std::string::npos)
            << c.save << ": " << state;
    }
    if (home)
        setenv("HOME", previousHome.c_str(), 1);
    else
        unsetenv("HOME");
}

// The save folder gone from under the running game: F12 writes nothing, says
// so on standard error and tells the player which folder it could not use.
TEST_F(Screenshot, AScreenshotThatCannotBeWrittenSaysSoAndWhere) {
    static std::string folder;
    folder = save;
    oneScreen.draw = [] {
        if (millisecondsSinceStart() >= 800) fs::remove_all(folder);
    };
    testing::internal::CaptureStderr();
    const int code = run("1000 key 123\n2000 close\n", {"--state-at", "1100", (dir / "note.json").string()});
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(code, 0) << said;
    EXPECT_FALSE(fs::exists(save));
    EXPECT_EQ(said.find("screenshot written"), std::string::npos) << said;
    EXPECT_NE(said.find("beadranks: cannot write " + save + "/screenshot-"), std::string::npos) << said;
    const std::string state = read(dir / "note.json");
    EXPECT_NE(state.find("\"notice\":\"The screenshot could not be saved in\\u000a" + save + "/\""), std::string::npos)
        << state;
}

}  // namespace
}  // namespace br
