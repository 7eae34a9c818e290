// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The generated sprite packages through the game's own loader and cuts: every
// cut that start-up makes, for both ball looks, succeeds and gives its piece
// the size it should have; pieces drawn through a mask or drawn opaque show no
// colour-key pixel; each rule set's cell size has its board page, whose balls
// sit centred on their cells and clear of their neighbours, and the board's
// area of the desktop page shows nothing but the frame's inside; the font has
// a glyph for every printable Latin-1 character, all on one baseline with
// sensible advances, the accented letters drawn as their base letters with
// the accent above.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/board_art.h"
#include "content/page_cuts.h"
#include "content/page_layout.h"
#include "content/sprite_slots.h"
#include "game/rule_sets.h"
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
        for (const int32_t cell : ruleSetCells()) {
            const std::string name = boardPageName(cell);
            ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(BEADRANKS_TEST_DATA_DIR) / name))
                << "no board page for the cells of " << cell << " pixels";
            std::filesystem::copy_file(std::filesystem::path(BEADRANKS_TEST_DATA_DIR) / name, root / "data" / name);
        }
    }

    // The cell sizes of the rule sets' boards, each once.
    static std::vector<int32_t> ruleSetCells() {
        std::vector<int32_t> cells;
        for (const RuleSet& rules : RULE_SETS) {
            const int32_t cell = boardLayoutOf(rules).cell;
            if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
        }
        return cells;
    }
    static std::string boardPageName(int32_t cell) { return "board-" + std::to_string(cell) + ".vtp"; }
    // Loads the board page of a cell size into its slot, as start-up does.
    static SpriteId loadBoardPage(int32_t cell) {
        const SpriteId slot = boardPageSlot(cell);
        EXPECT_NE(slot, 0u);
        EXPECT_TRUE(loadPackage(slot, ("data/" + boardPageName(cell)).c_str(), LOAD_FLAGS));
        return slot;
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
    EXPECT_GE(spriteHeight(2), 126);
    cutAll(2, graphicsPageCuts(true));
    EXPECT_GT(spriteWidth(4), 28) << "a hand, not a speck";
    EXPECT_GT(spriteHeight(4), 28);
    EXPECT_FALSE(spriteRecord(51)->hasKeyPixels) << "the backdrop is drawn opaque";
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
    EXPECT_EQ(spriteHeight(50), DESKTOP_PAGE_HEIGHT)
        << "the screen, a band of captions per language, the band of pictures";
    // The page is drawn whole and opaque as the background (a loaded page's
    // key flag is not scanned, so look at its pixels).
    scanColourKey(50);
    EXPECT_FALSE(spriteRecord(50)->hasKeyPixels);
    cutAll(50, trayCuts());
    EXPECT_FALSE(spriteRecord(47)->hasKeyPixels);
    EXPECT_FALSE(spriteRecord(45)->hasKeyPixels);

    // Every board page, both looks, into Classic's slots and into the board's.
    for (const int32_t cell : ruleSetCells()) {
        SCOPED_TRACE("cells of " + std::to_string(cell));
        const SpriteId page = loadBoardPage(cell);
        const BoardPage layout = boardPage(cell);
        EXPECT_EQ(spriteWidth(page), layout.width);
        EXPECT_EQ(spriteHeight(page), layout.height);
        for (const BoardSlots& slots : {CLASSIC_BOARD_SLOTS, BOARD_ART_SLOTS})
            for (int style : {1, 0}) {
                SCOPED_TRACE(style ? "shapes" : "plain");
                cutAll(page, boardArtCuts(cell, style, slots));
                for (SpriteId id = slots.ball; id < slots.ball + 10; ++id) {
                    EXPECT_EQ(spriteWidth(id), ballSide(cell));
                    expectNoKeyUnderMask(id);
                }
                for (SpriteId id = slots.edge; id < slots.edge + 40; ++id) expectNoKeyUnderMask(id);
                for (SpriteId id = slots.link; id < slots.link + 4; ++id) EXPECT_EQ(spriteWidth(id), linkSide(cell));
                for (SpriteId id = slots.tile; id < slots.tile + 20; ++id) {
                    EXPECT_EQ(spriteWidth(id), cell);
                    EXPECT_FALSE(spriteRecord(id)->hasKeyPixels) << "a tile is drawn opaque: " << id;
                }
            }
    }
}

