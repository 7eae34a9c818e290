// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The generated sprite packages through the game's own loader and cuts: every
// cut that start-up makes, for both ball looks, succeeds and gives its piece
// the size it should have; pieces drawn through a mask or drawn opaque show no
// colour-key pixel; the font has a glyph for every printable Latin-1
// character, all on one baseline with sensible advances, the accented letters
// drawn as their base letters with the accent above.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/page_cuts.h"
#include "content/page_layout.h"
#include "gfx/font.h"
#include "gfx/graphics_fixture.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_cuts.h"
#include "gfx/sprite_package.h"

namespace br {
namespace {

constexpr uint8_t LOAD_FLAGS = 16;  // as start-up passes it: the screen's depth

class GeneratedPackages : public test::GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        for (const char* name : {"graphics-pda.vtp", "logo-pda.vtp", "font-pda.vtp", "desktop-pda.vtp"})
            std::filesystem::copy_file(std::filesystem::path(BEADRANKS_TEST_DATA_DIR) / name, root / "data" / name);
    }

    void cutAll(SpriteId page, const std::vector<PageCut>& cuts) {
        for (const PageCut& c : cuts) {
            SCOPED_TRACE("sprite " + std::to_string(c.id) + " from (" + std::to_string(c.x) + ", " +
                         std::to_string(c.y) + ")");
            ASSERT_TRUE(defineSprite(c.id, page, c.x, c.y, c.w, c.h, c.flags));
            const Sprite* s = spriteRecord(c.id);
            if (c.trimmed) {
                // Cut to its content, which lies inside the cell and is drawn
                // where it lay in it.
                EXPECT_LE(s->width - s->originX, c.w);
                EXPECT_LE(s->height - s->originY, c.h);
                EXPECT_LE(s->originX, 0);
                EXPECT_LE(s->originY, 0);
            } else {
                EXPECT_EQ(s->width, c.w);
                EXPECT_EQ(s->height, c.h);
                EXPECT_EQ(s->originX, 0);
                EXPECT_EQ(s->originY, 0);
            }
            if (c.flags == CUT_BRIGHTNESS_MASK) {
                EXPECT_NE(s->mask, nullptr);
            }
        }
    }

    // Where a piece's mask shows, its colour must not be the key: the masked
    // draw lays every pixel the mask lets through.
    static void expectNoKeyUnderMask(SpriteId id) {
        const Sprite* s = spriteRecord(id);
        ASSERT_NE(s->mask, nullptr) << "sprite " << id;
        for (int i = 0; i < s->width * s->height; ++i)
            if (s->mask[i] > 3) {
                ASSERT_NE(pixels(id)[i], colourKey()) << "sprite " << id << " pixel " << i;
            }
    }
};

TEST_F(GeneratedPackages, EveryStartupCutSucceedsWithItsSize) {
    ASSERT_TRUE(loadPackage(2, "data/graphics-pda.vtp", LOAD_FLAGS));
    EXPECT_GE(spriteWidth(2), 272);
    EXPECT_GE(spriteHeight(2), 174);
    cutAll(2, graphicsPageCuts(true));
    EXPECT_GT(spriteWidth(4), 28) << "a hand, not a speck";
    EXPECT_GT(spriteHeight(4), 28);
    for (SpriteId id : {51u, 194u, 213u}) EXPECT_FALSE(spriteRecord(id)->hasKeyPixels) << "drawn opaque: " << id;
    for (SpriteId id = 8; id <= 13; ++id) expectNoKeyUnderMask(id);

    ASSERT_TRUE(loadPackage(2, "data/logo-pda.vtp", LOAD_FLAGS));
    const uint16_t w = spriteWidth(2), h = spriteHeight(2);
    EXPECT_LE(w, 240);
    EXPECT_LE(h / 2, 60) << "the logo must leave room for the menus below it";
    cutAll(2, logoCuts(w, h));
    expectNoKeyUnderMask(22);

    ASSERT_TRUE(loadPackage(2, "data/font-pda.vtp", LOAD_FLAGS));
    EXPECT_EQ(spriteWidth(2), 252);
    EXPECT_EQ(spriteHeight(2), 13 * 16) << "18 cells a row from \"!\" to 255";
    defineGameFont(2);
    freeSprite(2);

    ASSERT_TRUE(loadPackage(50, "data/desktop-pda.vtp", LOAD_FLAGS));
    EXPECT_EQ(spriteWidth(50), 240);
    EXPECT_EQ(spriteHeight(50), DESKTOP_PAGE_HEIGHT) << "the screen, then a band of captions per language";
    // The page is drawn whole and opaque as the background (a loaded page's
    // key flag is not scanned, so look at its pixels).
    scanColourKey(50);
    EXPECT_FALSE(spriteRecord(50)->hasKeyPixels);
    // Plain first, as start-up does, then the tray, then both looks again.
    cutAll(50, ballCuts(0));
    cutAll(50, trayCuts());
    EXPECT_FALSE(spriteRecord(47)->hasKeyPixels);
    EXPECT_FALSE(spriteRecord(45)->hasKeyPixels);
    for (int style : {1, 0}) {
        SCOPED_TRACE(style ? "shapes" : "plain");
        cutAll(50, ballCuts(style));
        for (SpriteId id = 54; id < 64; ++id) expectNoKeyUnderMask(id);
        for (SpriteId id = 70; id < 110; ++id) expectNoKeyUnderMask(id);
    }
}

