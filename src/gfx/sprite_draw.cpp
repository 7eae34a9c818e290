// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sprite drawing: see sprite_draw.h.
#include "gfx/sprite_draw.h"

#include <cstddef>
#include <cstring>

#include "gfx/blit_rows.h"
#include "gfx/mask_rows.h"
#include "gfx/pixel_format.h"

namespace br {

namespace {

// The tinted copy's alpha is the colour's strength; near the ends it becomes
// a plain copy or a solid silhouette.
void applyTintedCopyAlpha(uint8_t& flags, int16_t& alpha) {
    if (!(flags & DRAW_TINTED_COPY)) return;
    alpha = int16_t(100 - alpha);
    if (alpha > 97)
        flags = 0;
    else if (alpha < 3)
        flags = DRAW_SOLID;
}

// Hands a clipped draw to the mask path or the row path. (x, y) is where the
// sprite's pixel (0, 0) lands in the target.
void drawClipped(const Sprite& s, Sprite& target, int32_t x, int32_t y, const Rect& clip, uint8_t flags,
                 uint16_t colour, int16_t alpha) {
    if (clip.width() <= 0 || clip.height() <= 0) return;
    if (target.bytesPerPixel != 2) {
        // Only plain opaque copies between pictures of the same depth are
        // drawn into a target that is not 16-bit (cuts of such pages).
        if ((flags & ~DRAW_MASK) != DRAW_OPAQUE || s.bytesPerPixel != target.bytesPerPixel) return;
        const ptrdiff_t bpp = s.bytesPerPixel;
        for (ptrdiff_t row = clip.top; row < clip.bottom; ++row)
            std::memmove(target.pixels + ((y + row) * target.width + x + clip.left) * bpp,
                         s.pixels + (row * s.width + clip.left) * bpp, size_t(clip.width() * bpp));
        return;
    }
    auto* pixels = reinterpret_cast<uint16_t*>(target.pixels);
    if (flags & DRAW_MASK) {
        drawMaskRows(s, pixels, target.width, x, y, clip, flags, colour, alpha);
        return;
    }
    const auto* src = s.bytesPerPixel == 2 ? reinterpret_cast<const uint16_t*>(s.pixels) : nullptr;
    drawRows(src, s.width, pixels, target.width, x, y, clip, colourKey(), flags, colour, alpha);
}

// The sprite and the target of a draw; false when either is missing. Asking
// for an invalid sprite also repairs an out-of-range target.
bool findDraw(SpriteId id, const Sprite*& sprite, Sprite*& target) {
    sprite = validSprite(id);
    if (!sprite) {
        currentTarget();
        return false;
    }
    target = targetSprite();
    return target != nullptr;
}

}  // namespace

void drawSprite(SpriteId id, int32_t x, int32_t y, uint8_t flags, uint16_t colour, int16_t alpha) {
    const Sprite* s;
    Sprite* target;
    if (!findDraw(id, s, target)) return;
    const int64_t px = int64_t(x) - s->originX, py = int64_t(y) - s->originY;
    int64_t left = 0, top = 0, right = s->width, bottom = s->height;
    if (px + right > target->width) right = target->width - px;
    if (py + bottom > target->height) bottom = target->height - py;
    if (px < 0) left = -px;
    if (py < 0) top = -py;
    if (right < 1 || bottom < 1 || left > right || top > bottom) return;
    const Rect clip = {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};

    if (flags & DRAW_MASK) {
        if (alpha == -1) alpha = 100;
        if (!s->mask) flags &= ~DRAW_MASK;
    } else {
        if (alpha == -1) alpha = 50;
        applyTintedCopyAlpha(flags, alpha);
    }
    if (!s->hasKeyPixels) flags |= DRAW_OPAQUE;
    drawClipped(*s, *target, int32_t(px), int32_t(py), clip, flags, colour, alpha);
}

void drawSpritePart(SpriteId id, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy, uint8_t flags,
                    uint16_t colour, int16_t alpha) {
    const Sprite* s;
    Sprite* target;
    if (!findDraw(id, s, target)) return;
    // Wide arithmetic: the arguments are the caller's, any value is possible.
    const int64_t ox = int64_t(dx) - sx, oy = int64_t(dy) - sy;
    int64_t left = sx, top = sy;
    int64_t right = int64_t(sx) + w, bottom = int64_t(sy) + h;
    if (right > s->width) right = s->width;
    if (bottom > s->height) bottom = s->height;
    if (right + ox > target->width) right = target->width - ox;
    if (bottom + oy > target->height) bottom = target->height - oy;
    if (left + ox < 0) left = -ox;
    if (top + oy < 0) top = -oy;
    // A rectangle reaching left of or above the sprite is clipped to it.
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (left >= right || top >= bottom) return;

    if (alpha == -1) alpha = 50;
    if (flags & DRAW_MASK) {
        if (!s->mask) flags &= ~DRAW_MASK;
    } else {
        applyTintedCopyAlpha(flags, alpha);
    }
    const Rect clip = {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
    drawClipped(*s, *target, int32_t(ox), int32_t(oy), clip, flags, colour, alpha);
}

void fillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
    Sprite* target = targetSprite();
    if (!target || target->bytesPerPixel != 2 || !target->pixels) return;
    const int32_t left = x < 0 ? 0 : x, top = y < 0 ? 0 : y;
    const int32_t right = x + w > target->width ? target->width : x + w;
    const int32_t bottom = y + h > target->height ? target->height : y + h;
    auto* pixels = reinterpret_cast<uint16_t*>(target->pixels);
    for (int32_t row = top; row < bottom; ++row)
        for (int32_t col = left; col < right; ++col) pixels[row * target->width + col] = colour;
}

}  // namespace br
