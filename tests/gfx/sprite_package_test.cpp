// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gfx/sprite_package.h"

#include <gtest/gtest.h>

#include <cstring>

#include "assetgen/package_writer.h"
#include "graphics_fixture.h"

namespace br {
namespace {

using assetgen::packageBytes;
using assetgen::PackageLayout;
using assetgen::zlibCompress;

// Checks loading a package file into a sprite slot, and the row conversion that brings 24-bit
// colour down to 16 bits. A test turns a PackageLayout into bytes, writes them under data/, loads
// them into SLOT and compares the sprite with the layout's own pixels. Colour pictures loaded at
// 16 bits are compared with what convertRow24 makes of the same row instead. A refused file must
// leave no open file and no half-read picture.
class SpritePackage : public test::GraphicsFixture {
protected:
    static constexpr SpriteId SLOT = 2;
    void writePackage(const std::string& name, const PackageLayout& layout) {
        writeBytes("data/" + name, packageBytes(layout));
    }
    static PackageLayout rgb(uint16_t w, uint16_t h, uint8_t compression = 0) {
        PackageLayout p;
        p.width = w, p.height = h, p.compression = compression;
        // The step 37 is odd, so the bytes run through all 256 values before they repeat, and a
        // shifted or swapped channel shows up; the first pixel is 11, 48, 85.
        for (int i = 0; i < w * h * 3; ++i) p.pixels.push_back(uint8_t(i * 37 + 11));
        return p;
    }
    static PackageLayout sixteen(uint16_t w, uint16_t h, uint8_t compression = 0) {
        PackageLayout p;
        p.depth = 16, p.width = w, p.height = h, p.compression = compression;
        for (int i = 0; i < w * h * 2; ++i) p.pixels.push_back(uint8_t(i * 29 + 3));
        return p;
    }
    // Reads byteSize bytes through the record's pointer, so the slot must hold a sprite; the tests
    // assert the load first.
    static std::vector<uint8_t> bytesOf(SpriteId id) {
        const Sprite* s = spriteRecord(id);
        return std::vector<uint8_t>(s->pixels, s->pixels + s->byteSize);
    }
};

TEST_F(SpritePackage, ReadyPixelsLoadAsTheyAreRawOrCompressed) {
    for (uint8_t compression : {0, 1, 2}) {
        const PackageLayout p = sixteen(7, 5, compression);
        writePackage("p.vtp", p);
        ASSERT_TRUE(loadPackage(SLOT, "data/p.vtp", LOAD_8_BIT)) << int(compression);
        EXPECT_EQ(spriteRecord(SLOT)->bytesPerPixel, 2) << "the flags matter only for 24-bit files";
        EXPECT_EQ(bytesOf(SLOT), p.pixels) << int(compression);
    }
    PackageLayout eight;
    eight.depth = 8, eight.width = 3, eight.height = 2, eight.pixels = {1, 2, 3, 4, 5, 6};
    for (uint8_t compression : {0, 1}) {
        eight.compression = compression;
        writePackage("e.vtp", eight);
        ASSERT_TRUE(loadPackage(SLOT, "data/e.vtp", 0)) << int(compression);
        EXPECT_EQ(bytesOf(SLOT), eight.pixels) << int(compression);
    }
}

TEST_F(SpritePackage, ColourPicturesTakeTheDepthTheFlagsAsk) {
    // Colour files load here with 0 or an odd compression value; 2 is among the refused cases
    // further down.
    for (uint8_t compression : {0, 1, 3}) {
        const PackageLayout p = rgb(5, 4, compression);
        writePackage("c.vtp", p);
        ASSERT_TRUE(loadPackage(SLOT, "data/c.vtp", LOAD_24_BIT)) << int(compression);
        EXPECT_EQ(bytesOf(SLOT), p.pixels) << "24-bit bytes as in the file";
        ASSERT_TRUE(loadPackage(SLOT, "data/c.vtp", LOAD_24_BIT | LOAD_16_BIT));
        EXPECT_EQ(spriteRecord(SLOT)->bytesPerPixel, 2) << "16 wins over 24";
        ASSERT_TRUE(loadPackage(SLOT, "data/c.vtp", 0x10));
        EXPECT_EQ(spriteRecord(SLOT)->bytesPerPixel, 2) << "no depth flag: the screen's";
        // 15 bytes would hold the 24-bit row; five 16-bit pixels fill only the first 10, the part
        // compared below.
        std::vector<uint8_t> row(15);
        convertRow24(row.data(), p.pixels.data(), 5, 16);
        EXPECT_EQ(0, std::memcmp(row.data(), spritePixels(SLOT), 10)) << "converted row by row";
        ASSERT_TRUE(loadPackage(SLOT, "data/c.vtp", LOAD_8_BIT));
        EXPECT_EQ(spriteRecord(SLOT)->bytesPerPixel, 1);
    }
}

TEST_F(SpritePackage, PathsAreLowerCasedAndMustNameAPackage) {
    writePackage("graphics-pda.vtp", rgb(2, 2));
    EXPECT_TRUE(loadPackage(SLOT, "DATA/Graphics-PDA.VTP", 0));
    // The contents are a good package, so only the name can be the reason for the refusal.
    writeBytes("data/graphics.bin", packageBytes(rgb(2, 2)));
    EXPECT_FALSE(loadPackage(SLOT, "data/graphics.bin", 0));
    EXPECT_FALSE(loadPackage(SLOT, "data/missing.vtp", 0));
    EXPECT_FALSE(loadPackage(SLOT, "", 0));
    EXPECT_FALSE(loadPackage(SLOT, nullptr, 0));
    EXPECT_FALSE(loadPackage(1100, "data/graphics-pda.vtp", 0));
    EXPECT_EQ(openFileCount(), 0);
}

TEST_F(SpritePackage, APaletteIsSkipped) {
    PackageLayout p = sixteen(2, 2);
    // Were the palette not skipped, its bytes would be taken for the first pixels.
    p.palette = true;
    writePackage("pal.vtp", p);
    ASSERT_TRUE(loadPackage(SLOT, "data/pal.vtp", 0));
    EXPECT_EQ(bytesOf(SLOT), p.pixels);
}

// Damaged packages are refused whole; a slot whose picture was already made
// is left empty, never with a half-read picture.
TEST_F(SpritePackage, DamagedPackagesAreRefused) {
    // Each case starts from a good compressed 6 x 4 picture of 48 pixel bytes and spoils only what
    // its lambda changes.
    auto damaged = [](auto change) {
        PackageLayout p = sixteen(6, 4, 1);
        change(p);
        return p;
    };
    auto truncated = [](const PackageLayout& p, size_t keep) {
        std::vector<uint8_t> bytes = packageBytes(p);
        bytes.resize(keep);
        return bytes;
    };
    const std::vector<uint8_t> raw16 = sixteen(6, 4).pixels;
    struct Case {
        const char* what;
        // The size cases test the arithmetic as well: 65535 x 65535 still fits 32 bits, but at two
        // bytes per pixel it makes 8589672450, which does not. A size computed in 32 bits would
        // come out smaller than the header asks for.
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"wider than 4096", packageBytes(damaged([](PackageLayout& p) { p.width = 4097; }))},
        {"taller than 4096", packageBytes(damaged([](PackageLayout& p) { p.height = 4097; }))},
        {"width x height far beyond the data",
         packageBytes(damaged([](PackageLayout& p) { p.width = 4096, p.height = 4096; }))},
        {"width x height overflowing 32 bits",
         packageBytes(damaged([](PackageLayout& p) { p.width = 65535, p.height = 65535; }))},
        {"no pixels", packageBytes(damaged([](PackageLayout& p) { p.height = 0; }))},
        {"depth 32", packageBytes(damaged([](PackageLayout& p) { p.depth = 32; }))},
        {"data length beyond the file", packageBytes(damaged([](PackageLayout& p) { p.dataLength = 1000; }))},
        {"data length near 4 GB", packageBytes(damaged([](PackageLayout& p) { p.dataLength = 0xFFFFFFF0; }))},
        {"zlib stream expanding short", packageBytes(damaged([&](PackageLayout& p) {
             // A sound stream that yields 46 bytes where the picture needs 48; the next case
             // yields 49.
             p.data = zlibCompress(std::vector<uint8_t>(raw16.begin(), raw16.end() - 2));
         }))},
        {"zlib stream expanding long", packageBytes(damaged([&](PackageLayout& p) {
             std::vector<uint8_t> more = raw16;
             more.push_back(1);
             p.data = zlibCompress(more);
         }))},
        {"not a zlib stream", packageBytes(damaged([&](PackageLayout& p) { p.data = raw16; }))},
        {"a cut zlib stream", packageBytes(damaged([&](PackageLayout& p) {
             p.data = zlibCompress(raw16);
             p.data->resize(p.data->size() / 2);
         }))},
        {"no compressed data", packageBytes(damaged([](PackageLayout& p) { p.data = std::vector<uint8_t>(); }))},
        {"raw data shorter than the picture", packageBytes(damaged([&](PackageLayout& p) {
             p.compression = 0;
             p.data = std::vector<uint8_t>(raw16.begin(), raw16.end() - 1);
         }))},
        {"raw colour rows cut short", truncated(rgb(6, 4), 16 + 6 * 4 * 3 - 5)},
        {"raw colour data length short", packageBytes([&] {
             PackageLayout p = rgb(6, 4);
             // The 72 pixel bytes are in the file; only the length of 71 in the header is wrong.
             p.dataLength = 6 * 4 * 3 - 1;
             return p;
         }())},
        {"a header cut short", truncated(sixteen(6, 4), 11)},
        {"an empty file", {}},
        {"a palette flag without a palette", packageBytes(damaged([](PackageLayout& p) {
             p.compression = 0;
             p.palette = true;
             p.writePalette = false;
             // 600 bytes are fewer than the 768 of a palette but far more than the 48 of the
             // picture, so reading them as pixels would seem to work.
             p.data = std::vector<uint8_t>(600, 0);
         }))},
        {"colour data with an even compression value", packageBytes(rgb(6, 4, 2))},
    };
    for (const Case& c : cases) {
        // The old pixel tells the two allowed ends apart: a file refused early leaves 0x1234 in
        // place, a later failure leaves the slot empty.
        makeFilled(SLOT, 1, 1, 0x1234);
        writeBytes("data/bad.vtp", c.bytes);
        EXPECT_FALSE(loadPackage(SLOT, "data/bad.vtp", 0)) << c.what;
        if (isSpriteValid(SLOT)) {
            EXPECT_EQ(pixelAt(SLOT, 0, 0), 0x1234) << c.what << ": refused before loading";
        }
        EXPECT_EQ(openFileCount(), 0) << c.what;
    }
    // A large stream after all that still loads, and the scratch buffer goes.
    const PackageLayout big = sixteen(200, 200, 1);
    // This picture unpacks to 80000 bytes, and loading it shows that the failures before it left
    // the loader usable.
    writePackage("big.vtp", big);
    ASSERT_TRUE(loadPackage(SLOT, "data/big.vtp", 0));
    EXPECT_EQ(bytesOf(SLOT), big.pixels);
}

// Adds nothing to the fixture but a name; the tests rely on its 5-6-5 format and its key of 128,
// 0, 168.
class ConvertRow24 : public test::GraphicsFixture {};

TEST_F(ConvertRow24, TheKeyStaysExactAndStartsTheErrorsAfresh) {
    // The two pixels before the key leave dropped bits behind, as 4 is below the step of 8 in a
    // 5-bit field.
    const uint8_t src[] = {4, 4, 4, 4, 4, 4, 128, 0, 168, 4, 4, 4};
    uint16_t dst[4];
    convertRow24(reinterpret_cast<uint8_t*>(dst), src, 4, 16);
    EXPECT_EQ(dst[2], colourKey());
    EXPECT_EQ(dst[3], dst[0]) << "zero error terms after the key";
    EXPECT_NE(dst[1], colourKey());
}

TEST_F(ConvertRow24, ErrorsCarryTheDroppedBitsHalvedAtEachStep) {
    std::vector<uint8_t> src;
    for (int i = 0; i < 3; ++i) src.insert(src.end(), {4, 4, 4});
    uint16_t dst[3];
    convertRow24(reinterpret_cast<uint8_t*>(dst), src.data(), 3, 16);
    // Red and blue carry 4, then 2 + 6 = 8; green drops 2 bits and keeps 0.
    EXPECT_EQ(test::fields565(dst[0]), (test::Fields565{0, 1, 0}));
    EXPECT_EQ(test::fields565(dst[1]), (test::Fields565{0, 1, 0}));
    // The third pixel gets half of that 8, and 4 + 4 just reaches the first step of a 5-bit field.
    EXPECT_EQ(test::fields565(dst[2]), (test::Fields565{1, 1, 1}));

    // With a 5-bit green, green carries three bits as well.
    setPixelFormat(1);
    const uint8_t green[] = {0, 4, 0, 0, 4, 0, 0, 4, 0};
    convertRow24(reinterpret_cast<uint8_t*>(dst), green, 3, 16);
    EXPECT_EQ(dst[0], 0);
    // In 5-5-5 green starts at bit 5 and has steps of 8 as red does, so the third 4 again reaches
    // the first step.
    EXPECT_EQ(dst[2], 1 << 5);

    // Errors never push a channel past 255.
    const uint8_t bright[] = {255, 255, 255, 255, 255, 255};
    // Format 5 has to come back first, since white is 0x7FFF under format 1.
    setPixelFormat(5);
    convertRow24(reinterpret_cast<uint8_t*>(dst), bright, 2, 16);
    // Red drops 7 from the first pixel and passes on half, 3; 255 + 3 = 258 would wrap to 2 in a
    // byte without the limit.
    EXPECT_EQ(dst[1], 0xFFFF);
}

TEST_F(ConvertRow24, OtherDepthsCopyOrLeaveTheRow) {
    const uint8_t src[] = {1, 2, 3, 4, 5, 6};
    uint8_t dst[6] = {};
    convertRow24(dst, src, 2, 24);
    EXPECT_EQ(0, std::memcmp(dst, src, 6));
    uint8_t untouched[6] = {};
    // At 8 bits nothing is written, and the zeroed buffer shows it.
    convertRow24(untouched, src, 2, 8);
    EXPECT_EQ(untouched[0], 0);
}

}  // namespace
}  // namespace br
