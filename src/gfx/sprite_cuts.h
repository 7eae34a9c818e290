// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sprite cuts: a rectangle of a page becomes its own sprite, trimmed to its
// visible content and keeping where that content sat in the cell; or the
// brightness of a rectangle becomes the alpha mask of a sprite.
#pragma once

#include <cstdint>

#include "gfx/draw_flags.h"
#include "gfx/sprites.h"

namespace br {

enum : uint8_t {
    CUT_BRIGHTNESS_MASK = 0x04  // the rectangle's brightness becomes dst's mask; dst's pixels stay
};

// Shrinks rect (inside src) past its rows and columns of key pixels, always
// keeping at least one row and column. False when rect is not inside src.
bool trimToContent(SpriteId src, Rect& rect);
// Cuts the cell (x, y, width, height) of src into dst.
bool defineSprite(SpriteId dst, SpriteId src, uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                  uint8_t cutFlags);

}  // namespace br
