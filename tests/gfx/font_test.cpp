// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gfx/font.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/sprite_draw.h"
#include "graphics_fixture.h"

namespace br {
namespace {

// A font page laid out like the game's: 14 x 16 cells, 18 to a row, from "!"
// to "~" (to 255 where a test makes it again). Character c is a bar of its
// own colour 0x1000 + c, 1 + (c + 2) % 8 pixels wide and 10 high, 2 pixels
// right of and 3 below its cell's corner: so "e" advances by 9, "A" by 5 and
// a space by 2.
class Fonts : public test::GraphicsFixture {
protected:
    static constexpr SpriteId PAGE = 2;
    const uint16_t background = test::fromFields565(20, 40, 20);

    static int barWidth(int c) { return 1 + (c + 2) % 8; }
    static uint16_t glyphColour(int c) { return uint16_t(0x1000 + c); }

    void SetUp() override {
        GraphicsFixture::SetUp();
        makePage(6);
        defineFont(PAGE, 0, 0, 14, 16, 18, 33, 126, 0);
        fillSprite(0, background, 0);
    }
    // The cells from "!" to lastChar, those of 127-160 left empty as on the
    // game's Latin-1 page.
    void makePage(int cellRows, int lastChar = 126) {
        ASSERT_TRUE(createSprite(PAGE, 252, uint16_t(16 * cellRows), 16));
        fillSprite(PAGE, colourKey(), 0);
        for (int c = 33; c <= lastChar; ++c) {
            if (c >= 127 && c <= 160) continue;
            const int cellX = (c - 33) % 18 * 14, cellY = (c - 33) / 18 * 16;
            if (cellY >= 16 * cellRows) continue;
            for (int y = 3; y < 13; ++y)
                for (int x = 2; x < 2 + barWidth(c); ++x) setPixel(PAGE, cellX + x, cellY + y, glyphColour(c));
        }
        scanColourKey(PAGE);
    }
    // The x of the first column that holds a glyph's colour on row y, or -1.
    static int findColour(int y, uint16_t colour) {
        for (int x = 0; x < 240; ++x)
            if (pixelAt(0, x, y) == colour) return x;
        return -1;
    }
    static uint16_t halfTint(uint16_t p) { return uint16_t((p >> 1) & 0x7BEF); }
};

TEST_F(Fonts, TheGridFromBangToTildeBecomesNinetyFourProportionalGlyphs) {
    const Font* f = fontRecord(0);
    ASSERT_TRUE(f->defined);
    EXPECT_EQ(f->glyphCount, 94);
    EXPECT_EQ(f->firstChar, '!');
    EXPECT_EQ(f->fixedAdvance, 12);
    EXPECT_EQ(f->lineHeight, 16);
    EXPECT_EQ(lineHeight(), 16);
    EXPECT_EQ(f->firstSlot, 1100 - 256);
    EXPECT_EQ(fontRecord(1)->firstSlot, 1100 - 512);
    EXPECT_EQ(fontRecord(2)->firstSlot, 1100 - 768);
    // "~" is glyph 93, cut from the cell in column 3 of row 5.
    const SpriteId tilde = SpriteId(f->firstSlot) + 93;
    EXPECT_EQ(pixelAt(tilde, 0, 0), glyphColour('~'));
    EXPECT_EQ(barWidth('~'), 1);
    EXPECT_EQ(spriteWidth(tilde), 2) << "trimming keeps a column beside content in the first column";
    EXPECT_EQ(f->advance[93], 3);
    EXPECT_EQ(f->advance['e' - '!'], 9);
    EXPECT_EQ(f->advance['A' - '!'], 5);
    EXPECT_EQ(currentTarget(), 0u);
}

TEST_F(Fonts, WidthsAddAdvancesAndHalfAnAForMissingCharacters) {
    EXPECT_EQ(textWidth("A", 0), 5);
    EXPECT_EQ(textWidth("Ae", 0), 14);
    EXPECT_EQ(textWidth("A e", 0), 16) << "a space is half an A";
    EXPECT_EQ(textWidth("\t\x7f\xff", 0), 6) << "below 33 and above 126 alike";
    EXPECT_EQ(textWidth("A e", TEXT_FIXED), 36);
    EXPECT_EQ(textWidth("", 0), 0);
}

TEST_F(Fonts, GlyphsSitWhereTheySatInTheirCells) {
    drawText(10, 20, "! e", 0, 0, -1);
    EXPECT_EQ(findColour(23, glyphColour('!')), 12);
    EXPECT_EQ(findColour(23, glyphColour('e')), 10 + 5 + 2 + 2) << "after the advance of \"!\" and a space";
    EXPECT_EQ(findColour(22, glyphColour('!')), -1);
    drawText(-3, 40, "e", 0, 0, -1);
    EXPECT_EQ(findColour(43, glyphColour('e')), 0) << "a line starting left of the screen is clipped, not lost";
}

TEST_F(Fonts, CentringMovesLeftByHalfTheWidthRoundedDown) {
    ASSERT_EQ(textWidth("ee#", 0), 25);
    drawText(100, 50, "ee#", TEXT_CENTRE, 0, -1);
    EXPECT_EQ(findColour(53, glyphColour('e')), 100 - 12 + 2);
}

TEST_F(Fonts, TheShadowIsDeepestNextToTheGlyph) {
    // "e" advances by 9: two copies of the shadow, at +2 and +1.
    drawText(20, 30, "e", TEXT_SHADOW, 0, -1);
    const int right = 20 + 2 + 8;  // first column right of the glyph
    EXPECT_EQ(pixelAt(0, right - 1, 35), glyphColour('e')) << "the glyph is drawn last";
    EXPECT_EQ(pixelAt(0, right, 35), halfTint(halfTint(background))) << "under both copies";
    EXPECT_EQ(pixelAt(0, right + 1, 35), halfTint(background)) << "under the far copy only";
    EXPECT_EQ(pixelAt(0, right + 2, 35), background);
    EXPECT_EQ(pixelAt(0, 23, 43), halfTint(background)) << "below the glyph: the near copy only";
    EXPECT_EQ(pixelAt(0, 24, 43), halfTint(halfTint(background)));
    EXPECT_EQ(pixelAt(0, 23, 44), background);
}

TEST_F(Fonts, GlyphsDrawnThroughMasksCastOneShadowThroughTheMask) {
    Font* f = fontRecord(0);
    f->defaultMode = DRAW_MASK;
    const SpriteId e = SpriteId(f->firstSlot) + ('e' - '!');
    ASSERT_TRUE(createMask(e, spriteWidth(e), spriteHeight(e)));
    for (int i = 0; i < spriteRecord(e)->maskSize; ++i) spriteRecord(e)->mask[i] = 255;
    drawText(20, 30, "e", TEXT_SHADOW, 0, -1);
    // d = 2: one copy at +1, the mask at half strength over black: the
    // background (20, 40, 20) keeps a little under half, (9, 19, 9).
    EXPECT_EQ(pixelAt(0, 29, 35), glyphColour('e'));
    EXPECT_EQ(test::fields565(pixelAt(0, 30, 35)), (test::Fields565{9, 19, 9}));
    EXPECT_EQ(pixelAt(0, 31, 35), background);
}

TEST_F(Fonts, TextFlagsChooseTheGlyphMode) {
    drawText(30, 60, "e", TEXT_CENTRE | TEXT_BLEND, 0, -1);
    const int x = findColour(63, uint16_t(halfTint(glyphColour('e')) + halfTint(background)));
    EXPECT_EQ(x, 30 - 4 + 2) << "centred and blended at 50";
    drawText(30, 80, "e", TEXT_BLEND | TEXT_TINT, 0xF800, 50);
    EXPECT_EQ(pixelAt(0, 32, 83), uint16_t(halfTint(background) + halfTint(0xF800))) << "tint wins";
    drawText(30, 100, "e", TEXT_SOLID | TEXT_TINTED, 0xF800, 50);
    EXPECT_EQ(pixelAt(0, 32, 103), 0xF800) << "solid comes after tinted copy";
}

TEST_F(Fonts, SpacesAndUnknownCharactersDrawNothing) {
    drawText(10, 10, " \t\x7f", 0, 0xFFFF, -1);
    drawText(10, 10, "", 0, 0xFFFF, -1);
    drawText(10, 10, nullptr, 0, 0xFFFF, -1);
    for (int y = 0; y < 40; ++y) EXPECT_EQ(findColour(y, background), 0) << y;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(pixelAt(0, x, y), background) << x << "," << y;
}

TEST_F(Fonts, WrappingBreaksBetweenWordsThatNoLongerFit) {
    // "ab cd" is 5 + 6 + 2 + 7 + 8 = 28 wide.
    ASSERT_EQ(textWidth("ab cd", 0), 28);
    EXPECT_EQ(drawWrappedText(0, 100, 28, "ab cd ef", 0, 0, -1), 32);
    EXPECT_EQ(findColour(103, glyphColour('d')), 20 + 2) << "first line: ab cd";
    EXPECT_EQ(findColour(119, glyphColour('e')), 2) << "second line: ef";
    EXPECT_EQ(drawWrappedText(0, 140, 27, "ab cd ef", TEXT_MEASURE, 0, -1), 48) << "one pixel less: three lines";
    EXPECT_EQ(findColour(143, glyphColour('a')), -1) << "measuring draws nothing";
    EXPECT_EQ(drawWrappedText(0, 140, 10, "abcdef gh", TEXT_MEASURE, 0, -1), 32) << "a long word stands alone";
    EXPECT_EQ(drawWrappedText(0, 140, 28, "", 0, 0, -1), 0);
}

TEST_F(Fonts, WrappedLinesCentreInTheBox) {
    // "ab cd ef gh" is 5 + 6 + 2 + 7 + 8 + 2 + 9 + 2 + 2 + 3 + 4 = 50 wide: one line from 65.
    drawWrappedText(40, 200, 100, "ab cd ef gh", TEXT_CENTRE, 0, -1);
    EXPECT_EQ(findColour(203, glyphColour('a')), 65 + 2);
}

TEST_F(Fonts, LinesLongerThanTheBufferAreCutSafely) {
    const std::string word(3000, 'a');
    EXPECT_EQ(drawWrappedText(0, 0, 65535, word.c_str(), TEXT_MEASURE, 0, -1), 3 * 16);
    const std::string words = word + " " + word;
    EXPECT_EQ(drawWrappedText(0, 0, 100, words.c_str(), TEXT_MEASURE, 0, -1), 6 * 16);
}

TEST_F(Fonts, AnUndefinedFontDrawsAndMeasuresNothing) {
    selectFont(1);
    selectFont(7);  // out of range: ignored
    EXPECT_EQ(textWidth("Ae", 0), 0);
    EXPECT_EQ(lineHeight(), 0);
    drawText(10, 10, "Ae", 0, 0, -1);
    EXPECT_EQ(findColour(13, glyphColour('A')), -1);
    EXPECT_EQ(drawWrappedText(0, 0, 100, "ab cd", 0, 0, -1), 0);
    selectFont(0);
    EXPECT_EQ(textWidth("A", 0), 5);
}

TEST_F(Fonts, AGlyphWhoseCutFailsAdvancesByOne) {
    makePage(2);  // the cells of rows 2 to 5 lie outside the page
    defineFont(PAGE, 0, 0, 14, 16, 18, 33, 126, 0);
    const Font* f = fontRecord(0);
    EXPECT_EQ(f->advance['#' - '!'], 7);
    EXPECT_EQ(f->advance['~' - '!'], 1);
    EXPECT_FALSE(isSpriteValid(SpriteId(f->firstSlot) + 93));
    EXPECT_EQ(textWidth("~~", 0), 2);
}

// Text bytes are Latin-1 and read unsigned: a letter above 127 finds its own
// glyph, an empty cell (a control code) adds nothing, and the no-break space
// is a space that wrapping keeps.
TEST_F(Fonts, LatinOneBytesFindTheirGlyphsAndEmptyCellsAddNothing) {
    makePage(13, 255);
    defineFont(PAGE, 0, 0, 14, 16, 18, 33, 255, 0);
    const Font* f = fontRecord(0);
    ASSERT_EQ(f->glyphCount, 223);
    for (int c : {0x7F, 0x85, 0x9F, 0xA0}) {
        EXPECT_EQ(f->advance[c - 33], 0) << c;
        EXPECT_FALSE(isSpriteValid(SpriteId(f->firstSlot) + uint32_t(c - 33))) << c;
    }
    EXPECT_EQ(f->advance[0xA1 - 33], barWidth(0xA1) + 1);

    EXPECT_EQ(textWidth("\xe9", 0), barWidth(0xE9) + 1);
    EXPECT_EQ(textWidth("\xff", 0), barWidth(0xFF) + 1);
    EXPECT_EQ(textWidth("g\x85\x9fk", 0), textWidth("gk", 0));
    EXPECT_EQ(textWidth("g\xa0k", 0), textWidth("g k", 0));

    drawText(10, 20, "\xe9\x90\xff\xa0\xa1", 0, 0, -1);
    EXPECT_EQ(findColour(23, glyphColour(0xE9)), 12);
    EXPECT_EQ(findColour(23, glyphColour(0xFF)), 10 + barWidth(0xE9) + 1 + 2) << "the control byte adds nothing";
    EXPECT_EQ(findColour(23, glyphColour(0xA1)), 10 + barWidth(0xE9) + barWidth(0xFF) + 2 + 5 / 2 + 2);

    // "ab" is 11 wide: a space breaks "ab gh" there, a no-break space does not.
    EXPECT_EQ(drawWrappedText(0, 140, 11, "ab gh", TEXT_MEASURE, 0, -1), 32);
    EXPECT_EQ(drawWrappedText(0, 140, 11, "ab\xa0gh", TEXT_MEASURE, 0, -1), 16);
}

}  // namespace
}  // namespace br
