// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gfx/sprite_cuts.h"

#include <gtest/gtest.h>

#include "gfx/sprite_draw.h"
#include "graphics_fixture.h"

namespace br {
namespace {

// Checks how a rectangular cell of a page sprite becomes a sprite of its own, as trimmed colour
// pixels or as a brightness mask. A test paints a small page, calls defineSprite into CUT, then
// reads the record or draws the result into slot 0. A mask cut joins a colour cut already in the
// slot, so the order of those two calls matters.
class SpriteCuts : public test::GraphicsFixture {
protected:
    static constexpr SpriteId PAGE = 2, CUT = 30;
    // A cell of key pixels with '#' at the points given.
    static std::vector<std::string> cellWith(int w, int h, std::initializer_list<std::pair<int, int>> points) {
        std::vector<std::string> rows(size_t(h), std::string(size_t(w), '.'));
        for (auto [x, y] : points) rows[size_t(y)][size_t(x)] = '#';
        return rows;
    }
};

TEST_F(SpriteCuts, TrimmingKeepsTheContentAndWhereItSatInItsCell) {
    struct Case {
        const char* what;
        std::vector<std::string> cell;
        // The origin is the negated count of columns and rows trimmed at the left and top. Content
        // in columns 3 to 9 gives width 9 - 3 + 1 = 7 and originX -3. A lone pixel at the top left
        // keeps 2 x 2, since trimming from the far side goes no further than the second row and
        // column.
        int width, height, originX, originY;
    } cases[] = {
        {"content in columns 3-9, rows 2-13 of a 14 x 16 cell", cellWith(14, 16, {{3, 2}, {9, 13}}), 7, 12, -3, -2},
        {"no key pixels: not trimmed", {"###", "###"}, 3, 2, 0, 0},
        {"all key: stops one row and one column short", {"....", "....", "...."}, 1, 1, -3, -2},
        {"content only in the first row and column", {"#....", ".....", ".....", ".....", "....."}, 2, 2, 0, 0},
        {"content only in the last row and column", {".....", ".....", "....#"}, 1, 1, -4, -2},
    };
    for (const Case& c : cases) {
        makeSprite(PAGE, c.cell, {{'#', 0x1234}});
        ASSERT_TRUE(defineSprite(CUT, PAGE, 0, 0, uint16_t(c.cell[0].size()), uint16_t(c.cell.size()), 0)) << c.what;
        EXPECT_EQ(spriteWidth(CUT), c.width) << c.what;
        EXPECT_EQ(spriteHeight(CUT), c.height) << c.what;
        EXPECT_EQ(spriteRecord(CUT)->originX, c.originX) << c.what;
        EXPECT_EQ(spriteRecord(CUT)->originY, c.originY) << c.what;
    }
}

TEST_F(SpriteCuts, ACutHoldsTheCellsPixelsKeyIncludedAndDrawsWhereTheCellWas) {
    makeSprite(PAGE, {"........", "...ab...", "....c...", "........"}, {{'a', 0x0A0A}, {'b', 0x0B0B}, {'c', 0x0C0C}});
    // The cell starts at page column 1, so its content sits in cell columns 2-3 and rows 1-2,
    // which makes the origin -2, -1.
    ASSERT_TRUE(defineSprite(CUT, PAGE, 1, 0, 6, 4, 0));
    ASSERT_EQ(spriteWidth(CUT), 2);
    EXPECT_EQ(pixelAt(CUT, 0, 0), 0x0A0A);
    EXPECT_EQ(pixelAt(CUT, 0, 1), colourKey());
    EXPECT_EQ(pixelAt(CUT, 1, 1), 0x0C0C);
    EXPECT_TRUE(spriteRecord(CUT)->hasKeyPixels);
    EXPECT_EQ(currentTarget(), 0u) << "the target is given back";
    // Drawn at the cell's place, the content lands where it was on the page.
    fillSprite(0, 0, 0);
    // This is the cell's place for a page laid at 100, 40; less the origin, the cut starts at 103,
    // 41.
    drawSprite(CUT, 101, 40, 0, 0, -1);
    EXPECT_EQ(pixelAt(0, 103, 41), 0x0A0A);
    EXPECT_EQ(pixelAt(0, 104, 42), 0x0C0C);
    EXPECT_EQ(pixelAt(0, 103, 42), 0) << "key pixels stay transparent";
}

TEST_F(SpriteCuts, ACellReachingOutsideItsPageFailsAndLeavesTheSlotEmpty) {
    makeFilled(PAGE, 10, 10, 0x1111);
    // A picture already in the slot lets the check below prove that the failed call emptied it.
    makeFilled(CUT, 2, 2, 0x2222);
    EXPECT_FALSE(defineSprite(CUT, PAGE, 5, 5, 6, 2, 0));
    EXPECT_FALSE(isSpriteValid(CUT));
    // In 16 bits 65535 + 2 would wrap to 1 and seem to lie inside the 10-pixel page.
    EXPECT_FALSE(defineSprite(CUT, PAGE, 65535, 0, 2, 2, 0)) << "a cell wrapping in 16 bits";
    EXPECT_FALSE(defineSprite(CUT, 77, 0, 0, 2, 2, 0)) << "no page";
    EXPECT_FALSE(defineSprite(1100, PAGE, 0, 0, 2, 2, 0)) << "no such slot";
}

TEST_F(SpriteCuts, BrightnessBecomesTheMask) {
    makeSprite(PAGE, {"wgk"}, {{'w', makeColour(255, 255, 255)}, {'g', makeColour(128, 128, 128)}, {'k', 0}});
    ASSERT_TRUE(defineSprite(CUT, PAGE, 0, 0, 3, 1, CUT_BRIGHTNESS_MASK));
    const Sprite* s = spriteRecord(CUT);
    ASSERT_NE(s->mask, nullptr);
    EXPECT_EQ(s->bytesPerPixel, 1) << "an empty slot becomes a mask-only sprite";
    EXPECT_EQ(s->pixels[0], 0);
    EXPECT_EQ(s->mask[0], 255) << "248 + 252 + 248 over 2.9, limited";
    EXPECT_EQ(s->mask[1], 132) << "384 over 2.9";
    EXPECT_EQ(s->mask[2], 0);
}

TEST_F(SpriteCuts, AColourCutAndItsMaskMakeOneSpriteAndTheMaskMustFit) {
    // A ball and, beside it, its round mask: the game's pairs.
    makeSprite(PAGE, {"rr#...", "rr#..."}, {{'r', 0x0F00}, {'#', makeColour(255, 255, 255)}});
    ASSERT_TRUE(defineSprite(CUT, PAGE, 0, 0, 2, 2, 0));
    // The mask cut is not trimmed: its right column is all key pixels, yet it still matches the 2
    // x 2 colour cut.
    ASSERT_TRUE(defineSprite(CUT, PAGE, 2, 0, 2, 2, CUT_BRIGHTNESS_MASK));
    EXPECT_EQ(spriteRecord(CUT)->mask[0], 255);
    // The key 128, 0, 168 adds up to 296, and 296 / 2.9 gives 102.
    EXPECT_EQ(spriteRecord(CUT)->mask[1], 102) << "the key colour's own brightness";
    EXPECT_EQ(pixelAt(CUT, 0, 0), 0x0F00) << "the colour cut stays";
    EXPECT_FALSE(defineSprite(CUT, PAGE, 2, 0, 1, 2, CUT_BRIGHTNESS_MASK)) << "another size";
    EXPECT_EQ(spriteRecord(CUT)->mask[0], 255) << "left unchanged";
}

TEST_F(SpriteCuts, AMaskOnlySpriteShowsTheColourInTheShapeOfTheBrightParts) {
    makeSprite(PAGE, {"#..#"}, {{'#', makeColour(255, 255, 255)}});
    // The mask becomes 255, 102, 0, 255; column 1 would show a mixture, so it is not checked
    // below.
    setPixel(PAGE, 2, 0, 0);
    ASSERT_TRUE(defineSprite(CUT, PAGE, 0, 0, 4, 1, CUT_BRIGHTNESS_MASK));
    // A background of 1 rather than 0 tells an untouched pixel from one painted black.
    fillSprite(0, 0x0001, 0);
    drawSprite(CUT, 10, 10, DRAW_MASK | DRAW_SOLID, 0xF800, -1);
    EXPECT_EQ(pixelAt(0, 10, 10), 0xF800);
    EXPECT_EQ(pixelAt(0, 12, 10), 0x0001) << "black is transparent";
    EXPECT_EQ(pixelAt(0, 13, 10), 0xF800);
    drawSprite(CUT, 20, 10, 0, 0xF800, -1);  // no 16-bit pixels to copy
    EXPECT_EQ(pixelAt(0, 20, 10), 0x0001);
}

}  // namespace
}  // namespace br
