// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The vocabulary shared by every draw: the draw flags and the rectangle.
#pragma once

#include <cstdint>

namespace br {

// Draw flags; callers pass them as numbers, so the values are fixed.
enum : uint8_t {
    DRAW_OPAQUE = 0x01,       // every source pixel counts, no colour-key test
    DRAW_SOLID = 0x02,        // the colour replaces the sprite's pixels
    DRAW_TINT = 0x04,         // the destination under the sprite is tinted toward the colour
    DRAW_BLEND = 0x08,        // the sprite is blended with the destination
    DRAW_TINTED_COPY = 0x10,  // the sprite is copied, then tinted toward the colour
    DRAW_MASK = 0x40          // through the sprite's alpha mask
};

// Right and bottom are exclusive.
struct Rect {
    int32_t left, top, right, bottom;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
};

}  // namespace br
