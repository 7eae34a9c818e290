// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sprite drawing: a sprite, or a rectangle of one, drawn into the current
// target with clipping, the alpha defaults and thresholds of each mode, and
// the hand-over to the row path (blit_rows.h) or the mask path (mask_rows.h).
#pragma once

#include <cstdint>

#include "gfx/draw_flags.h"
#include "gfx/sprites.h"

namespace br {

// Draws the sprite with its hot spot at (x, y). alpha is a percentage whose
// meaning depends on the mode, or -1 for the mode's default.
void drawSprite(SpriteId id, int32_t x, int32_t y, uint8_t flags, uint16_t colour, int16_t alpha);
// Draws the rectangle (sx, sy, w, h) of the sprite, clipped to it, with its
// corner at (dx, dy); the hot spot is not applied.
void drawSpritePart(SpriteId id, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy, uint8_t flags,
                    uint16_t colour, int16_t alpha);
// Fills the rectangle (x, y, w, h) of a 16-bit target with one colour, clipped to it.
void fillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour);

}  // namespace br
