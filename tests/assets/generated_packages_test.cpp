// The generated sprite packages through the game's own loader and cuts: every
// cut that start-up makes, for both ball looks, succeeds and gives its piece
// the size it should have; pieces drawn through a mask or drawn opaque show no
// colour-key pixel; the font has 94 glyphs on one baseline with sensible
// advances.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/page_cuts.h"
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
    EXPECT_EQ(spriteHeight(2), 96);
    defineGameFont(2);
    freeSprite(2);

    ASSERT_TRUE(loadPackage(50, "data/desktop-pda.vtp", LOAD_FLAGS));
    EXPECT_EQ(spriteWidth(50), 240);
    EXPECT_EQ(spriteHeight(50), 320);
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

TEST_F(GeneratedPackages, TheFontHasAllGlyphsOnOneBaseline) {
    ASSERT_TRUE(loadPackage(2, "data/font-pda.vtp", LOAD_FLAGS));
    defineGameFont(2);
    const Font* f = fontRecord(0);
    ASSERT_TRUE(f->defined);
    EXPECT_EQ(f->glyphCount, 94);
    EXPECT_EQ(lineHeight(), 16);
    auto glyph = [&](char c) { return spriteRecord(SpriteId(f->firstSlot + (c - 33))); };
    auto advance = [&](char c) { return f->advance[c - 33]; };
    for (int c = 33; c <= 126; ++c) {
        SCOPED_TRACE(std::string(1, char(c)));
        EXPECT_GE(advance(char(c)), 3);
        EXPECT_LE(advance(char(c)), 10);
        // Light ink that reads on the dark backdrop, with a dark edge that
        // keeps it readable on lighter ground.
        int brightest = 0, darkest = 255 * 3;
        const Sprite* g = glyph(char(c));
        for (int i = 0; i < g->width * g->height; ++i) {
            uint16_t p = pixels(SpriteId(f->firstSlot + (c - 33)))[i];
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
    auto bottom = [&](char c) { return glyph(c)->height - glyph(c)->originY; };
    auto top = [&](char c) { return -glyph(c)->originY; };
    for (char c : {'A', 'x', '0', 'e', '.', 'M'}) EXPECT_EQ(bottom(c), bottom('H')) << c;
    for (char c : {'g', 'p', 'y', 'q'}) EXPECT_GT(bottom(c), bottom('H')) << c;
    for (char c : {'A', 'd', 'l', '7'}) EXPECT_EQ(top(c), top('H')) << c;
    EXPECT_GT(top('x'), top('H'));
    EXPECT_LT(bottom('H'), 16);
    freeSprite(2);
}

}  // namespace
}  // namespace br
