// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gfx/mask_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gfx/sprite_draw.h"
#include "graphics_fixture.h"

namespace br {
namespace {

using test::fields565;
using test::Fields565;
using test::fromFields565;

// Checks drawing through 8-bit masks at two levels: random rows compare the fast row functions
// with the general ones, and small sprites drawn through the public calls are compared with worked
// pixel values. In both, alpha becomes an offset that is subtracted from each mask value, and the
// result weighs the new colour against the background. Pixel format and SIMD cap are shared state
// that must be set before rows are fetched, and the fixtures restore them afterwards.
TEST(MaskOffset, FromAlphaInSinglePrecision) {
    struct Case {
        int16_t alpha, offset;
    } cases[] = {{50, 127}, {0, 255}, {99, 1}, {75, 63}, {-20, 306}, {100, 0}, {120, 0}};
    // The offset falls as alpha rises: 255 at 0, 127 at 50 and 0 at 100. Beyond 100 it stays 0,
    // but a negative alpha goes past 255, so that even a full mask value ends below zero.
    for (const Case& c : cases) EXPECT_EQ(maskOffset(c.alpha), c.offset) << c.alpha;
}

// The general version serves as the reference, so this proves agreement only; whether the values
// themselves are right is left to the worked pixels of MaskedDraw.
void compareVersions(uint8_t format, MaskRows (*fast)()) {
    std::mt19937 random(format);
    for (int level = rows::SIMD_BASE; level <= rows::bestSimdLevel(); ++level) {
        rows::limitSimdLevel(rows::SimdLevel(level));
        setPixelFormat(format);
        // Offsets from every alpha a caller may pass, and some absurd ones.
        for (int16_t alpha : {-12800, -300, -20, -1, 0, 1, 2, 30, 50, 75, 97, 98, 99, 100, 120}) {
            // Steps of 7 cover the empty row, rows shorter than eight pixels and various leftovers
            // after full vectors.
            for (size_t n = 0; n <= 70; n += 7) {
                std::vector<uint16_t> src(n), dst(n);
                std::vector<uint8_t> mask(n);
                const uint16_t colour = uint16_t(random());
                for (size_t i = 0; i < n; ++i) {
                    src[i] = uint16_t(random());
                    // About one destination pixel in six already equals the colour or its source
                    // pixel, to reach the case in which a pixel is left alone.
                    dst[i] = random() % 6 == 0 ? (random() % 2 ? colour : src[i]) : uint16_t(random());
                    // One mask value in five is 250, 251 or 252, close around the limit from which
                    // a pixel is stored without blending.
                    mask[i] = uint8_t(random() % 5 == 0 ? 252 - random() % 3 : random());
                }
                // -12800 is only a marker for a raw offset of -30000 that bypasses maskOffset.
                // Subtracting it gives at most 255 + 30000 = 30255, which still fits in 16 signed
                // bits.
                const int16_t offset = alpha == -12800 ? int16_t(-30000) : maskOffset(alpha);
                // Unpacking depends on the current pixel format, so it has to follow
                // setPixelFormat.
                const Rgb rgb = unpackColour(colour);
                std::vector<uint16_t> a = dst, b = dst;
                fast().maskColourRow(a.data(), mask.data(), int32_t(n), colour, rgb, offset);
                generalMaskRows().maskColourRow(b.data(), mask.data(), int32_t(n), colour, rgb, offset);
                EXPECT_EQ(a, b) << "maskColourRow level " << level << " offset " << offset << " n " << n;
                // Both copies start again from the untouched row, so the second comparison does
                // not inherit results of the first.
                a = b = dst;
                fast().maskCopyRow(a.data(), src.data(), mask.data(), int32_t(n), offset);
                generalMaskRows().maskCopyRow(b.data(), src.data(), mask.data(), int32_t(n), offset);
                EXPECT_EQ(a, b) << "maskCopyRow level " << level << " offset " << offset << " n " << n;
            }
        }
    }
}

class MaskRowsTest : public testing::Test {
protected:
    void TearDown() override {
        resetPixelFormat();
        rows::limitSimdLevel(rows::SIMD_AVX512);
    }
};

TEST_F(MaskRowsTest, FiveSixFiveVersionsAgreeWithTheGeneralOnes) { compareVersions(5, maskRows565); }
TEST_F(MaskRowsTest, FiveFiveFiveVersionsAgreeWithTheGeneralOnes) { compareVersions(1, maskRows555); }

// A 7 x 1 sprite whose mask holds the values under test, drawn over a grey
// background.
class MaskedDraw : public test::GraphicsFixture {
protected:
    static constexpr SpriteId SPRITE = 20;
    // Widened to 8 bits, the background is 80 and the colour 240 in all three channels, the
    // numbers used in the expected values below.
    const uint16_t background = fromFields565(10, 20, 10);
    const uint16_t colour = fromFields565(30, 60, 30);

