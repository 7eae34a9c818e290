// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sprite cuts: see sprite_cuts.h.
#include "gfx/sprite_cuts.h"

#include <cstring>

#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_draw.h"

namespace br {

namespace {

// Reads pixels of an 8- or 16-bit sprite against the colour key (an 8-bit
// sprite against the key's low byte).
struct KeyTest {
    const Sprite& s;
    uint16_t key;
    bool isKey(int32_t x, int32_t y) const {
        const size_t at = size_t(y) * s.width + size_t(x);
        if (s.bytesPerPixel == 1) return s.pixels[at] == (key & 0xFF);
        uint16_t v;
        std::memcpy(&v, s.pixels + 2 * at, 2);
        return v == key;
    }
    bool rowIsKey(int32_t y, int32_t left, int32_t right) const {
        for (int32_t x = left; x < right; ++x)
            if (!isKey(x, y)) return false;
        return true;
    }
    bool columnIsKey(int32_t x, int32_t top, int32_t bottom) const {
        for (int32_t y = top; y < bottom; ++y)
            if (!isKey(x, y)) return false;
        return true;
    }
};

bool cutBrightnessMask(SpriteId dst, const Sprite& src, const Rect& r) {
    const Sprite* d = spriteRecord(dst);
    if (src.bytesPerPixel != 2) return false;
    if (d->pixels && (d->width != r.width() || d->height != r.height())) return false;
    if (!createMask(dst, uint16_t(r.width()), uint16_t(r.height()))) return false;
    uint8_t* mask = spriteRecord(dst)->mask;
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x) {
            uint16_t p;
            std::memcpy(&p, src.pixels + 2 * (size_t(y) * src.width + size_t(x)), 2);
            const Rgb c = unpackColour(p);
            // 1 / 2.9 in double precision, as the game's masks were made.
            const int32_t level = int32_t((c.r + c.g + c.b) * 0.3448275862068966);
            *mask++ = uint8_t(level > 255 ? 255 : level);
        }
    return true;
}

}  // namespace

bool trimToContent(SpriteId src, Rect& rect) {
    const Sprite* s = validSprite(src);
    if (!s || rect.left < 0 || rect.top < 0 || rect.right > s->width || rect.bottom > s->height) return false;
    if (rect.width() <= 0 || rect.height() <= 0) return false;
    if (screenDepth() != 8 && screenDepth() != 16) return true;
    // Pages of 24 or 32 bits have no key to trim by.
    if (s->bytesPerPixel > 2) return true;
    const KeyTest t{*s, colourKey()};

    int32_t rows = 0;
    while (rows < rect.height() - 1 && t.rowIsKey(rect.top + rows, rect.left, rect.right)) ++rows;
    rect.top += rows;
    int32_t columns = 0;
    while (columns < rect.width() - 1 && t.columnIsKey(rect.left + columns, rect.top, rect.bottom)) ++columns;
    rect.left += columns;

    // From the far side the search stops at index 1, so a rectangle whose
    // content is only in its first row keeps two rows.
    int32_t last = rect.height() - 1;
    while (last > 1 && t.rowIsKey(rect.top + last, rect.left, rect.right)) --last;
    if (last < 1) last = 1;
    if (last < rect.height() - 1) rect.bottom = rect.top + last + 1;
    last = rect.width() - 1;
    while (last > 1 && t.columnIsKey(rect.left + last, rect.top, rect.bottom)) --last;
    if (last < 1) last = 1;
    if (last < rect.width() - 1) rect.right = rect.left + last + 1;
    return true;
}

bool defineSprite(SpriteId dst, SpriteId src, uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                  uint8_t cutFlags) {
    const Sprite* s = validSprite(src);
    if (!s || !spriteRecord(dst)) return false;
    const SpriteId remembered = currentTarget();
    Rect r = {x, y, uint16_t(x + width), uint16_t(y + height)};
    selectTarget(src);
    bool ok = trimToContent(src, r);
    if (!(cutFlags & CUT_BRIGHTNESS_MASK)) {
        const int16_t originX = s->originX, originY = s->originY;
        ok = ok && createSprite(dst, uint16_t(r.width()), uint16_t(r.height()), uint8_t(s->bytesPerPixel * 8));
        if (!ok) {
            // A failed cut leaves no stale picture behind (a font glyph whose
            // cut fails must measure as empty).
            freeSprite(dst);
        } else {
            // The rectangle's pixels, key pixels included, land at (0, 0).
            selectTarget(dst);
            drawSprite(src, originX - r.left, originY - r.top, DRAW_OPAQUE, colourWhite(), -1);
            Sprite* d = spriteRecord(dst);
            d->originX = int16_t(x - r.left);
            d->originY = int16_t(y - r.top);
        }
    } else if (ok) {
        ok = cutBrightnessMask(dst, *s, r);
    }
    scanColourKey(dst);
    selectTarget(remembered);
    return ok;
}

}  // namespace br
