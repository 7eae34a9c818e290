// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Alpha masks and masked drawing: the mask offset, the two masked row
// functions in their general, 5-6-5 and 5-5-5 versions, and the mask path that
// walks a clipped rectangle through a sprite's mask. The mask alone decides:
// the colour key and DRAW_OPAQUE play no part.
#pragma once

#include <cstdint>

#include "gfx/draw_flags.h"
#include "gfx/pixel_format.h"
#include "gfx/sprites.h"

namespace br {

// 0 from alpha 100 up, else the whole part of 255 - alpha x 2.56 (single
// precision): mask values within 3 of it are invisible.
int16_t maskOffset(int16_t alpha);

using MaskColourRowFn = void (*)(uint16_t* dst, const uint8_t* mask, int32_t count, uint16_t colour, Rgb rgb,
                                 int16_t offset);
using MaskCopyRowFn = void (*)(uint16_t* dst, const uint16_t* src, const uint8_t* mask, int32_t count, int16_t offset);

struct MaskRows {
    MaskColourRowFn maskColourRow;  // the colour (unpacked in rgb) laid through the mask
    MaskCopyRowFn maskCopyRow;      // src laid through the mask
};

// The row functions in force; the general ones until the first masked draw.
const MaskRows& installedMaskRows();
const MaskRows& generalMaskRows();
MaskRows maskRows565();
MaskRows maskRows555();

// The mask path: sprite has a mask; (x, y) is where its pixel (0, 0) lands in
// the target; clip is in sprite coordinates and inside both. With DRAW_SOLID
// the colour goes through the mask, otherwise the sprite's 16-bit pixels.
void drawMaskRows(const Sprite& sprite, uint16_t* target, int32_t targetWidth, int32_t x, int32_t y, const Rect& clip,
                  uint8_t flags, uint16_t colour, int16_t alpha);

}  // namespace br
