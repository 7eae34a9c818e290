// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sdl/window_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace br::platform {
namespace {

// The scale is the smaller of the two whole quotients, and half of what is left goes before the
// picture, rounded down: 719 by 960 gives min(2, 3) = 2, then (719 - 480) / 2 = 119 and (960 -
// 640) / 2 = 160. When either side is too small for scale 1 both offsets are 0, so 100 by 400 is
// not centred vertically although 80 rows are spare.
TEST(WindowPicture, PlacementTakesTheLargestWholeFactorAndCentres) {
    struct Case {
        int windowWidth, windowHeight;
        Placement expected;
    } cases[] = {
        {480, 640, {2, 0, 0}},                                  // the window made for scale 2
        {1024, 768, {2, 272, 64}},                              // bars on all sides
        {1920, 1080, {3, 600, 60}}, {500, 1000, {2, 10, 180}},  // the narrower side decides
        {240, 320, {1, 0, 0}},      {719, 960, {2, 119, 160}},  // one pixel short of scale 3
        {200, 300, {1, 0, 0}},                                  // too small: scale 1 from the corner, clipped
        {100, 400, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Placement p = placePicture(c.windowWidth, c.windowHeight, 240, 320);
        EXPECT_EQ(p.scale, c.expected.scale) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(p.offsetX, c.expected.offsetX) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(p.offsetY, c.expected.offsetY) << c.windowWidth << "x" << c.windowHeight;
    }
}

// The offset is taken off, the rest divided by the scale and the result held within 0 to 239 and 0
// to 319: at scale 3, (902 - 600) / 3 gives 100 and (212 - 60) / 3 gives 50. Points outside the
// picture still get a picture pixel, so the caller cannot tell a bar from an edge by the result.
TEST(WindowPicture, WindowPointsMapBackThroughScaleAndBars) {
    struct Case {
        Placement placement;
        int windowX, windowY, pictureX, pictureY;
    } cases[] = {
        {{2, 272, 64}, 272, 64, 0, 0},      {{2, 272, 64}, 273, 65, 0, 0},        {{2, 272, 64}, 274, 66, 1, 1},
        {{2, 272, 64}, 271, 63, 0, 0},  // on the bar: the nearest edge
        {{2, 272, 64}, 751, 703, 239, 319}, {{2, 272, 64}, 2000, 2000, 239, 319}, {{3, 600, 60}, 902, 212, 100, 50},
        {{3, 600, 60}, 599, 500, 0, 146},   {{1, 0, 0}, 17, 18, 17, 18},          {{1, 0, 0}, -5, 400, 0, 319},
    };
    for (const Case& c : cases) {
        // -1 is no picture coordinate, so a result that was never set fails the check.
        int x = -1, y = -1;
        pictureOfWindowPoint(c.placement, 240, 320, c.windowX, c.windowY, x, y);
        EXPECT_EQ(x, c.pictureX) << c.windowX << "," << c.windowY << " at scale " << c.placement.scale;
        EXPECT_EQ(y, c.pictureY) << c.windowX << "," << c.windowY << " at scale " << c.placement.scale;
    }
}

TEST(WindowPicture, TheBandRunsFromTheFirstToTheLastChangedRow) {
    constexpr int W = 5, H = 8, PITCH = 7;  // two pixels of padding after each row
    struct Case {
        std::vector<int> changedRows;
        int first, last;
    } cases[] = {
        {{}, 0, -1}, {{3}, 3, 3}, {{2, 6}, 2, 6}, {{0, 7}, 0, 7}, {{7}, 7, 7}, {{0}, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> before(PITCH * H), now(PITCH * H);
        for (int i = 0; i < PITCH * H; ++i) before[i] = now[i] = uint16_t(i * 37);
        // Only the new picture's padding gets this value, and the old one's stays below it (at
        // most 55 * 37 = 2035), so a comparison running over the full pitch would report every row
        // as changed.
        for (int y = 0; y < H; ++y) now[y * PITCH + W] = 0xFFFF;  // the padding never counts
        // The column moves with the row (row 6 changes column 1, row 7 column 2) and only the
        // lowest bit flips, so the comparison has to cover the row's width and the whole pixel.
        for (int y : c.changedRows) now[y * PITCH + (y % W)] ^= 1;
        // Pitches are in bytes, hence 7 pixels * 2 = 14, while W and H count pixels and rows.
        const RowBand band = changedRowBand(before.data(), PITCH * 2, now.data(), PITCH * 2, W, H);
        // No change is reported as first greater than last. Only that relation is checked, not the
        // particular pair.
        EXPECT_EQ(band.first > band.last, c.changedRows.empty());
        if (!c.changedRows.empty()) {
            EXPECT_EQ(band.first, c.first);
            EXPECT_EQ(band.last, c.last);
        }
    }
}

// A channel widens by repeating its top bits below itself, so that full stays full: in 0x8410 the
// five-bit 16 becomes 128 + 4 = 0x84 and the six-bit 32 becomes 128 + 2 = 0x82. Narrowing to 5-5-5
// drops green's lowest bit.
TEST(WindowPicture, TheTableWidensEachChannelIntoItsMask) {
    struct Case {
        PixelFormat format;
        uint16_t colour;
        uint32_t pixel;
    } cases[] = {
        {{4, 0xFF0000, 0xFF00, 0xFF}, 0xFFFF, 0xFFFFFF}, {{4, 0xFF0000, 0xFF00, 0xFF}, 0xF800, 0xFF0000},
        {{4, 0xFF0000, 0xFF00, 0xFF}, 0x07E0, 0x00FF00}, {{4, 0xFF0000, 0xFF00, 0xFF}, 0x001F, 0x0000FF},
        {{4, 0xFF0000, 0xFF00, 0xFF}, 0x0841, 0x080808},  // the smallest step of each channel
        {{4, 0xFF0000, 0xFF00, 0xFF}, 0x0000, 0x000000}, {{4, 0xFF, 0xFF00, 0xFF0000}, 0xF800, 0x0000FF},
        {{2, 0x7C00, 0x03E0, 0x001F}, 0xFFFF, 0x7FFF},  // 5-5-5
        {{2, 0x7C00, 0x03E0, 0x001F}, 0x07E0, 0x03E0},   {{3, 0xFF0000, 0xFF00, 0xFF}, 0x8410, 0x848284},
    };
    for (const Case& c : cases) {
        PixelTable table;
        table.build(c.format);
        EXPECT_EQ(table[c.colour], c.pixel) << std::hex << c.colour << " into mask " << c.format.redMask;
    }
    PixelTable same;
    same.build({2, 0xF800, 0x07E0, 0x001F});
    // The counter is wider than a colour: a 16-bit one would wrap to 0 after 65535 and the loop
    // would not end.
    for (uint32_t colour = 0; colour < 65536; ++colour)
        ASSERT_EQ(same[uint16_t(colour)], colour) << "a 5-6-5 window takes the colours unchanged";
}

TEST(WindowPicture, EveryColourConvertsAsTheTableHoldsIt) {
    // The usual 8-8-8 window converts without the table, eight pixels at a
    // time at the common scales and one by one at the others; a window with
    // red and blue the other way round goes through the table.
    for (const PixelFormat format : {PixelFormat{4, 0xFF0000, 0xFF00, 0xFF}, PixelFormat{4, 0xFF, 0xFF00, 0xFF0000}})
        for (const int scale : {1, 5}) {
            PixelTable table;
            table.build(format);
            std::vector<uint16_t> picture(65536);
            for (uint32_t c = 0; c < 65536; ++c) picture[c] = uint16_t(c);
            const int side = 256 * scale;
            std::vector<uint32_t> window(size_t(side) * size_t(side), 0xDEADBEEF);
            convertRows565(picture.data(), 512, 256, {0, 255}, {scale, 0, 0}, table,
                           {reinterpret_cast<uint8_t*>(window.data()), size_t(side) * 4, side, side});
            for (uint32_t c = 0; c < 65536; ++c)
                ASSERT_EQ(window[size_t(c / 256 * scale) * size_t(side) + c % 256 * scale], table[uint16_t(c)])
                    << std::hex << "colour " << c << " into mask " << format.redMask << " at scale " << scale;
        }
}

// The window pixel at (x, y) of a window buffer, whatever its size.
uint32_t pixelAt(const std::vector<uint8_t>& window, size_t pitch, int bytesPerPixel, int x, int y) {
    // Starts at zero because a 2- or 3-byte pixel fills only part of it; on a little-endian
    // machine those are the low bytes, which makes the value comparable with a table entry.
    // Copying bytes also allows for rows that do not start on a multiple of four.
    uint32_t value = 0;
    std::memcpy(&value, window.data() + size_t(y) * pitch + size_t(x * bytesPerPixel), size_t(bytesPerPixel));
    return value;
}

TEST(WindowPicture, RowsLandScaledAtThePlacementAndNothingElseIsTouched) {
    constexpr int PW = 13, PH = 4;  // eight pixels at a time and a rest of five
    constexpr uint8_t UNTOUCHED = 0xA5;
    struct Case {
        const char* name;
        int bytesPerPixel;
        int windowWidth, windowHeight;
        RowBand band;
        int padding = 6;  // bytes after each row
    } cases[] = {
        {"scale 2 with bars", 4, 28, 11, {0, PH - 1}},
        {"scale 3, exact", 4, 39, 12, {0, PH - 1}},  // the first row on a 16-byte boundary, the next not
        {"scale 4 with bars", 4, 54, 17, {0, PH - 1}},
        {"scale 5, one row", 4, 65, 20, {2, 2}},
        {"16-bit surface, scale 2 with bars", 2, 27, 9, {0, PH - 1}},
        {"16-bit surface, a band", 2, 26, 8, {1, 2}},
        {"24-bit surface", 3, 26, 9, {0, PH - 1}},
        {"too small: scale 1, clipped", 4, 11, 2, {0, PH - 1}},
        {"too small, 16-bit", 2, 4, 3, {1, PH - 1}},
        {"scale 1, exact", 4, 13, 4, {0, PH - 1}},
        // Every row on a 16-byte boundary, as a real window's are: stored straight to memory.
        {"scale 2, the rows aligned", 4, 26, 8, {0, PH - 1}, 24},
        {"scale 4, the rows aligned", 4, 52, 16, {0, PH - 1}, 16},
    };
    std::vector<uint16_t> picture(PW * PH);
    for (int i = 0; i < PW * PH; ++i) picture[i] = uint16_t(0x1234 + i * 0x0841);
    for (const Case& c : cases) {
        PixelTable table;
        table.build(c.bytesPerPixel == 2 ? PixelFormat{2, 0xF800, 0x07E0, 0x001F}
                                         : PixelFormat{c.bytesPerPixel, 0xFF0000, 0xFF00, 0xFF});
        const Placement placement = placePicture(c.windowWidth, c.windowHeight, PW, PH);
        const size_t pitch = size_t(c.windowWidth * c.bytesPerPixel + c.padding);
        // The window (and 16 bytes after it) from a 16-byte boundary, whatever the allocation's own.
        const size_t bytes = pitch * size_t(c.windowHeight) + 16;
        std::vector<uint8_t> storage(bytes + 15, UNTOUCHED);
        uint8_t* const memory = storage.data() + (-reinterpret_cast<uintptr_t>(storage.data()) & 15);
        const RowBand rows = convertRows565(picture.data(), PW * 2, PW, c.band, placement, table,
                                            {memory, pitch, c.windowWidth, c.windowHeight});
        const std::vector<uint8_t> window(memory, memory + bytes);
        const uint32_t untouched = pixelAt(window, pitch, c.bytesPerPixel, 0, c.windowHeight);
        int firstWritten = -1, lastWritten = -1;
        for (int y = 0; y < c.windowHeight; ++y)
            for (int x = 0; x < c.windowWidth; ++x) {
                const int px = (x - placement.offsetX) / placement.scale;
                const int py = (y - placement.offsetY) / placement.scale;
                const bool inside = x >= placement.offsetX && y >= placement.offsetY && px < PW && py < PH &&
                                    py >= c.band.first && py <= c.band.last;
                const uint32_t expected = inside ? table[picture[py * PW + px]] : untouched;
                ASSERT_EQ(pixelAt(window, pitch, c.bytesPerPixel, x, y), expected) << c.name << " at " << x << "," << y;
                if (inside && firstWritten < 0) firstWritten = y;
                if (inside) lastWritten = y;
            }
        for (size_t i = pitch * size_t(c.windowHeight); i < window.size(); ++i)
            ASSERT_EQ(window[i], UNTOUCHED) << c.name << ": written past the window";
        for (int y = 0; y < c.windowHeight; ++y)
            for (size_t i = size_t(c.windowWidth * c.bytesPerPixel); i < pitch; ++i)
                ASSERT_EQ(window[size_t(y) * pitch + i], UNTOUCHED) << c.name << ": written into the row padding";
        EXPECT_EQ(rows.first, firstWritten) << c.name;
        EXPECT_EQ(rows.last, lastWritten) << c.name;
    }
}

TEST(WindowPicture, OnlyPixelsThatDifferFromTheShownPictureAreWritten) {
    // Changes inside a run of eight, in the rest after the eights, a row alike
    // in both, and the first and last pixel of a row; every way of converting.
    // The usual format goes eight pixels at a time: an eight with a change is
    // written whole, an eight without one not at all.
    constexpr int PW = 21, PH = 4;
    constexpr uint8_t UNTOUCHED = 0xA5;
    std::vector<uint16_t> shown(PW * PH), now;
    for (int i = 0; i < PW * PH; ++i) shown[i] = uint16_t(0x2345 + i * 0x0821);
    now = shown;
    // Inverting every bit makes the pixel differ in all three channels. Row 1 gets no change and
    // is the row alike in both.
    for (const int i : {3, 18, 20, 2 * PW, 3 * PW + 20}) now[i] = uint16_t(~now[i]);
    const auto changedAround = [&](int i) {  // in its eight, or itself in the rest
        // Columns 0 to 15 form two eights and 16 to 20 are the rest: i = 3 looks at 0 to 7, i = 18
        // only at itself.
        const int x = i % PW, from = x < 16 ? i - x % 8 : i, to = x < 16 ? from + 8 : i + 1;
        for (int k = from; k < to; ++k)
            if (now[k] != shown[k]) return true;
        return false;
    };
    for (const PixelFormat format : {PixelFormat{4, 0xFF0000, 0xFF00, 0xFF}, PixelFormat{4, 0xFF, 0xFF00, 0xFF0000},
                                     PixelFormat{2, 0xF800, 0x07E0, 0x001F}, PixelFormat{3, 0xFF0000, 0xFF00, 0xFF}})
        for (const int scale : {1, 2, 3, 5}) {
            PixelTable table;
            table.build(format);
            // The extra two columns and one row are too few to raise the scale, and leave a bar of
            // one column on each side and one row at the bottom.
            const int bpp = format.bytesPerPixel, w = PW * scale + 2, h = PH * scale + 1;
            const size_t pitch = size_t(w * bpp + 6);
            std::vector<uint8_t> window(pitch * size_t(h), UNTOUCHED);
            const Placement placement = placePicture(w, h, PW, PH);
            ASSERT_EQ(placement.scale, scale);
            const RowBand rows = convertRows565(now.data(), PW * 2, PW, {0, PH - 1}, placement, table,
                                                {window.data(), pitch, w, h}, shown.data(), PW * 2);
            // The result covers the whole requested band, including the unchanged row 1: 0 to 11
            // at scale 3.
            EXPECT_EQ(rows.first, placement.offsetY);
            EXPECT_EQ(rows.last, placement.offsetY + PH * scale - 1);
            uint32_t untouched = 0;
            // Fills only the pixel's own bytes, as pixelAt does, so two-byte pixels compare with
            // 0xA5A5.
            std::memset(&untouched, UNTOUCHED, size_t(bpp));
            // The others may copy whole rows down: the same pixels written again.
            const bool exact = bpp == 4 && format.redMask == 0xFF0000 && scale <= 4;
            for (int y = 0; y < PH * scale; ++y)
                for (int x = 0; x < PW * scale; ++x) {
                    const int i = (y / scale) * PW + x / scale;
                    const uint32_t got = pixelAt(window, pitch, bpp, x + placement.offsetX, y + placement.offsetY);
                    if (now[i] != shown[i])
                        ASSERT_EQ(got, table[now[i]]) << "bpp " << bpp << " scale " << scale << " at " << x << "," << y;
                    else if (exact && !changedAround(i))
                        ASSERT_EQ(got, untouched) << "scale " << scale << " at " << x << "," << y;
                    else  // written again with the same pixel, or left
                        ASSERT_TRUE(got == untouched || got == table[now[i]])
                            << "bpp " << bpp << " at " << x << "," << y;
                }
        }
}

}  // namespace
}  // namespace br::platform