// Where a mask is at least a value: its bounding box, in its sprite's pixels.
struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // right and bottom inclusive
    double weight = 0, sumX = 0, sumY = 0;                       // the mask's values there, and their moments
    double centreX() const { return (left + right + 1) / 2.0; }
    double centreY() const { return (top + bottom + 1) / 2.0; }
    // The middle of the mask's weight (pixel centres at + 0.5).
    double middleX() const { return sumX / weight; }
    double middleY() const { return sumY / weight; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
Extent maskExtent(SpriteId id, int atLeast) {
    const Sprite* s = spriteRecord(id);
    Extent e;
    for (int y = 0; y < s->height; ++y)
        for (int x = 0; x < s->width; ++x)
            if (const int m = s->mask[y * s->width + x]; m >= atLeast) {
                e.weight += m, e.sumX += m * (x + 0.5), e.sumY += m * (y + 0.5);
                e.left = std::min(e.left, x), e.right = std::max(e.right, x);
                e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
            }
    return e;
}

// A ball's picture is drawn one pixel up and left of its cell's corner, so
// its cell covers picture pixels 1 ... cell and the ball belongs at 1 + cell / 2
// on both axes. Its disc, where the mask is stronger than the shadow ever is,
// must sit there within a quarter of a pixel (the middle of its mask's
// weight; the shadow below right adds a little) and fill most of its cell without
// reaching the neighbour's; the strip masks' ring (whose pixel (i, j) is the
// ball's (i + 1, j + 1)) rings the same disc.
TEST_F(GeneratedPackages, EachCellSizesBallsSitCentredOnTheirCellsClearOfTheirNeighbours) {
    constexpr SpriteId SCRATCH = 1000;
    constexpr int DISC = 160;  // the shadow's mask reaches 55 % of 255 at most
    for (const int32_t cell : ruleSetCells()) {
        SCOPED_TRACE("cells of " + std::to_string(cell));
        const SpriteId page = loadBoardPage(cell);
        cutAll(page, boardArtCuts(cell, 0, BOARD_ART_SLOTS));
        const double centre = 1 + cell / 2.0;
        const Extent disc = maskExtent(SPRITE_BOARD_BALL, DISC);
        EXPECT_NEAR(disc.middleX(), centre, 0.25);
        EXPECT_NEAR(disc.middleY(), centre, 0.25);
        EXPECT_EQ(disc.width(), disc.height());
        EXPECT_LT(disc.width(), cell) << "neighbouring balls would touch";
        EXPECT_GT(disc.width(), cell * 3 / 4) << "a ball fills most of its cell";
        // The shadow falls below right, inside the picture's margin.
        const Extent whole = maskExtent(SPRITE_BOARD_BALL, 1);
        EXPECT_GE(whole.left, 0);
        EXPECT_GT(whole.right, disc.right);
        EXPECT_GT(whole.bottom, disc.bottom);
        EXPECT_LE(whole.right, cell + BALL_MARGIN - 1);

        const BoardPage layout = boardPage(cell);
        const PageRect& r = layout.stripMasks;
        ASSERT_TRUE(defineSprite(SCRATCH, page, uint16_t(r.x), uint16_t(r.y), uint16_t(r.w), uint16_t(r.h), 0));
        ASSERT_TRUE(defineSprite(SCRATCH, page, uint16_t(r.x), uint16_t(r.y), uint16_t(r.w), uint16_t(r.h),
                                 CUT_BRIGHTNESS_MASK));
        const Extent ring = maskExtent(SCRATCH, 1);
        EXPECT_NEAR(ring.centreX() + 1, centre, 0.5);
        EXPECT_NEAR(ring.centreY() + 1, centre, 0.5);
        EXPECT_NEAR(ring.width(), disc.width(), 2);
        // Each strip's mask lies on the ring: its place in the cell holds some of it.
        for (int side = 0; side < 4; ++side) {
            const PageRect place = stripMaskPlace(cell, side);
            int lit = 0;
            for (int y = place.y; y < place.y + place.h; ++y)
                for (int x = place.x; x < place.x + place.w; ++x) lit += spriteRecord(SCRATCH)->mask[y * r.w + x] > 60;
            EXPECT_GT(lit, place.h * 2) << "side " << side;
        }
        freeSprite(SCRATCH);
    }
}

// A tile's socket, where its ball rests, lies in the tile's middle at every
// size: the tile's light falls across it evenly from the upper left and the
// socket's walls are lit on one side as much as they are shaded on the other,
// so a pixel and its opposite through the middle add up to the same wherever
// the pair is turned, unless the socket is off the middle (the generator's
// tiles, before the bevel's edge pixels).
TEST(GeneratedTiles, EachCellSizesSocketLiesInTheTilesMiddle) {
    for (const RuleSet& rules : RULE_SETS) {
        const int32_t cell = boardLayoutOf(rules).cell;
        SCOPED_TRACE("cells of " + std::to_string(cell));
        for (int level = 1; level <= LEVEL_COUNT; ++level)
            for (const bool light : {false, true}) {
                const assetgen::Image tile = assetgen::renderTile(level, light, cell);
                ASSERT_EQ(tile.width, cell);
                const int last = cell - 1;
                auto pair = [&](int x, int y) { return tile.at(x, y).r + tile.at(last - x, last - y).r; };
                float worst = 0;
                for (int y = 1; y < last; ++y)
                    for (int x = 1; x < last; ++x) worst = std::max(worst, std::fabs(pair(x, y) - pair(last - x, y)));
                EXPECT_LT(worst, 0.01f) << "level " << level << (light ? ", light" : ", dark");
            }
    }
}

// The board's area of the desktop page lies behind the tiles, and a board
// smaller than the area leaves its edges in view: it holds no picture, only
// the frame's dark inside.
TEST_F(GeneratedPackages, TheDesktopPagesBoardAreaShowsOnlyTheFramesInside) {
    ASSERT_TRUE(loadPackage(50, "data/desktop-pda.vtp", LOAD_FLAGS));
    int darkest = 255, brightest = 0;
    for (int y = BOARD_AREA.y; y < BOARD_AREA.y + BOARD_AREA.h; ++y)
        for (int x = BOARD_AREA.x; x < BOARD_AREA.x + BOARD_AREA.w; ++x) {
            const Rgb c = unpackColour(pixels(50)[y * 240 + x]);
            const int high = std::max({c.r, c.g, c.b});
            brightest = std::max(brightest, high);
            darkest = std::min(darkest, high);
            ASSERT_LE(high, 48) << "a picture in the board's area at (" << x << ", " << y << ")";
        }
    EXPECT_GE(darkest, 24) << "dark blue, not black";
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
