// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Alpha masks and masked drawing: see mask_rows.h.
#include "gfx/mask_rows.h"

#include <cstddef>

#include "base/run_reset.h"
#include "gfx/row_vectors.h"

namespace br {

namespace {

using rows::Lanes;
using rows::Layout555;
using rows::Layout565;
using rows::loadVector;
using rows::runRow;
using rows::SimdVariants;
using rows::storeVector;

// h = mask - offset: above 251 the pixel is stored, from 4 to 251 it is mixed
// with weights h and 255 - h, otherwise left alone.
constexpr int32_t H_STORE = 251;
constexpr int32_t H_INVISIBLE = 3;

uint16_t mixPixel(uint16_t d, Rgb c, int32_t h) {
    const PixelFormat& f = pixelFormat();
    const Rgb b = f.unpack(d);
    return f.pack(uint8_t((b.r * (255 - h) + c.r * h) >> 8), uint8_t((b.g * (255 - h) + c.g * h) >> 8),
                  uint8_t((b.b * (255 - h) + c.b * h) >> 8));
}

void maskColourRowGeneral(uint16_t* dst, const uint8_t* mask, int32_t count, uint16_t colour, Rgb rgb, int16_t offset) {
    for (int32_t i = 0; i < count; ++i) {
        if (dst[i] == colour) continue;
        const int32_t h = mask[i] - offset;
        if (h > H_STORE)
            dst[i] = colour;
        else if (h > H_INVISIBLE)
            dst[i] = mixPixel(dst[i], rgb, h);
    }
}

void maskCopyRowGeneral(uint16_t* dst, const uint16_t* src, const uint8_t* mask, int32_t count, int16_t offset) {
    for (int32_t i = 0; i < count; ++i) {
        if (dst[i] == src[i]) continue;
        const int32_t h = mask[i] - offset;
        if (h > H_STORE)
            dst[i] = src[i];
        else if (h > H_INVISIBLE)
            dst[i] = mixPixel(dst[i], pixelFormat().unpack(src[i]), h);
    }
}

const MaskRows GENERAL_MASK_ROWS = {maskColourRowGeneral, maskCopyRowGeneral};
MaskRows installed = GENERAL_MASK_ROWS;

// Every outcome depends only on h = mask - offset with mask 0-255, so an
// offset beyond [-252, 255] acts like the nearest end; clamped, h fits in a
// signed 16-bit lane.
int16_t laneOffset(int16_t offset) { return offset < -252 ? -252 : offset > 255 ? 255 : offset; }

// COPY: the source pixels go through the mask, else the one colour. The
// weights differ by pixel, so the channels are taken as bare fields and
// joined accordingly (fewer operations than scaling every weight).
template <class L, bool COPY>
struct MaskBlock {
    static constexpr bool SOURCE = COPY, MASK = true;
    uint16_t colour;
    int16_t offset;
    template <int M>
    BR_INLINE void run(uint16_t* d, const uint16_t* s, const uint8_t* m) const {
        using V = typename Lanes<M>::U16;
        using S = typename Lanes<M>::S16;
        typename Lanes<M>::U8 mv;
        V dv, sv, sr, sg, sb, dr, dg, db, mixed;
        loadVector(dv, d);
        loadVector(mv, m);
        if constexpr (COPY)
            loadVector(sv, s);
        else
            sv = V{} + colour;
        L::fields(sv, sr, sg, sb);
        V wide;
        rows::widenBytes<M>(mv, wide);
        const S h = S(wide) - offset;
        const V w = V(h), wInv = 255 - w;
        L::fields(dv, dr, dg, db);
        L::joinFields(dr * wInv + sr * w, dg * wInv + sg * w, db * wInv + sb * w, mixed);
        V out = h > H_INVISIBLE ? mixed : dv;
        out = h > H_STORE ? sv : out;
        out = dv != sv ? out : dv;
        storeVector(d, out);
    }
};

// The colour's fields are its unpacked channels without their low zeros, so
// the block takes them from the colour itself.
struct MaskColourKind {
    template <class L, int N>
    BR_INLINE static void row(uint16_t* dst, const uint8_t* mask, int32_t count, uint16_t colour, Rgb, int16_t offset) {
        runRow<N>(MaskBlock<L, false>{colour, laneOffset(offset)}, dst, nullptr, mask, count);
    }
};

struct MaskCopyKind {
    template <class L, int N>
    BR_INLINE static void row(uint16_t* dst, const uint16_t* src, const uint8_t* mask, int32_t count, int16_t offset) {
        runRow<N>(MaskBlock<L, true>{0, laneOffset(offset)}, dst, src, mask, count);
    }
};

template <class L>
MaskRows maskRowsFor() {
    return {SimdVariants<MaskColourKind, L, MaskColourRowFn>::pick(),
            SimdVariants<MaskCopyKind, L, MaskCopyRowFn>::pick()};
}

}  // namespace

int16_t maskOffset(int16_t alpha) {
    if (alpha >= 100) return 0;
    return int16_t(int32_t(255.0f - float(alpha) * 2.56f));
}

const MaskRows& installedMaskRows() { return installed; }
const MaskRows& generalMaskRows() { return GENERAL_MASK_ROWS; }
MaskRows maskRows565() { return maskRowsFor<Layout565>(); }
MaskRows maskRows555() { return maskRowsFor<Layout555>(); }

void drawMaskRows(const Sprite& sprite, uint16_t* target, int32_t targetWidth, int32_t x, int32_t y, const Rect& clip,
                  uint8_t flags, uint16_t colour, int16_t alpha) {
    const bool solid = flags & DRAW_SOLID;
    const int32_t n = clip.width();
    if (!sprite.mask || n <= 0 || (!solid && sprite.bytesPerPixel != 2)) return;
    const int16_t offset = maskOffset(alpha);
    const uint8_t drawCode = pixelFormat().drawCode;
    installed = drawCode == DRAW_CODE_565   ? maskRows565()
                : drawCode == DRAW_CODE_555 ? maskRows555()
                                            : GENERAL_MASK_ROWS;
    const Rgb rgb = unpackColour(colour);
    const auto* src = reinterpret_cast<const uint16_t*>(sprite.pixels);
    for (int32_t row = clip.top; row < clip.bottom; ++row) {
        uint16_t* d = target + (ptrdiff_t(y) + row) * targetWidth + x + clip.left;
        const ptrdiff_t at = ptrdiff_t(row) * sprite.width + clip.left;
        if (solid)
            installed.maskColourRow(d, sprite.mask + at, n, colour, rgb, offset);
        else
            installed.maskCopyRow(d, src + at, sprite.mask + at, n, offset);
    }
}

namespace {
const ResetHook moduleReset([] { installed = GENERAL_MASK_ROWS; });
}  // namespace

}  // namespace br
