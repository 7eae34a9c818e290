// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sprite packages (".vtp") pinned by known bytes: raw and zlib-compressed
// pictures of each depth, with and without a palette, loaded into the pixels
// they hold. Then every check of the loader, each reached by a package that
// breaks only it, beside its intact twin.
#include <string>

#include "formats/twin_cases.h"
#include "gfx/graphics_fixture.h"
#include "gfx/sprite_package.h"

namespace br::test {
namespace {

// Colours exact in 5-6-5 (no bits for the dithering to carry): red, green,
// blue, and the game's colour key (128, 0, 168).
const Bytes COLOURS = {0xF8, 0x00, 0x00, 0x00, 0xFC, 0x00, 0x00, 0x00, 0xF8, 0x80, 0x00, 0xA8};
const Bytes COLOURS_AS_565 = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0x15, 0x80};  // little-endian pixels
// zlib streams (Python's zlib.compress at level 9, printed by
// tests/formats/derive_bytes.py): red and the key as r, g, b; the 16-bit
// pixels 0x1234, 0xABCD, 0xFFFF.
const Bytes RED_KEY_ZLIB = {0x78, 0xDA, 0xFB, 0xC1, 0xC0, 0xD0, 0xC0, 0xB0, 0x02, 0x00, 0x07, 0xFE, 0x02, 0x21};
const Bytes PIXELS16_ZLIB = {0x78, 0xDA, 0x33, 0x11, 0x3A, 0xBB, 0xFA, 0xFF, 0x7F, 0x00, 0x09, 0xCA, 0x03, 0xBD};
const Bytes PIXELS16 = {0x34, 0x12, 0xCD, 0xAB, 0xFF, 0xFF};

// The 16-byte header: "VTP1", the version, the palette flag, the width and the
// height (big-endian), the depth, the compression (0 raw, else zlib) and the
// data's length (big-endian); a flagged palette's 768 bytes follow it.
constexpr size_t AT_WIDTH = 6, AT_HEIGHT = 8, AT_DEPTH = 10, AT_COMPRESSION = 11, AT_LENGTH = 12, AT_DATA = 16;
const Bytes RAW_COLOUR = join({{'V', 'T', 'P', '1', 1, 0, 0, 2, 0, 2, 24, 0, 0, 0, 0, 12}, COLOURS});
const Bytes ZLIB_COLOUR = join({{'V', 'T', 'P', '1', 1, 0, 0, 2, 0, 1, 24, 1, 0, 0, 0, 14}, RED_KEY_ZLIB});
const Bytes ZLIB_16_WITH_PALETTE =
    join({{'V', 'T', 'P', '1', 1, 1, 0, 3, 0, 1, 16, 1, 0, 0, 0, 14}, Bytes(768, 0x5A), PIXELS16_ZLIB});
const Bytes RAW_16 = join({{'V', 'T', 'P', '1', 1, 0, 0, 3, 0, 1, 16, 0, 0, 0, 0, 6}, PIXELS16});
const Bytes RAW_8 = join({{'V', 'T', 'P', '1', 1, 0, 0, 3, 0, 2, 8, 0, 0, 0, 0, 6}, {1, 2, 3, 4, 5, 6}});

class SpritePackageFile : public GraphicsFixture {
protected:
    static constexpr SpriteId SLOT = 3;
    bool load(const Bytes& package, uint8_t flags = 0) {
        writeBytes("data/known.vtp", package);
        return loadPackage(SLOT, "data/known.vtp", flags);
    }
    static Bytes pixelBytes() {
        const Sprite* s = spriteRecord(SLOT);
        return Bytes(s->pixels, s->pixels + s->byteSize);
    }
};

TEST_F(SpritePackageFile, KnownBytesLoadIntoTheirPixels) {
    struct Case {
        const char* what;
        Bytes package;
        uint8_t flags;
        int width, height, bytesPerPixel;
        Bytes pixels;
    };
    const Case cases[] = {
        {"raw colour kept at 24 bits", RAW_COLOUR, LOAD_24_BIT, 2, 2, 3, COLOURS},
        {"raw colour made 16-bit", RAW_COLOUR, LOAD_16_BIT, 2, 2, 2, COLOURS_AS_565},
        {"zlib colour made 16-bit", ZLIB_COLOUR, LOAD_16_BIT, 2, 1, 2, {0x00, 0xF8, 0x15, 0x80}},
        {"zlib 16-bit pixels after a palette", ZLIB_16_WITH_PALETTE, LOAD_24_BIT, 3, 1, 2, PIXELS16},
        {"raw 8-bit pixels", RAW_8, 0, 3, 2, 1, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(load(c.package, c.flags)) << c.what;
        EXPECT_EQ(spriteWidth(SLOT), c.width) << c.what;
        EXPECT_EQ(spriteHeight(SLOT), c.height) << c.what;
        EXPECT_EQ(spriteRecord(SLOT)->bytesPerPixel, c.bytesPerPixel) << c.what;
        EXPECT_EQ(pixelBytes(), c.pixels) << c.what;
    }
}

// Three checks have another behind them, which refuses their cases too: a
// side of 0 (no sprite is made without pixels), a flagged palette missing (the
// data length is then past the file) and empty compressed data (zlib).
TEST_F(SpritePackageFile, EachCheckIsReachedByItsOwnDamage) {
    // Raw 8-bit pictures with n data bytes, one a pixel: a loader takes more data than it needs.
    auto raw8 = [](uint16_t width, uint16_t height, uint32_t n) {
        Bytes b = withNumber(withNumber(RAW_8, AT_WIDTH, storeBE16, width), AT_HEIGHT, storeBE16, height);
        return withNumber(join({cutTo(b, AT_DATA), Bytes(n, 7)}), AT_LENGTH, storeBE32, n);
    };
    const std::vector<TwinCase> cases = {
        {"a whole header", either(RAW_8, cutTo(RAW_8, 15))},
        {"width at most 4096", either(raw8(4096, 1, 4097), withNumber(raw8(4096, 1, 4097), AT_WIDTH, storeBE16, 4097))},
        {"height at most 4096",
         either(raw8(1, 4096, 4097), withNumber(raw8(1, 4096, 4097), AT_HEIGHT, storeBE16, 4097))},
        {"width not 0", either(raw8(1, 1, 1), withNumber(raw8(1, 1, 1), AT_WIDTH, storeBE16, 0))},
        {"height not 0", either(raw8(1, 1, 1), withNumber(raw8(1, 1, 1), AT_HEIGHT, storeBE16, 0))},
        // Eight data bytes hold two pixels of 16 bits, or of 32.
        {"depth 8, 16 or 24",
         either(withBytes(raw8(2, 1, 8), AT_DEPTH, {16}), withBytes(raw8(2, 1, 8), AT_DEPTH, {32}))},
        {"a flagged palette is there", either(raw8(2, 1, 600), withBytes(raw8(2, 1, 600), 5, {1}))},
        {"data length within the file", either(RAW_16, withNumber(RAW_16, AT_LENGTH, storeBE32, 7))},
        {"raw ready pixels fill the picture", either(RAW_16, withNumber(RAW_16, AT_LENGTH, storeBE32, 5))},
        {"raw colour data fills the picture", either(RAW_COLOUR, withNumber(RAW_COLOUR, AT_LENGTH, storeBE32, 11))},
        {"colour data compressed with an odd value", either(ZLIB_COLOUR, withBytes(ZLIB_COLOUR, AT_COMPRESSION, {2}))},
        {"compressed data not empty", either(ZLIB_COLOUR, withNumber(ZLIB_COLOUR, AT_LENGTH, storeBE32, 0))},
        // zlib never makes more than compressBound(6) = 19 bytes of six.
        {"compressed data within zlib's bound",
         either(withNumber(join({ZLIB_COLOUR, Bytes(5, 0)}), AT_LENGTH, storeBE32, 19),
                withNumber(join({ZLIB_COLOUR, Bytes(6, 0)}), AT_LENGTH, storeBE32, 20))},
        {"a sound zlib stream", either(ZLIB_COLOUR, withBytes(ZLIB_COLOUR, AT_DATA + 13, {0x22}))},
        {"the stream expands to no more than the picture",
         either(ZLIB_16_WITH_PALETTE, withNumber(ZLIB_16_WITH_PALETTE, AT_WIDTH, storeBE16, 2))},
        {"the stream expands to no less than the picture",
         either(ZLIB_16_WITH_PALETTE, withNumber(ZLIB_16_WITH_PALETTE, AT_WIDTH, storeBE16, 4))},
    };
    expectTwins(cases, [this](const Bytes& package) { return load(package); });
    EXPECT_EQ(openFileCount(), 0);
}

}  // namespace
}  // namespace br::test