    void SetUp() override {
        GraphicsFixture::SetUp();
        makeFilled(1, 7, 1, 0);
    }
    void drawWithMask(std::initializer_list<uint8_t> values, uint8_t flags, int16_t alpha, bool part = false) {
        makeSprite(SPRITE, {"abcdefg"},
                   {{'a', 0x0001},
                    {'b', colourKey()},
                    {'c', 0x0003},
                    {'d', 0x0004},
                    {'e', 0x0005},
                    {'f', 0x0006},
                    {'g', 0x0007}});
        // The mask belongs to the sprite's record, so it is made after the sprite.
        ASSERT_TRUE(createMask(SPRITE, 7, 1));
        int i = 0;
        // Callers pass seven values, one for each mask byte; a longer list would write past the
        // mask.
        for (uint8_t v : values) spriteRecord(SPRITE)->mask[i++] = v;
        fillSprite(1, background, 0);
        selectTarget(1);
        if (part)
            drawSpritePart(SPRITE, 0, 0, 7, 1, 0, 0, flags, colour, alpha);
        else
            drawSprite(SPRITE, 0, 0, flags, colour, alpha);
        selectTarget(0);
    }
    Fields565 at(int x) { return fields565(pixelAt(1, x, 0)); }
};

TEST_F(MaskedDraw, ThresholdsAtFullStrength) {
    drawWithMask({255, 252, 251, 128, 20, 3, 0}, DRAW_MASK | DRAW_SOLID, -1);
    EXPECT_EQ(pixelAt(1, 0, 0), colour);
    // 80 * 4 + 240 * 251 is 60560. Shifting by 8 removes the weights and by 3 more narrows to five
    // bits, giving 29; green drops one bit less and gives 59.
    EXPECT_EQ(pixelAt(1, 1, 0), colour) << "252 is stored without blending";
    // 251: weights 4 for the background and 251 for the colour.
    EXPECT_EQ(at(2), (Fields565{(80 * 4 + 240 * 251) >> 11, (80 * 4 + 240 * 251) >> 10, (80 * 4 + 240 * 251) >> 11}));
    EXPECT_EQ(at(3),
              (Fields565{(80 * 127 + 240 * 128) >> 11, (80 * 127 + 240 * 128) >> 10, (80 * 127 + 240 * 128) >> 11}))
        << "an even blend";
    EXPECT_NE(pixelAt(1, 4, 0), background);
    EXPECT_EQ(pixelAt(1, 5, 0), background) << "3 is invisible";
    EXPECT_EQ(pixelAt(1, 6, 0), background);
}

TEST_F(MaskedDraw, HalfAlphaFadesTheWholeMask) {
    drawWithMask({255, 150, 130, 0, 0, 0, 0}, DRAW_MASK | DRAW_SOLID, 50);
    // h = 255 - 127 = 128: a half blend.
    EXPECT_EQ(at(0),
              (Fields565{(80 * 127 + 240 * 128) >> 11, (80 * 127 + 240 * 128) >> 10, (80 * 127 + 240 * 128) >> 11}));
    EXPECT_NE(pixelAt(1, 1, 0), background);
    // The thresholds apply after the offset of 127 is taken off: 150 leaves 23, which shows, while
    // 130 leaves 3, which does not.
    EXPECT_EQ(pixelAt(1, 2, 0), background);
    drawWithMask({255, 255, 255, 255, 255, 255, 255}, DRAW_MASK | DRAW_SOLID, 100);
    const uint16_t full = pixelAt(1, 0, 0);
    drawWithMask({255, 255, 255, 255, 255, 255, 255}, DRAW_MASK | DRAW_SOLID, 120);
    // An alpha above 100 draws the same as 100.
    EXPECT_EQ(pixelAt(1, 0, 0), full);
    EXPECT_EQ(full, colour);
}

TEST_F(MaskedDraw, AFullMaskCopiesEveryPixelKeyIncluded) {
    // Without DRAW_SOLID the sprite's own pixels are copied and the colour argument plays no part.
    drawWithMask({255, 255, 255, 255, 255, 255, 255}, DRAW_MASK, -1);
    EXPECT_EQ(pixelAt(1, 0, 0), 0x0001);
    EXPECT_EQ(pixelAt(1, 1, 0), colourKey()) << "the mask alone decides";
    EXPECT_EQ(pixelAt(1, 6, 0), 0x0007);
}

TEST_F(MaskedDraw, APixelAlreadyOfTheColourIsLeftAlone) {
    makeSprite(SPRITE, {"a"}, {{'a', 1}});
    ASSERT_TRUE(createMask(SPRITE, 1, 1));
    // 100 lies between the thresholds, so it would normally blend: 240 * 155 + 240 * 100 is 61200,
    // and shifted by 11 that is 29 instead of 30.
    spriteRecord(SPRITE)->mask[0] = 100;
    makeFilled(1, 1, 1, colour);
    selectTarget(1);
    drawSprite(SPRITE, 0, 0, DRAW_MASK | DRAW_SOLID, colour, -1);
    EXPECT_EQ(pixelAt(1, 0, 0), colour) << "a blend of equal channels would round it down";
}

TEST_F(MaskedDraw, DrawSpritePartDefaultsToHalfStrength) {
    // The same mask as in the half-alpha test, with -1 for alpha: drawSprite takes that as full
    // strength, drawSpritePart as 50, so 130 disappears again.
    drawWithMask({255, 150, 130, 0, 0, 0, 0}, DRAW_MASK | DRAW_SOLID, -1, true);
    EXPECT_NE(pixelAt(1, 0, 0), colour);
    EXPECT_NE(pixelAt(1, 1, 0), background);
    EXPECT_EQ(pixelAt(1, 2, 0), background);
}

}  // namespace
}  // namespace br
