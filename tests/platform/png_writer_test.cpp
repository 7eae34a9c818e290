// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_services.h"

namespace br::platform {
namespace {

// Pictures are written to files under the fixture's root folder and read back through libpng
// itself, so the writer is checked against an independent decoder. Refused input has to return
// false, and the refused sizes and shapes must leave no file either. The 565 test also calls the
// pixel widening directly.
class PngWriter : public test::FileFixture {
protected:
    std::string path(const char* name) const { return (root / name).string(); }

    // The file's pixels as 8-bit RGB or RGBA, with its size; empty when
    // libpng cannot read it.
    static std::vector<uint8_t> readBack(const std::string& file, int channels, int* width, int* height) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
        // The format is set between the two libpng calls: PNG_IMAGE_SIZE depends on it, and the
        // finishing read converts to it.
        image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means rows packed without padding, the layout the tests compare with.
        // On failure width and height stay untouched.
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
        *width = int(image.width);
        *height = int(image.height);
        return pixels;
    }
};

TEST_F(PngWriter, EightBitPicturesReadBackAsWritten) {
    for (int channels : {3, 4}) {
        const int width = 3, height = 2;
        std::vector<uint8_t> pixels(size_t(width * height * channels));
        // The values wrap at 256 but do not repeat within 24 bytes, as 41 is odd, so a swapped
        // channel or row shows up.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 41 + 7);
        const std::string file = path("eight.png");
        ASSERT_TRUE(writePng(file.c_str(), pixels.data(), pixels.size(), width, height, channels)) << channels;
        int w = 0, h = 0;
        EXPECT_EQ(readBack(file, channels, &w, &h), pixels) << channels;
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
    }
}

TEST_F(PngWriter, PicturesThatDoNotFitTheirBufferAreRefused) {
    const std::vector<uint8_t> pixels(2 * 2 * 3, 0x55);
    struct Case {
        const char* what;
        // The size handed to the writer, not the vector's own. Two by two pixels of three channels
        // need 12 bytes: 11 is too few, while two channels need only 8, so there the channel count
        // itself must be refused.
        size_t size;
        int width, height, channels;
    } cases[] = {
        {"a byte short", pixels.size() - 1, 2, 2, 3},   {"four channels in a buffer for three", pixels.size(), 2, 2, 4},
        {"two channels", pixels.size(), 2, 2, 2},       {"no width", pixels.size(), 0, 2, 3},
        {"a negative height", pixels.size(), 2, -1, 3},
    };
    for (const Case& c : cases) {
        const std::string file = path("refused.png");
        EXPECT_FALSE(writePng(file.c_str(), pixels.data(), c.size, c.width, c.height, c.channels)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.what << ": nothing written";
    }
    // The size is right for the picture, so only the null pointer can cause the refusal.
    EXPECT_FALSE(writePng(path("no-pixels.png").c_str(), nullptr, 12, 2, 2, 3));
    EXPECT_FALSE(writePng(path("missing/folder.png").c_str(), pixels.data(), pixels.size(), 2, 2, 3));
}

TEST_F(PngWriter, FiveSixFivePixelsAreWidenedRowByRowPastThePitch) {
    // Two rows of two pixels, each row followed by a padding pixel that must
    // not show.
    const uint16_t rows[] = {0xFFFF, 0x0000, 0xDEAD, 0x8410, 0xF800, 0xBEEF};
    const std::string file = path("565.png");
    // The pitch is in bytes: 6 a row, though two pixels fill only 4. Stepping by the width would
    // start the second row at 0xDEAD.
    ASSERT_TRUE(writePng565(file.c_str(), rows, 2, 2, 3 * sizeof(uint16_t)));
    int w = 0, h = 0;
    const std::vector<uint8_t> expected = {255, 255, 255, 0,   0, 0,  // white stays 255
                                           132, 130, 132, 255, 0, 0};
    EXPECT_EQ(readBack(file, 3, &w, &h), expected);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);

    uint8_t rgb[3];
    widen565(0x07E0, rgb);
    EXPECT_EQ(std::vector<uint8_t>(rgb, rgb + 3), (std::vector<uint8_t>{0, 255, 0}));
    widen565(0x0821, rgb);  // the lowest bit of each field
    EXPECT_EQ(std::vector<uint8_t>(rgb, rgb + 3), (std::vector<uint8_t>{8, 4, 8}));
}

}  // namespace
}  // namespace br::platform
