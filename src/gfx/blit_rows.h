// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Row blitters and blending: the blend state, the four blending row
// functions in their general, 5-6-5 and 5-5-5 versions, and the row path that
// walks a clipped rectangle for every draw mode except the alpha mask.
//
// The general versions unpack and pack each pixel through the pixel format;
// the per-format versions work on the 16-bit fields, many pixels at a time,
// with the same results, and add the cheaper 50 % blend ("fast" path).
#pragma once

#include <cstdint>

#include "gfx/draw_flags.h"

namespace br {

struct BlendState {
    int32_t k;                    // destination weight 0-255: the whole part of alpha x 2.55
    int32_t kInv;                 // 255 - k: the weight of the source or of the colour
    int32_t tintR, tintG, tintB;  // kInv x the colour's unpacked channels
    uint16_t halfColour;          // (colour >> 1) & half mask
    bool fast;                    // the 50 % shortcut is on
};

using BlendRowFn = void (*)(uint16_t* dst, const uint16_t* src, int32_t count);
using BlendKeyedRowFn = void (*)(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key);
using TintRowFn = void (*)(uint16_t* dst, int32_t count);
using TintKeyedRowFn = void (*)(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key);
using TintedCopyRowFn = void (*)(uint16_t* dst, const uint16_t* src, int32_t count);

struct BlendRows {
    BlendRowFn blendRow;            // dst = blend(src, dst) where they differ
    BlendKeyedRowFn blendKeyedRow;  // the same where src is not the key
    TintRowFn tintRow;              // dst = tint(dst)
    TintKeyedRowFn tintKeyedRow;    // the same where src is not the key
    // The tinted copy in one pass: dst = tint(src), the same as copying src
    // and tinting it; the keyed one where src is not the key.
    TintedCopyRowFn tintedCopyRow;
    TintKeyedRowFn tintedCopyKeyedRow;
};

const BlendState& blendState();
// Prepares the weights for one draw and installs the row functions that fit
// the pixel format.
void setBlendLevel(uint16_t colour, int16_t alpha);

// The row functions in force; the general ones until the first setBlendLevel.
const BlendRows& installedBlendRows();
const BlendRows& generalBlendRows();
// The per-format versions for the current instruction-set level.
BlendRows blendRows565();
BlendRows blendRows555();

// The row path of a draw without the alpha mask. src holds the sprite's
// pixels, srcWidth to a row; it is nullptr when they are not 16-bit, and then
// only the modes that never read them (opaque solid, opaque tint) draw.
// (x, y) is where the sprite's pixel (0, 0) lands in the target; clip is in
// sprite coordinates and lies inside both the sprite and the target.
void drawRows(const uint16_t* src, int32_t srcWidth, uint16_t* target, int32_t targetWidth, int32_t x, int32_t y,
              const Rect& clip, uint16_t key, uint8_t flags, uint16_t colour, int16_t alpha);

}  // namespace br