// The printable characters: "!" to "~" and the Latin-1 letters and signs.
bool printable(int c) { return (c >= 33 && c <= 126) || c >= 0xA1; }

class GeneratedFont : public GeneratedPackages {
protected:
    const Font* f = nullptr;

    void SetUp() override {
        GeneratedPackages::SetUp();
        ASSERT_TRUE(loadPackage(2, "data/font-pda.vtp", LOAD_FLAGS));
        defineGameFont(2);
        freeSprite(2);
        f = fontRecord(0);
        ASSERT_TRUE(f->defined);
    }
    SpriteId slot(int c) const { return SpriteId(f->firstSlot + (c - 33)); }
    const Sprite* glyph(int c) const { return spriteRecord(slot(c)); }
    uint16_t advance(int c) const { return f->advance[c - 33]; }
    // Cell rows: where a glyph's picture starts and the row below its end.
    int top(int c) const { return -glyph(c)->originY; }
    int bottom(int c) const { return glyph(c)->height - glyph(c)->originY; }
    // A pixel by its place in the glyph's cell; the key outside the cut.
    uint16_t cellPixel(int c, int x, int y) const {
        const Sprite* g = glyph(c);
        x += g->originX, y += g->originY;
        if (x < 0 || y < 0 || x >= g->width || y >= g->height) return colourKey();
        return pixels(slot(c))[y * g->width + x];
    }
};

TEST_F(GeneratedFont, EveryPrintableCharacterHasAGlyphOnOneBaseline) {
    EXPECT_EQ(f->glyphCount, 255 - 33 + 1);
    EXPECT_EQ(lineHeight(), 16);
    for (int c = 33; c <= 255; ++c) {
        SCOPED_TRACE(c);
        if (!printable(c)) {
            // The control codes and the no-break space: no picture, no width.
            EXPECT_FALSE(isSpriteValid(slot(c)));
            EXPECT_EQ(advance(c), 0);
            continue;
        }
        ASSERT_TRUE(isSpriteValid(slot(c)));
        EXPECT_GE(advance(c), 3);
        EXPECT_LE(advance(c), 10);
        // Light ink that reads on the dark backdrop, with a dark edge that
        // keeps it readable on lighter ground.
        int brightest = 0, darkest = 255 * 3;
        const Sprite* g = glyph(c);
        for (int i = 0; i < g->width * g->height; ++i) {
            uint16_t p = pixels(slot(c))[i];
            if (p == colourKey()) continue;
            Rgb rgb = unpackColour(p);
            brightest = std::max(brightest, rgb.r + rgb.g + rgb.b);
            darkest = std::min(darkest, rgb.r + rgb.g + rgb.b);
        }
        EXPECT_GT(brightest, 600);
        EXPECT_LT(darkest, 120);
    }
    // Proportional: narrow and wide letters differ; digits share one width,
    // so that numbers keep their place as they count.
    EXPECT_LT(advance('i'), advance('n'));
    EXPECT_LT(advance('n'), advance('m') + 1);
    EXPECT_LT(advance('I'), advance('M'));
    for (char d = '0'; d <= '9'; ++d) EXPECT_EQ(advance(d), advance('0'));
    EXPECT_GE(advance('A') / 2, 3) << "a space is half an A";
    // One baseline: capitals, small letters and digits end on the same row,
    // descenders below it; capitals and ascenders start on the same row.
    for (char c : {'A', 'x', '0', 'e', '.', 'M'}) EXPECT_EQ(bottom(c), bottom('H')) << c;
    for (char c : {'g', 'p', 'y', 'q'}) EXPECT_GT(bottom(c), bottom('H')) << c;
    for (char c : {'A', 'd', 'l', '7'}) EXPECT_EQ(top(c), top('H')) << c;
    EXPECT_GT(top('x'), top('H'));
    EXPECT_LT(bottom('H'), 16);
    // Æ ß æ ð stand on it too, and þ reaches as far down as p.
    for (int c : {0xC6, 0xDF, 0xE6, 0xF0}) EXPECT_EQ(bottom(c), bottom('H')) << c;
    EXPECT_EQ(bottom(0xFE), bottom('p'));
}

