// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sprite table: one fixed array of numbered slots, each holding a picture
// (pixels, an optional alpha mask, its hot spot), and the drawing target.
// Slot 0 is the back buffer. The table owns every pixel and mask buffer.
#pragma once

#include <cstdint>

namespace br {

using SpriteId = uint32_t;

struct Sprite {
    int16_t originX, originY;  // drawing at (x, y) puts the top-left pixel at (x - originX, y - originY)
    uint16_t width, height;
    uint8_t bytesPerPixel;
    int32_t byteSize;  // width x height x bytesPerPixel
    uint8_t* pixels;   // rows top to bottom, no padding
    uint8_t* mask;     // one opacity byte per pixel, or nullptr
    int32_t maskSize;
    bool hasKeyPixels;  // some pixel equals the colour key
};

constexpr uint32_t DEFAULT_SPRITE_COUNT = 500;

// The slot count used when the table is made; ignored once it exists.
void setSpriteCount(uint32_t count);
uint32_t spriteCount();
bool makeSpriteTable();
// Frees every slot's buffers, then the table.
void freeSpriteTable();
bool spriteTableExists();

// The record of a slot below the count (with or without pixels), else nullptr.
Sprite* spriteRecord(SpriteId id);
// The record of a valid slot (one with pixels), else nullptr.
Sprite* validSprite(SpriteId id);
bool isSpriteValid(SpriteId id);
uint16_t spriteWidth(SpriteId id);
uint16_t spriteHeight(SpriteId id);
uint8_t* spritePixels(SpriteId id);

bool createSprite(SpriteId id, uint16_t width, uint16_t height, uint8_t depth);
// Frees the pixels and mask of a valid slot other than 0.
void freeSprite(SpriteId id);
// Fills the first rows (all of them when rows is 0 or above the height).
void fillSprite(SpriteId id, uint16_t colour, uint16_t rows);
void copySprite(SpriteId src, SpriteId dst, uint16_t rows);
bool createMask(SpriteId id, uint16_t width, uint16_t height);
void scanColourKey(SpriteId id);

void selectTarget(SpriteId id);
SpriteId currentTarget();
// The target's record when it is valid, else nullptr.
Sprite* targetSprite();

}  // namespace br
