// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gfx/sprite_draw.h"

#include <gtest/gtest.h>

#include "gfx/blit_rows.h"
#include "graphics_fixture.h"

namespace br {
namespace {

using test::fields565;
using test::Fields565;
using test::fromFields565;

// A 4 x 2 sprite with one key pixel, drawn into a 6 x 4 target.
class SpriteDraw : public test::GraphicsFixture {
protected:
    static constexpr SpriteId TARGET = 1, SPRITE = 20;
    // These four colours must differ from each other and from the key, or picture() could not tell
    // them apart. Unpacked, a is 248, 252, 248 and the background 80, 80, 80, the values in the
    // sums below.
    const uint16_t a = fromFields565(31, 63, 31), b = fromFields565(2, 4, 2);
    const uint16_t background = fromFields565(10, 20, 10);
    const uint16_t colour = fromFields565(0, 0, 31);

    void SetUp() override {
        GraphicsFixture::SetUp();
        makeSprite(SPRITE, {"ab.a", "bbab"}, {{'a', a}, {'b', b}});
        makeFilled(TARGET, 6, 4, background);
        selectTarget(TARGET);
    }
    // Repaints the target first, so no case sees what an earlier one drew.
    void draw(int x, int y, uint8_t flags, int16_t alpha) {
        fillSprite(TARGET, background, 0);
        drawSprite(SPRITE, x, y, flags, colour, alpha);
    }
    // The target's rows as text: '-' background, 'a'/'b' the sprite's colours,
    // 'c' the draw colour, '*' anything else.
    std::vector<std::string> picture() {
        std::vector<std::string> rows;
        for (int y = 0; y < 4; ++y) {
            std::string row;
            for (int x = 0; x < 6; ++x) {
                const uint16_t p = pixelAt(TARGET, x, y);
                // The first match wins, and a key pixel drawn opaquely ends as '*' because the key
                // equals none of the four colours.
                row += p == background ? '-' : p == a ? 'a' : p == b ? 'b' : p == colour ? 'c' : '*';
            }
            rows.push_back(row);
        }
        return rows;
    }
    using Picture = std::vector<std::string>;
};

TEST_F(SpriteDraw, ModesAndTheirThresholds) {
    struct Case {
        const char* what;
        uint8_t flags;
        int16_t alpha;
        // Alpha 1 and 99 are the two ends and give unmixed pixels: for a blend or a tint, 1 is
        // full strength and 99 draws nothing, while a tinted copy runs from plain copy to
        // silhouette. Mixed pixels show only as '*' here; AlphaDefaultsAndWeights checks their
        // values.
        Picture expected;
    } cases[] = {
        {"plain copy keeps the key transparent", 0, -1, {"ab-a--", "bbab--", "------", "------"}},
        {"opaque copy draws the key pixel too", DRAW_OPAQUE, -1, {"ab*a--", "bbab--", "------", "------"}},
        {"solid silhouette", DRAW_SOLID, -1, {"cc-c--", "cccc--", "------", "------"}},
        {"blend at alpha 1 is a copy", DRAW_BLEND, 1, {"ab-a--", "bbab--", "------", "------"}},
        {"blend at alpha 99 draws nothing", DRAW_BLEND, 99, {"------", "------", "------", "------"}},
        {"tint at alpha 1 is solid", DRAW_TINT, 1, {"cc-c--", "cccc--", "------", "------"}},
        {"tint at alpha 99 draws nothing", DRAW_TINT, 99, {"------", "------", "------", "------"}},
        {"opaque tint covers the key pixel", DRAW_TINT | DRAW_OPAQUE, 50, {"****--", "****--", "------", "------"}},
        {"keyed tint spares it", DRAW_TINT, 50, {"**-*--", "****--", "------", "------"}},
        {"tinted copy at alpha 1 is a plain copy", DRAW_TINTED_COPY, 1, {"ab-a--", "bbab--", "------", "------"}},
        {"tinted copy at alpha 99 is a silhouette", DRAW_TINTED_COPY, 99, {"cc-c--", "cccc--", "------", "------"}},
        {"solid and tint together draw nothing", DRAW_SOLID | DRAW_TINT, 50, {"------", "------", "------", "------"}},
        {"blend and tinted copy together draw nothing",
         DRAW_BLEND | DRAW_TINTED_COPY,
         50,
         {"------", "------", "------", "------"}},
        {"mask flags without a mask: a silhouette",
         DRAW_MASK | DRAW_SOLID,
         -1,
         {"cc-c--", "cccc--", "------", "------"}},
        {"mask flag without a mask: a plain copy", DRAW_MASK, -1, {"ab-a--", "bbab--", "------", "------"}},
    };
    for (const Case& c : cases) {
        draw(0, 0, c.flags, c.alpha);
        EXPECT_EQ(picture(), c.expected) << c.what;
    }
}

TEST_F(SpriteDraw, AlphaDefaultsAndWeights) {
    draw(0, 0, DRAW_BLEND, -1);
    // Both pixels are halved whole and masked, so no bit slips into the next field: 0x7BEF +
    // 0x2945 = 0xA534, which is 20, 41, 20 in fields.
    EXPECT_EQ(pixelAt(TARGET, 0, 0), uint16_t(((a >> 1) & 0x7BEF) + ((background >> 1) & 0x7BEF)))
        << "-1 blends at 50, the fast way";
    // 30 x 2.55 is cut to 76, which leaves 179 for the sprite. Red is 248 x 179 + 80 x 76 = 50472,
    // shifted by 8 for the weight and by 3 more for the 5-bit field, so 24.
    draw(0, 0, DRAW_BLEND, 30);
    // Alpha is the share of the destination that stays: k = 76.
    EXPECT_EQ(fields565(pixelAt(TARGET, 0, 0)),
              (Fields565{(248 * 179 + 80 * 76) >> 11, (252 * 179 + 80 * 76) >> 10, (248 * 179 + 80 * 76) >> 11}));
    // Here 178 weighs the sprite and 77 the draw colour, and the background drops out. The weights
    // add up to 255 while the shift divides by 256, so full blue comes out as 30, not 31.
    draw(0, 0, DRAW_TINTED_COPY, 30);
    // Tinted copy: alpha is the colour's strength, so k = 70 x 2.55.
    EXPECT_EQ(fields565(pixelAt(TARGET, 0, 0)),
              (Fields565{(248 * 178) >> 11, (252 * 178) >> 10, (248 * 178 + 248 * 77) >> 11}));
    EXPECT_EQ(pixelAt(TARGET, 2, 0), background) << "key pixels are neither copied nor tinted";
}

TEST_F(SpriteDraw, ClippingAtEveryEdge) {
    struct Case {
        // A dot in an expected row stands for the key pixel, which has to show the background.
        // Columns 6 and -4 and row 4 are the first positions with nothing left to draw.
        int x, y;
        Picture expected;
    } cases[] = {
        {-2, 0, {".a----", "ab----", "------", "------"}},
        {4, 3, {"------", "------", "------", "----ab"}},
        {-1, -1, {"bab---", "------", "------", "------"}},
        {6, 0, {"------", "------", "------", "------"}},
        {-4, 0, {"------", "------", "------", "------"}},
        {0, 4, {"------", "------", "------", "------"}},
        {-1000000, 2000000000, {"------", "------", "------", "------"}},
    };
    for (const Case& c : cases) {
        draw(c.x, c.y, 0, -1);
        Picture expected = c.expected;
        for (auto& row : expected)
            for (char& ch : row)
                if (ch == '.') ch = '-';
        EXPECT_EQ(picture(), expected) << c.x << "," << c.y;
    }
}

TEST_F(SpriteDraw, WholeRowsOfTheTargetsWidth) {
    makeSprite(SPRITE, {"abbbba", "baaaab"}, {{'a', a}, {'b', b}});
    // With the flag off and sprite and target both 6 pixels wide, only the vertical clip is at
    // work: at y = -1 the second row lands on top, at y = 3 only the first one fits.
    spriteRecord(SPRITE)->hasKeyPixels = false;
    struct Case {
        int y;
        Picture expected;
    } cases[] = {
        {1, {"------", "abbbba", "baaaab", "------"}},
        {-1, {"baaaab", "------", "------", "------"}},
        {3, {"------", "------", "------", "abbbba"}},
    };
    for (const Case& c : cases) {
        draw(0, c.y, 0, -1);
        EXPECT_EQ(picture(), c.expected) << c.y;
    }
}

TEST_F(SpriteDraw, TheOriginMovesTheSprite) {
    spriteRecord(SPRITE)->originX = -1;
    spriteRecord(SPRITE)->originY = 2;
    // The origin is subtracted: 0 - (-1) puts the sprite at column 1, and 2 - 2 puts it at row 0.
    draw(0, 2, 0, -1);
    EXPECT_EQ(picture(), (Picture{"-ab-a-", "-bbab-", "------", "------"}));
}

TEST_F(SpriteDraw, APartLandsAtItsCornerClippedToSpriteAndTarget) {
    struct Case {
        // Where a part starts outside the sprite, the missing columns and rows still take up room:
        // from -3, -1 the first real pixel lands at column 3, row 1. A part too large is cut to
        // what the sprite has, so 9 x 9 from 2, 1 draws two pixels.
        int sx, sy, w, h, dx, dy;
        Picture expected;
    } cases[] = {
        {1, 0, 2, 2, 3, 1, {"------", "---b*-", "---ba-", "------"}},
        {2, 1, 9, 9, 0, 0, {"ab----", "------", "------", "------"}},
        {-3, -1, 5, 2, 0, 0, {"------", "---ab-", "------", "------"}},  // left of and above the sprite
        {0, 0, 4, 2, 4, 0, {"----ab", "----bb", "------", "------"}},
        {0, 0, 4, 2, -3, -1, {"b-----", "------", "------", "------"}},
        {3, 0, 0, 2, 0, 0, {"------", "------", "------", "------"}},
    };
    for (const Case& c : cases) {
        fillSprite(TARGET, background, 0);
        spriteRecord(SPRITE)->originX = 7;  // never applied
        drawSpritePart(SPRITE, c.sx, c.sy, c.w, c.h, c.dx, c.dy, DRAW_OPAQUE, colour, -1);
        EXPECT_EQ(picture(), c.expected) << c.sx << "," << c.sy << " " << c.w << "x" << c.h << " at " << c.dx << ","
                                         << c.dy;
    }
}

TEST_F(SpriteDraw, ASpriteWithoutKeyPixelsIsCopiedWhole) {
    makeFilled(SPRITE, 2, 2, colourKey());
    setPixel(SPRITE, 0, 0, a);
    spriteRecord(SPRITE)->hasKeyPixels = false;  // as an unscanned picture may claim
    // The flag alone decides: once it is false, key-coloured pixels are copied even without
    // DRAW_OPAQUE.
    draw(0, 0, 0, -1);
    EXPECT_EQ(picture(), (Picture{"a*----", "**----", "------", "------"}));
}

TEST_F(SpriteDraw, InvalidSpritesAndTargetsDrawNothing) {
    draw(0, 0, 0, -1);
    const Picture before = picture();
    drawSprite(999, 0, 0, DRAW_SOLID, colour, -1);
    drawSpritePart(999, 0, 0, 2, 2, 0, 0, DRAW_SOLID, colour, -1);
    EXPECT_EQ(picture(), before);
    freeSprite(TARGET);
    // Freeing a sprite does not deselect it as the target, so drawing has to cope with a selected
    // but empty slot.
    drawSprite(SPRITE, 0, 0, 0, 0, -1);  // the target is gone
    EXPECT_EQ(currentTarget(), TARGET);
}

}  // namespace
}  // namespace br