// Each accented letter is its base letter, pixel for pixel from the base's
// top down to the baseline, with the accent above it: capitals in the rows
// above the cap height, small letters above the x-height. The cedilla hangs
// below the baseline instead.
TEST_F(GeneratedFont, AccentedLettersAreTheirBaseLettersWithTheAccentAbove) {
    struct Family {
        const char* letters;  // Latin-1
        char base;
    };
    const Family families[] = {
        {"\xc0\xc1\xc2\xc3\xc4\xc5", 'A'},  // ÀÁÂÃÄÅ
        {"\xc8\xc9\xca\xcb", 'E'},          // ÈÉÊË
        {"\xcc\xcd\xce\xcf", 'I'},          // ÌÍÎÏ
        {"\xd1", 'N'},                      // Ñ
        {"\xd2\xd3\xd4\xd5\xd6", 'O'},      // ÒÓÔÕÖ
        {"\xd9\xda\xdb\xdc", 'U'},          // ÙÚÛÜ
        {"\xdd", 'Y'},                      // Ý
        {"\xe0\xe1\xe2\xe3\xe4\xe5", 'a'},  // àáâãäå
        {"\xe8\xe9\xea\xeb", 'e'},          // èéêë
        {"\xf1", 'n'},                      // ñ
        {"\xf2\xf3\xf4\xf5\xf6", 'o'},      // òóôõö
        {"\xf9\xfa\xfb\xfc", 'u'},          // ùúûü
        {"\xfd\xff", 'y'},                  // ýÿ
        {"\xc7", 'C'},                      // Ç
        {"\xe7", 'c'},                      // ç
    };
    const int edgeRow = bottom('H') - 1;  // the row of edge pixels under the baseline
    for (const Family& family : families)
        for (const char* l = family.letters; *l; ++l) {
            const int c = static_cast<unsigned char>(*l), b = family.base;
            SCOPED_TRACE(c);
            if (b == 'C' || b == 'c') {
                EXPECT_EQ(top(c), top(b));
                EXPECT_GT(bottom(c), bottom(b)) << "the cedilla hangs below";
            } else {
                EXPECT_EQ(bottom(c), bottom(b)) << "on the base letter's baseline";
                EXPECT_LT(top(c), top(b) - 1) << "the accent above, apart from the letter";
            }
            for (int y = top(b); y < edgeRow; ++y)
                for (int x = 0; x < FONT_CELL_WIDTH; ++x)
                    ASSERT_EQ(cellPixel(c, x, y), cellPixel(b, x, y)) << x << "," << y;
        }
    // The small i drops its dot for the accent, which stands as high as that
    // of è é ê ë.
    for (int c = 0xEC; c <= 0xEF; ++c) {
        EXPECT_EQ(bottom(c), bottom('i')) << c;
        EXPECT_EQ(top(c), top(c - 4)) << c;
    }
}

// Text measures by the glyphs of its unsigned bytes: a letter above 127 by its
// own advance, a control code by nothing, the no-break space as a space.
TEST_F(GeneratedFont, LatinOneTextMeasuresByItsGlyphs) {
    EXPECT_EQ(textWidth("\xe9", 0), advance(0xE9));
    EXPECT_EQ(textWidth("R\xe9glages", 0), textWidth("Reglages", 0)) << "é is as wide as e";
    EXPECT_EQ(textWidth("\xc9tat", 0), textWidth("Etat", 0));
    EXPECT_EQ(textWidth("Gr\xf6\xdf", 0), advance('G') + advance('r') + advance(0xF6) + advance(0xDF));
    EXPECT_EQ(textWidth("A\x80\x9f", 0), advance('A'));
    EXPECT_EQ(textWidth("Niveau\xa0:", 0), textWidth("Niveau :", 0));
}

}  // namespace
}  // namespace br
