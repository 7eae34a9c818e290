// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gfx/blit_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "gfx/pixel_format.h"
#include "gfx/row_vectors.h"
#include "graphics_fixture.h"

namespace br {
namespace {

using test::fields565;
using test::Fields565;
using test::fromFields565;

// Checks the rows that blend, tint and tint-copy 16-bit pixels, first against hand-worked values
// and then by running the fast versions beside the general ones on random rows. The pixel format,
// blend level and SIMD cap are shared state, set through free functions. The tests therefore
// choose the format first, then the level, and only then call the rows, which read weights derived
// from both. SetUp selects format 5, and TearDown puts the format and the cap back, because the
// comparison runs leave both changed.
class BlitRows : public testing::Test {
protected:
    void SetUp() override { setPixelFormat(5); }
    void TearDown() override {
        resetPixelFormat();
        rows::limitSimdLevel(rows::SIMD_AVX512);
    }
    static uint16_t blendOne(const BlendRows& r, uint16_t s, uint16_t d) {
        r.blendRow(&d, &s, 1);
        return d;
    }
    static uint16_t tintOne(const BlendRows& r, uint16_t d) {
        r.tintRow(&d, 1);
        return d;
    }
};

TEST_F(BlitRows, TheDestinationWeightIsTakenInSinglePrecision) {
    struct Case {
        int16_t alpha;
        int32_t k;
    } cases[] = {{0, 0}, {30, 76}, {50, 127}, {99, 252}, {100, 255}};
    // k follows alpha * 255 / 100 with the fraction dropped: 30 gives 76.5 and so 76, 50 gives
    // 127.5 and so 127.
    for (const Case& c : cases) {
        setBlendLevel(0, c.alpha);
        EXPECT_EQ(blendState().k, c.k) << c.alpha;
        EXPECT_EQ(blendState().kInv, 255 - c.k) << c.alpha;
    }
    setBlendLevel(fromFields565(31, 0, 0), 30);
    // The tint's share is multiplied out in advance: at alpha 30 the colour weighs 255 - 76 = 179,
    // and red 31 widened to 8 bits is 31 * 8 = 248.
    EXPECT_EQ(blendState().tintR, 179 * 248);
    EXPECT_EQ(blendState().tintG, 0);
}

TEST_F(BlitRows, BlendAndTintValuesInFiveSixFive) {
    setBlendLevel(0, 30);
    const BlendRows& rows = installedBlendRows();
    // White widens to 248 and 252. Weighted by 179 and divided by 256 these give 173 and 176, and
    // dropping 3 or 2 bits leaves 21 and 44.
    EXPECT_EQ(fields565(blendOne(rows, 0xFFFF, 0x0000)), (Fields565{21, 44, 21})) << "173, 176, 173";
    // Here white is the destination and takes the weight 76: 248 * 76 / 256 is 73, so 9, and 252 *
    // 76 / 256 is 74, so 18.
    EXPECT_EQ(fields565(tintOne(rows, 0xFFFF)), (Fields565{9, 18, 9})) << "toward black at 30";

    setBlendLevel(0, 50);
    EXPECT_TRUE(blendState().fast);
    EXPECT_EQ(blendOne(installedBlendRows(), 0xFFFF, 0x0000), 0x7BEF);
    EXPECT_EQ(tintOne(installedBlendRows(), 0xFFFF), 0x7BEF);
    EXPECT_EQ(blendOne(generalBlendRows(), 0xFFFF, 0x0000), 0x7BEF) << "here the formula agrees";
    // Elsewhere the shortcut differs from the formula, and it is the one used.
    const uint16_t blue = fromFields565(0, 0, 31), dark = fromFields565(1, 2, 1);
    // The shortcut halves each field separately: green 0 + 2 / 2 = 1.
    EXPECT_EQ(fields565(blendOne(installedBlendRows(), blue, dark)), (Fields565{0, 1, 15}));
    // The formula computes green in 8 bits: 8 * 127 / 256 is 3, and dropping two bits leaves 0.
    EXPECT_EQ(fields565(blendOne(generalBlendRows(), blue, dark)), (Fields565{0, 0, 15}));
}

TEST_F(BlitRows, ByteSwappedFormatsUseTheGeneralRowsAtEveryAlpha) {
    setPixelFormat(7);
    setBlendLevel(0, 50);
    EXPECT_FALSE(blendState().fast);
    // Comparing the function pointers shows which version was installed, which equal pixel values
    // alone could not.
    EXPECT_EQ(installedBlendRows().blendRow, generalBlendRows().blendRow);
    // White over black: half of each channel, (15, 31, 15), with its two bytes exchanged.
    EXPECT_EQ(blendOne(installedBlendRows(), 0xFFFF, 0x0000), 0xEF7B);
    setPixelFormat(1);
    setBlendLevel(0, 50);
    EXPECT_TRUE(blendState().fast);
    EXPECT_NE(installedBlendRows().blendRow, generalBlendRows().blendRow);
}

TEST_F(BlitRows, TheTintedCopyIsACopyThenATint) {
    std::mt19937 random(3);
    for (int16_t alpha : {10, 50, 90}) {
        setBlendLevel(0x1234, alpha);
        const BlendRows& r = installedBlendRows();
        for (int i = 0; i < 40; ++i) {
            const uint16_t s = uint16_t(random()), d = uint16_t(random());
            // The fused call starts from an unrelated destination d, so a result that depended on
            // the old destination would show up as a mismatch.
            uint16_t copied = s, fused = d;
            r.tintRow(&copied, 1);
            r.tintedCopyRow(&fused, &s, 1);
            EXPECT_EQ(fused, copied) << alpha;
        }
    }
}

// The two weights add up to 255 but the sum is divided by 256, so blending a pixel with itself
// would darken it: 248 * 255 / 256 is 247, which turns a field of 31 into 30. Equal pixels have to
// be skipped instead.
TEST_F(BlitRows, EqualPixelsAreNeverBlended) {
    std::vector<uint16_t> row(37);
    for (size_t i = 0; i < row.size(); ++i) row[i] = uint16_t(i * 1777);
    for (int16_t alpha = 0; alpha <= 100; ++alpha) {
        setBlendLevel(0, alpha);
        std::vector<uint16_t> d = row;
        installedBlendRows().blendRow(d.data(), row.data(), int32_t(row.size()));
        installedBlendRows().blendKeyedRow(d.data(), row.data(), int32_t(row.size()), 0x8015);
        EXPECT_EQ(d, row) << alpha;
    }
}

// Random rows with equal pixels, key pixels and every length from 0 to 80
// (full vectors, narrower steps and padded tails).
struct RandomRows {
    std::vector<uint16_t> src, dst;
    RandomRows(std::mt19937& random, size_t n, uint16_t key) : src(n), dst(n) {
        for (size_t i = 0; i < n; ++i) {
            src[i] = uint16_t(random());
            dst[i] = uint16_t(random());
            // Two random 16-bit values rarely match, so about one pixel in eight is forced equal
            // to its destination and another one in eight to the key. Without this the skipping
            // branches would hardly be exercised.
            const unsigned pick = random() % 8;
            if (pick == 0) src[i] = dst[i];
            if (pick == 1) src[i] = key;
        }
    }
};

// The fast versions against the general ones; on the 50 % path against the
// shortcut computed here.
void compareVersions(uint8_t format, BlendRows (*fast)(), uint16_t half) {
    constexpr uint16_t KEY = 0x8015;
    std::mt19937 random(format);
    for (int level = rows::SIMD_BASE; level <= rows::bestSimdLevel(); ++level) {
        // The cap has to be in place before fast() is asked for its rows below.
        rows::limitSimdLevel(rows::SimdLevel(level));
        setPixelFormat(format);
        for (int16_t alpha = 0; alpha <= 100; ++alpha) {
            const uint16_t colour = uint16_t(random());
            setBlendLevel(colour, alpha);
            const bool shortcut = alpha >= 48 && alpha <= 52;
            // The expected values below are chosen by this flag, so a disagreement ends the run
            // here instead of reporting misleading pixel differences.
            ASSERT_EQ(blendState().fast, shortcut);
            // Alphas 0 to 80 give each length from 0 to 80 once, and 81 to 100 repeat 0 to 19.
            const size_t n = size_t(alpha) % 81;
            const RandomRows in(random, n, KEY);
            const int32_t count = int32_t(n);
            const uint16_t* src = in.src.data();
            // Shifting the whole word pushes the low bit of one field into the top of the next,
            // and the mask clears those bits. The halved fields cannot carry when added: 15 + 15
            // fits in five bits.
            auto halfBlend = [&](uint16_t s, uint16_t d) { return uint16_t(((s >> 1) & half) + ((d >> 1) & half)); };
            auto halfTint = [&](uint16_t, uint16_t d) { return uint16_t(((d >> 1) & half) + ((colour >> 1) & half)); };
            // A tinted copy tints the source and ignores the destination, so s takes the place of
            // d.
            auto halfTintedCopy = [&](uint16_t s, uint16_t) { return halfTint(0, s); };
            struct Row {
                const char* name;
                // The wrapper hides the differing argument lists, so one loop can drive both
                // versions of a row function.
                std::function<void(const BlendRows&, uint16_t*)> call;
                std::function<uint16_t(uint16_t, uint16_t)> halfway;
                bool keyed, skipsEqual;
            } rowsToCompare[] = {
                {"blendRow", [&](const BlendRows& r, uint16_t* d) { r.blendRow(d, src, count); }, halfBlend, false,
                 true},
                {"blendKeyedRow", [&](const BlendRows& r, uint16_t* d) { r.blendKeyedRow(d, src, count, KEY); },
                 halfBlend, true, true},
                {"tintRow", [&](const BlendRows& r, uint16_t* d) { r.tintRow(d, count); }, halfTint, false, false},
                {"tintKeyedRow", [&](const BlendRows& r, uint16_t* d) { r.tintKeyedRow(d, src, count, KEY); }, halfTint,
                 true, false},
                {"tintedCopyRow", [&](const BlendRows& r, uint16_t* d) { r.tintedCopyRow(d, src, count); },
                 halfTintedCopy, false, false},
                {"tintedCopyKeyedRow",
                 [&](const BlendRows& r, uint16_t* d) { r.tintedCopyKeyedRow(d, src, count, KEY); }, halfTintedCopy,
                 true, false},
            };
            for (const Row& row : rowsToCompare) {
                std::vector<uint16_t> actual = in.dst, expected = in.dst;
                row.call(fast(), actual.data());
                if (!shortcut) {
                    row.call(generalBlendRows(), expected.data());
                } else {
                    for (size_t i = 0; i < n; ++i) {
                        const uint16_t s = in.src[i];
                        // A skipped pixel keeps its old destination value. Only the two blend rows
                        // skip equal pixels; a tint still has to change a pixel that matches the
                        // source.
                        if ((row.keyed && s == KEY) || (row.skipsEqual && s == expected[i])) continue;
                        expected[i] = row.halfway(s, expected[i]);
                    }
                }
                EXPECT_EQ(actual, expected) << row.name << " level " << level << " alpha " << alpha;
            }
        }
    }
}

TEST_F(BlitRows, FiveSixFiveVersionsAgreeWithTheGeneralOnesAtEveryAlpha) { compareVersions(5, blendRows565, 0x7BEF); }

// In 5-5-5 the halving mask is 0x3DEF, three fields of 01111 with the unused top bit clear.
TEST_F(BlitRows, FiveFiveFiveVersionsAgreeWithTheGeneralOnesAtEveryAlpha) { compareVersions(1, blendRows555, 0x3DEF); }

}  // namespace
}  // namespace br
