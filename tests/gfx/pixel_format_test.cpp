// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gfx/pixel_format.h"

#include <gtest/gtest.h>

namespace br {
namespace {

// Checks the colour packing rules that a format code selects, and the colour key that marks
// transparent pixels. setPixelFormat changes one shared state that pixelFormat, makeColour and
// setColourKey then depend on, so each result follows from the last code set. The fixed pack and
// unpack helpers take their rule from their name instead and are tested with plain numbers.
class PixelFormatTest : public testing::Test {
protected:
    // Without this, the code set by one test would still rule the packing in the next one.
    void TearDown() override { resetPixelFormat(); }
};

TEST_F(PixelFormatTest, EachCodeSetsWidthsDepthSwapRuleDrawCodeAndHalfMask) {
    struct Case {
        uint8_t code;
        uint8_t r, g, b, bits;
        bool swapped;
        uint16_t packedRed;  // pack(255, 0, 0) tells the rule
        uint8_t drawCode;
        // Halving shifts a whole pixel right by one, which drops the low bit of each field onto
        // the top of its neighbour; the mask clears those places. 0x7BEF clears bits 15, 10 and 4
        // for 5-6-5 fields.
        uint16_t halfMask;
    } cases[] = {
        {0, 3, 3, 2, 8, false, 0xF800, 5, 0x7BEF},   {1, 5, 5, 5, 16, false, 0x7C00, 1, 0x3DEF},
        {2, 5, 5, 5, 16, false, 0xF800, 5, 0x7BEF},  {3, 5, 5, 5, 16, true, 0x007C, 3, 0},
        {4, 5, 5, 5, 16, true, 0xF800, 5, 0x7BEF},   {5, 5, 6, 5, 16, false, 0xF800, 5, 0x7BEF},
        {6, 5, 6, 5, 16, false, 0xF800, 5, 0x7BEF},  {7, 5, 6, 5, 16, true, 0x00F8, 7, 0},
        {8, 5, 6, 5, 16, true, 0xF800, 5, 0x7BEF},   {9, 8, 8, 8, 24, false, 0xF800, 5, 0x7BEF},
        {10, 8, 8, 8, 24, false, 0xF800, 5, 0x7BEF}, {11, 8, 8, 8, 32, false, 0xF800, 5, 0x7BEF},
        {13, 8, 8, 8, 32, false, 0xF800, 5, 0x7BEF},
    };
    for (const Case& c : cases) {
        setPixelFormat(c.code);
        const PixelFormat& f = pixelFormat();
        EXPECT_EQ(f.redBits, c.r) << int(c.code);
        EXPECT_EQ(f.greenBits, c.g) << int(c.code);
        EXPECT_EQ(f.blueBits, c.b) << int(c.code);
        EXPECT_EQ(f.bitsPerPixel, c.bits) << int(c.code);
        EXPECT_EQ(f.bytesPerPixel, c.bits / 8) << int(c.code);
        EXPECT_EQ(f.byteSwapped, c.swapped) << int(c.code);
        EXPECT_EQ(makeColour(255, 0, 0), c.packedRed) << int(c.code);
        EXPECT_EQ(f.drawCode, c.drawCode) << int(c.code);
        EXPECT_EQ(f.halfMask, c.halfMask) << int(c.code);
    }
}

TEST_F(PixelFormatTest, HighCodesKeepWidthsAndDepthButPackFiveSixFive) {
    // Code 11 goes first to leave 8-bit widths and 32 bits behind, which code 200 must then keep.
    setPixelFormat(11);
    setPixelFormat(200);
    EXPECT_EQ(pixelFormat().greenBits, 8);
    EXPECT_EQ(pixelFormat().bitsPerPixel, 32);
    EXPECT_FALSE(pixelFormat().byteSwapped);
    EXPECT_EQ(pixelFormat().drawCode, DRAW_CODE_565);
    EXPECT_EQ(makeColour(0, 255, 0), 0x07E0);
}

TEST_F(PixelFormatTest, BeforeAnySetupPacksFiveSixFiveWithGeneralRowsAndNoFastPath) {
    setPixelFormat(1);
    resetPixelFormat();
    EXPECT_EQ(makeColour(255, 255, 255), 0xFFFF);
    EXPECT_EQ(pixelFormat().drawCode, DRAW_CODE_GENERAL);
    EXPECT_EQ(pixelFormat().halfMask, 0);
    EXPECT_EQ(pixelFormat().greenBits, 6);
    EXPECT_EQ(colourKey(), 0);
}

TEST_F(PixelFormatTest, UnpackPutsTheFieldBitsAtTheTopOfEachChannel) {
    const Rgb white565 = unpack565(0xFFFF);
    EXPECT_EQ(white565.r, 248);
    EXPECT_EQ(white565.g, 252);
    EXPECT_EQ(white565.b, 248);
    const Rgb white555 = unpack555(0xFFFF);  // the top bit is not part of any channel
    EXPECT_EQ(white555.r, 248);
    EXPECT_EQ(white555.g, 248);
    EXPECT_EQ(white555.b, 248);
    EXPECT_EQ(pack555(248, 248, 248), 0x7FFF);
    // Swapped rules exchange the bytes after packing and before unpacking.
    EXPECT_EQ(pack565Swapped(8, 4, 248), 0x3F08);
    // The bytes swap back to 0x083F, whose fields 1, 1 and 31 become 8, 4 and 248.
    const Rgb back = unpack565Swapped(0x3F08);
    EXPECT_EQ(back.r, 8);
    EXPECT_EQ(back.g, 4);
    EXPECT_EQ(back.b, 248);
    EXPECT_EQ(unpack555Swapped(pack555Swapped(120, 64, 200)).g, 64);
}

TEST_F(PixelFormatTest, TheColourKeyKeepsTheValuePackedWhenItWasSet) {
    setPixelFormat(5);
    setColourKey(128, 0, 168);
    EXPECT_EQ(colourKey(), 16 << 11 | 21);
    setPixelFormat(1);
    // A new format does not repack the key: 0x8015 stays until setColourKey runs again and puts
    // red at bit 10.
    EXPECT_EQ(colourKey(), 16 << 11 | 21);
    setColourKey(128, 0, 168);
    EXPECT_EQ(colourKey(), 16 << 10 | 21);
}

}  // namespace
}  // namespace br
