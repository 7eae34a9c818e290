// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen of the test's own in the real program on the headless back end:
// the title's slot fills the picture white and then runs the test's drawing,
// so that what the main loop adds over a screen (notices, screenshots) and
// when it runs frames (the rests) show against a picture the test knows.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <array>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "app/startup.h"
#include "base/clock.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprites.h"
#include "screens/screens.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"

namespace br::test {

struct OneScreenRun {
    std::function<void()> draw;        // after the white fill, each frame
    std::vector<uint32_t> frameMs;     // when each frame ran (late frames at their own times)
    std::vector<bool> focusedAtFrame;  // whether the window had the focus then
};
inline OneScreenRun oneScreen;

// A PNG file's picture as 8-bit RGB: empty when libpng cannot read it.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    std::array<int, 3> at(int x, int y) const {
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};
inline Picture readPicture(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    Picture picture{int(image.width), int(image.height), std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) return {};
    return picture;
}

class OneScreen : public testing::Test {
protected:
    std::filesystem::path dir;
    std::string save;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-one-screen-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        save = (dir / "save").string();
        oneScreen = OneScreenRun{};
        registerScreens = [] {
            registerScreen(
                SCREEN_TITLE, [](uint8_t) { return true; },
                [] {
                    oneScreen.frameMs.push_back(millisecondsSinceStart());
                    oneScreen.focusedAtFrame.push_back(application.focused);
                    fillSprite(0, colourWhite(), 0);
                    if (oneScreen.draw) oneScreen.draw();
                });
        };
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        oneScreen = OneScreenRun{};
        if (!HasFailure()) std::filesystem::remove_all(dir);
    }

    // Plays the script (timed input, docs/input-script.md) with further arguments.
    int run(const std::string& script, std::vector<std::string> args = {}) {
        const std::filesystem::path file = dir / "script.txt";
        std::ofstream(file) << script;
        args.insert(args.begin(), {"--script", file.string()});
        return scenes::runHeadless(save, BEADRANKS_TEST_DATA_DIR, std::move(args));
    }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The frames that ran from `from` on, by their times.
    static std::vector<uint32_t> framesFrom(uint32_t from) {
        std::vector<uint32_t> times;
        for (uint32_t ms : oneScreen.frameMs)
            if (ms >= from) times.push_back(ms);
        return times;
    }
};

}  // namespace br::test
