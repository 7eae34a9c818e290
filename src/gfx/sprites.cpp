// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sprite table and the drawing target: see sprites.h.
#include "gfx/sprites.h"

#include <cstring>

#include "base/run_reset.h"
#include "base/tracked_memory.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_cuts.h"

namespace br {

namespace {

// Keeps numbered picture slots in one array and tracks which slot drawing goes to. makeSpriteTable
// must succeed before a slot can hold a picture, since every access goes through spriteRecord,
// which yields nothing without a table. A slot counts as valid once it has pixels, so createSprite
// and the free functions decide what validSprite, the size getters and the target lookup see. The
// reset hook at the end frees the table and restores the default count.
uint32_t configuredCount = DEFAULT_SPRITE_COUNT;
Sprite* table = nullptr;
uint32_t tableCount = 0;
SpriteId target = 0;

// Clearing the sizes with the pointer leaves an empty slot rather than a stale one when a later
// allocation fails.
void freePixels(Sprite& s) {
    freeMemory(s.pixels);
    s.pixels = nullptr;
    s.byteSize = 0;
    s.width = s.height = 0;
    s.bytesPerPixel = 0;
}

void freeMask(Sprite& s) {
    freeMemory(s.mask);
    s.mask = nullptr;
    s.maskSize = 0;
}

}  // namespace

void setSpriteCount(uint32_t count) {
    if (!table) configuredCount = count;
}

uint32_t spriteCount() { return table ? tableCount : configuredCount; }

bool makeSpriteTable() {
    if (table) return true;
    // The product is taken in 64 bits so that a huge count is refused instead of wrapping to a
    // small allocation.
    const uint64_t bytes = uint64_t(configuredCount) * sizeof(Sprite);
    if (bytes == 0 || bytes > UINT32_MAX) return false;
    // Zeroed records have null pixels and masks, so each slot starts out invalid.
    table = static_cast<Sprite*>(allocMemory(uint32_t(bytes), MEM_KEEP | MEM_ZERO));
    if (!table) return false;
    tableCount = configuredCount;
    target = 0;
    return true;
}

void freeSpriteTable() {
    if (!table) return;
    for (uint32_t i = 0; i < tableCount; ++i) {
        freePixels(table[i]);
        freeMask(table[i]);
    }
    freeMemory(table);
    table = nullptr;
    tableCount = 0;
    target = 0;
}

bool spriteTableExists() { return table != nullptr; }

Sprite* spriteRecord(SpriteId id) { return table && id < tableCount ? &table[id] : nullptr; }

Sprite* validSprite(SpriteId id) {
    Sprite* s = spriteRecord(id);
    return s && s->pixels ? s : nullptr;
}

bool isSpriteValid(SpriteId id) { return validSprite(id) != nullptr; }

uint16_t spriteWidth(SpriteId id) {
    const Sprite* s = validSprite(id);
    return s ? s->width : 0;
}

uint16_t spriteHeight(SpriteId id) {
    const Sprite* s = validSprite(id);
    return s ? s->height : 0;
}

uint8_t* spritePixels(SpriteId id) {
    Sprite* s = validSprite(id);
    return s ? s->pixels : nullptr;
}

// The old picture and mask go first, so a failed call leaves the slot empty.
bool createSprite(SpriteId id, uint16_t width, uint16_t height, uint8_t depth) {
    Sprite* s = spriteRecord(id);
    if (!s) return false;
    freePixels(*s);
    freeMask(*s);
    // Adding one lets a depth of 15 count as two bytes: (15 + 1) / 8 = 2, while 16, 24 and 8 still
    // give 2, 3 and 1.
    const uint8_t bytesPerPixel = uint8_t((depth + 1) / 8);
    const uint64_t size = uint64_t(width) * height * bytesPerPixel;
    // byteSize is a signed 32-bit field, hence the limit.
    if (size == 0 || size > INT32_MAX) return false;
    s->pixels = static_cast<uint8_t*>(allocMemory(uint32_t(size), MEM_KEEP | MEM_ZERO));
    if (!s->pixels) return false;
    s->width = width;
    s->height = height;
    s->bytesPerPixel = bytesPerPixel;
    s->byteSize = int32_t(size);
    s->originX = s->originY = 0;
    // Assumed until scanColourKey looks: a false value makes drawSprite add DRAW_OPAQUE.
    s->hasKeyPixels = true;
    return true;
}

void freeSprite(SpriteId id) {
    Sprite* s = validSprite(id);
    if (!s || id == 0) return;
    freePixels(*s);
    freeMask(*s);
}

void fillSprite(SpriteId id, uint16_t colour, uint16_t rows) {
    Sprite* s = validSprite(id);
    if (!s) return;
    if (rows == 0 || rows > s->height) rows = s->height;
    const size_t pitch = size_t(s->width) * s->bytesPerPixel;
    if (s->bytesPerPixel == 1) {
        std::memset(s->pixels, colour & 0xFF, pitch * rows);
        return;
    }
    for (size_t x = 0; x < s->width; ++x) std::memcpy(s->pixels + x * s->bytesPerPixel, &colour, 2);
    // The finished first row serves as the pattern for the others.
    for (size_t y = 1; y < rows; ++y) std::memcpy(s->pixels + y * pitch, s->pixels, pitch);
}

// A destination of the same width and depth with enough rows keeps its buffer, and its rows below
// the copied ones stay as they were. Otherwise defineSprite handles the copy.
void copySprite(SpriteId src, SpriteId dst, uint16_t rows) {
    const Sprite* from = validSprite(src);
    if (src == dst || !from) return;
    if (rows == 0 || rows > from->height) rows = from->height;
    Sprite* to = validSprite(dst);
    if (to && to->width == from->width && to->height >= rows && to->bytesPerPixel == from->bytesPerPixel) {
        std::memcpy(to->pixels, from->pixels, size_t(from->width) * from->bytesPerPixel * rows);
        scanColourKey(dst);
    } else {
        defineSprite(dst, src, 0, 0, from->width, rows, 0);
        // Looked up again because the slot may have had no pixels before.
        to = validSprite(dst);
    }
    if (to) {
        to->originX = from->originX;
        to->originY = from->originY;
    }
}

bool createMask(SpriteId id, uint16_t width, uint16_t height) {
    Sprite* s = spriteRecord(id);
    if (!s) return false;
    // The mask is read with the sprite's own rows, so the sizes must agree.
    if (s->pixels && (s->width != width || s->height != height)) return false;
    freeMask(*s);
    // A slot without pixels gets a zeroed 8-bit picture, so a mask always has a picture of its
    // size.
    if (!s->pixels && !createSprite(id, width, height, 8)) return false;
    const uint32_t size = uint32_t(width) * height;
    s->mask = static_cast<uint8_t*>(allocMemory(size, MEM_KEEP | MEM_ZERO));
    if (!s->mask) return false;
    s->maskSize = int32_t(size);
    return true;
}

void scanColourKey(SpriteId id) {
    Sprite* s = validSprite(id);
    if (!s) return;
    s->hasKeyPixels = false;
    const uint16_t key = colourKey();
    if (s->bytesPerPixel == 1) {
        s->hasKeyPixels = std::memchr(s->pixels, key & 0xFF, size_t(s->byteSize)) != nullptr;
        return;
    }
    // Pixels are compared as 16-bit words, stopping at the first match.
    const int32_t words = s->byteSize / 2;
    for (int32_t i = 0; i < words; ++i) {
        uint16_t v;
        std::memcpy(&v, s->pixels + 2 * i, 2);
        if (v == key) {
            s->hasKeyPixels = true;
            return;
        }
    }
}

// An invalid slot is ignored and the previous target stays.
void selectTarget(SpriteId id) {
    if (isSpriteValid(id)) target = id;
}

SpriteId currentTarget() {
    if (target >= spriteCount()) target = 0;
    return target;
}

// Gives nullptr if the target's pixels were freed after it was selected.
Sprite* targetSprite() { return validSprite(target); }

namespace {
const ResetHook moduleReset([] {
    freeSpriteTable();
    configuredCount = DEFAULT_SPRITE_COUNT;
});
}  // namespace

}  // namespace br
