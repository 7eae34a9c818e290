// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gfx/sprites.h"

#include <gtest/gtest.h>

#include "gfx/sprite_draw.h"
#include "graphics_fixture.h"

namespace br {
namespace {

using Sprites = test::GraphicsFixture;

// A new sprite starts with hasKeyPixels set although its pixels are all zero, because the flag is
// a cautious guess until scanColourKey looks at the pixels. The size is 10 x 10 pixels of 2 bytes,
// so 200 bytes.
TEST_F(Sprites, CreateSpriteMakesZeroedPixelsAndAssumesKeyPixelsUntilARescan) {
    ASSERT_TRUE(createSprite(5, 10, 10, 16));
    const Sprite* s = spriteRecord(5);
    EXPECT_EQ(s->byteSize, 200);
    EXPECT_EQ(s->bytesPerPixel, 2);
    EXPECT_EQ(s->originX, 0);
    EXPECT_TRUE(s->hasKeyPixels);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(s->pixels[i], 0);
    scanColourKey(5);
    EXPECT_FALSE(s->hasKeyPixels);
    // The last pixel of the picture is chosen, so a scan that stopped short of the end would miss
    // it.
    setPixel(5, 9, 9, colourKey());
    scanColourKey(5);
    EXPECT_TRUE(s->hasKeyPixels);

    ASSERT_TRUE(createSprite(6, 3, 2, 8));
    EXPECT_EQ(spriteRecord(6)->bytesPerPixel, 1);
    EXPECT_EQ(spriteRecord(6)->byteSize, 6);
    // Rows have no padding here (3 x 2 = 6 bytes), so offset 4 is row 1, column 1.
    spritePixels(6)[4] = uint8_t(colourKey());  // 8-bit pictures compare the key's low byte
    scanColourKey(6);
    EXPECT_TRUE(spriteRecord(6)->hasKeyPixels);
}

TEST_F(Sprites, IdsAtTheSlotCountAreNeverValid) {
    EXPECT_EQ(spriteCount(), 1100u);
    // Valid ids run from 0 to 1099, so the count itself is the first one past the end.
    EXPECT_FALSE(createSprite(1100, 10, 10, 16));
    EXPECT_FALSE(isSpriteValid(1100));
    EXPECT_EQ(spriteWidth(1100), 0);
    EXPECT_EQ(spritePixels(1100), nullptr);
    EXPECT_FALSE(createMask(1100, 4, 4));
    setSpriteCount(10);  // ignored once the table exists
    EXPECT_EQ(spriteCount(), 1100u);
}

TEST_F(Sprites, RecreatingASlotFreesItsMaskAndFreeSpriteSparesTheBackBuffer) {
    ASSERT_TRUE(createSprite(7, 4, 4, 16));
    ASSERT_TRUE(createMask(7, 4, 4));
    // The 4 x 4 mask must go with the old picture, since it would not match the new 2 x 2 one.
    ASSERT_TRUE(createSprite(7, 2, 2, 16));
    EXPECT_EQ(spriteRecord(7)->mask, nullptr);
    EXPECT_EQ(spriteRecord(7)->maskSize, 0);
    freeSprite(7);
    EXPECT_FALSE(isSpriteValid(7));
    EXPECT_EQ(spriteRecord(7)->width, 0);
    freeSprite(0);
    EXPECT_TRUE(isSpriteValid(0));
}

TEST_F(Sprites, CreateMaskMakesAMaskOnlySpriteOfAnEmptySlotAndRefusesAnotherSize) {
    // With no picture in the slot, the mask sets the sprite's size: 5 x 3 at one byte a pixel
    // gives 15 bytes.
    ASSERT_TRUE(createMask(8, 5, 3));
    const Sprite* s = spriteRecord(8);
    EXPECT_EQ(s->bytesPerPixel, 1);
    EXPECT_EQ(s->width, 5);
    EXPECT_EQ(s->maskSize, 15);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(s->mask[i], 0);
    // The mask is read with the sprite's rows; another size would run past it.
    EXPECT_FALSE(createMask(8, 6, 3));
    EXPECT_EQ(spriteRecord(8)->maskSize, 15);
}

TEST_F(Sprites, AnEmptySlotCannotBecomeTheTarget) {
    makeFilled(9, 4, 4, 1);
    selectTarget(9);
    // Slot 10 is in range but empty, while 5000 below is out of range; both leave the target at 9.
    selectTarget(10);
    EXPECT_EQ(currentTarget(), 9u);
    selectTarget(5000);
    EXPECT_EQ(currentTarget(), 9u);
    selectTarget(0);
    EXPECT_EQ(currentTarget(), 0u);
}

TEST_F(Sprites, FillSpriteFillsTheFirstRowsOrAllOfThem) {
    ASSERT_TRUE(createSprite(5, 4, 10, 16));
    fillSprite(5, 0x1234, 3);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(pixelAt(5, x, y), y < 3 ? 0x1234 : 0) << x << "," << y;
    fillSprite(5, 0x4321, 0);
    EXPECT_EQ(pixelAt(5, 3, 9), 0x4321);
    // A count above the height fills the whole sprite, as 0 does, and does not write past row 9.
    fillSprite(5, 0x5555, 11);
    EXPECT_EQ(pixelAt(5, 3, 9), 0x5555);
    ASSERT_TRUE(createSprite(6, 3, 3, 8));
    fillSprite(6, 0x12AB, 0);
    EXPECT_EQ(spritePixels(6)[8], 0xAB);
}

TEST_F(Sprites, CopySpriteCopiesInPlaceWhenTheDestinationFits) {
    makeSprite(5, {"ab", "ba", "aa"}, {{'a', 0x1111}, {'b', 0x2222}});
    spriteRecord(5)->originX = -3;
    makeFilled(6, 2, 3, 0x7777);
    copySprite(5, 6, 2);
    EXPECT_EQ(pixelAt(6, 1, 1), 0x1111);
    EXPECT_EQ(pixelAt(6, 0, 2), 0x7777) << "only the rows asked for";
    EXPECT_EQ(spriteRecord(6)->originX, -3);
    EXPECT_FALSE(spriteRecord(6)->hasKeyPixels);
}

TEST_F(Sprites, CopySpriteIntoAShorterDestinationBecomesATrimmedCut) {
    // Two 240-wide pictures; the source's content starts at row 2.
    ASSERT_TRUE(createSprite(5, 240, 10, 16));
    fillSprite(5, colourKey(), 0);
    setPixel(5, 10, 2, 0x0F0F);
    setPixel(5, 20, 6, 0x0F0F);
    ASSERT_TRUE(createSprite(6, 240, 4, 16));
    // Eight rows do not fit in four, so slot 6 is made anew from the content alone: columns 10 to
    // 20 give a width of 11, rows 2 to 6 a height of 5.
    copySprite(5, 6, 8);
    ASSERT_TRUE(isSpriteValid(6));
    EXPECT_EQ(spriteWidth(6), 11);
    EXPECT_EQ(spriteHeight(6), 5);
    EXPECT_EQ(pixelAt(6, 0, 0), 0x0F0F);
    EXPECT_EQ(spriteRecord(6)->originX, 0) << "the copy takes the source's origin";
    copySprite(5, 5, 0);  // onto itself: nothing
    EXPECT_EQ(spriteWidth(5), 240);
}

}  // namespace
}  // namespace br
