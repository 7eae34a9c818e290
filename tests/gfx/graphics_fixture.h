// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test fixtures for the graphics engine: graphics started as the game starts
// them (240 x 320 x 16, 1100 slots, 3 fonts, the game's colour key) on a
// memory display, and small helpers to make and read 16-bit sprites.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "base/tracked_memory.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/row_vectors.h"
#include "gfx/sprites.h"
#include "platform/display.h"
#include "platform/memory/memory_display.h"
#include "support/test_services.h"

namespace br::test {

inline platform::DisplayProperties plainDisplay565() { return {240, 320, 2, 480, 16, platform::DISPLAY_FORMAT_565}; }

class GraphicsFixture : public FileFixture {
protected:
    platform::MemoryDisplay display{plainDisplay565()};
    uint32_t blocksBefore = 0;

    void SetUp() override {
        FileFixture::SetUp();
        blocksBefore = liveBlockCount();
        useDisplay(&display);
        setSpriteCount(1100);
        setFontCount(3);
        setScreenMode(240, 320, 16, 1);
        ASSERT_TRUE(startGraphics());
        setColourKey(128, 0, 168);
    }
    void TearDown() override {
        stopGraphics();
        EXPECT_EQ(liveBlockCount(), blocksBefore) << "graphics left blocks behind";
        useDisplay(nullptr);
        resetPixelFormat();
        rows::limitSimdLevel(rows::SIMD_AVX512);
        FileFixture::TearDown();
    }

    static uint16_t* pixels(SpriteId id) { return reinterpret_cast<uint16_t*>(spritePixels(id)); }
    static uint16_t pixelAt(SpriteId id, int x, int y) { return pixels(id)[y * spriteWidth(id) + x]; }
    static void setPixel(SpriteId id, int x, int y, uint16_t v) { pixels(id)[y * spriteWidth(id) + x] = v; }

    // A 16-bit sprite drawn from rows of characters: '.' is the colour key,
    // any other character the colour the legend gives it.
    static void makeSprite(SpriteId id, const std::vector<std::string>& rows, const std::map<char, uint16_t>& legend) {
        ASSERT_TRUE(createSprite(id, uint16_t(rows[0].size()), uint16_t(rows.size()), 16));
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x)
                setPixel(id, int(x), int(y), rows[y][x] == '.' ? colourKey() : legend.at(rows[y][x]));
        scanColourKey(id);
    }
    // A sprite of one colour.
    static void makeFilled(SpriteId id, uint16_t w, uint16_t h, uint16_t colour) {
        ASSERT_TRUE(createSprite(id, w, h, 16));
        fillSprite(id, colour, 0);
        scanColourKey(id);
    }
};

// The channels of a 5-6-5 pixel as fields.
struct Fields565 {
    int r, g, b;
    bool operator==(const Fields565&) const = default;
};
inline Fields565 fields565(uint16_t p) { return {p >> 11, (p >> 5) & 0x3F, p & 0x1F}; }
inline uint16_t fromFields565(int r, int g, int b) { return uint16_t(r << 11 | g << 5 | b); }
inline std::ostream& operator<<(std::ostream& o, const Fields565& f) {
    return o << "(" << f.r << ", " << f.g << ", " << f.b << ")";
}

}  // namespace br::test
