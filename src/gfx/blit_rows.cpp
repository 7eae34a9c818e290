// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Row blitters and blending: see blit_rows.h.
#include "gfx/blit_rows.h"

#include <cstddef>
#include <cstring>

#include "base/run_reset.h"
#include "gfx/pixel_format.h"
#include "gfx/row_vectors.h"

namespace br {

namespace {

using rows::ChannelWeights;
using rows::Lanes;
using rows::Layout555;
using rows::Layout565;
using rows::loadVector;
using rows::runRow;
using rows::SimdVariants;
using rows::storeVector;

// The level that setBlendLevel leaves for the row functions: k weighs what is already in the
// picture, kInv what is laid over it, and after each call the two add up to 255. The reset hook at
// the end of the file repeats these values, so change both together.
BlendState state = {0, 255, 0, 0, 0, 0, false};

// ---- general versions: every pixel through the format's unpack and pack

uint16_t blendPixel(uint16_t s, uint16_t d) {
    const PixelFormat& f = pixelFormat();
    const Rgb a = f.unpack(s), b = f.unpack(d);
    // Alpha 25 gives k = 63 and kInv = 192, so a source channel of 200 over a destination of 100
    // becomes (192 x 200 + 63 x 100) >> 8 = 174. The largest sum, 255 x 255, shifts down to 254,
    // so the cast to a byte loses nothing.
    return f.pack(uint8_t((state.kInv * a.r + state.k * b.r) >> 8), uint8_t((state.kInv * a.g + state.k * b.g) >> 8),
                  uint8_t((state.kInv * a.b + state.k * b.b) >> 8));
}

uint16_t tintPixel(uint16_t d) {
    const PixelFormat& f = pixelFormat();
    const Rgb b = f.unpack(d);
    // tintR, tintG and tintB already hold kInv times the colour's channels, so each pixel costs
    // one multiplication a channel.
    return f.pack(uint8_t((state.k * b.r + state.tintR) >> 8), uint8_t((state.k * b.g + state.tintG) >> 8),
                  uint8_t((state.k * b.b + state.tintB) >> 8));
}

void blendRowGeneral(uint16_t* dst, const uint16_t* src, int32_t count) {
    // Equal pixels are skipped for the result, not just for speed: the weights add up to 255 but
    // the shift divides by 256, so 200 blended with 200 would come out as 199 and a still picture
    // would darken with each pass.
    for (int32_t i = 0; i < count; ++i)
        if (src[i] != dst[i]) dst[i] = blendPixel(src[i], dst[i]);
}

void blendKeyedRowGeneral(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
    // The key test comes first, so a key pixel leaves the destination as it is whatever its
    // colour.
    for (int32_t i = 0; i < count; ++i)
        if (src[i] != key && src[i] != dst[i]) dst[i] = blendPixel(src[i], dst[i]);
}

void tintRowGeneral(uint16_t* dst, int32_t count) {
    for (int32_t i = 0; i < count; ++i) dst[i] = tintPixel(dst[i]);
}

void tintKeyedRowGeneral(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
    // Here src is a stencil: it decides which pixels of dst are tinted, and its own colours do not
    // reach dst.
    for (int32_t i = 0; i < count; ++i)
        if (src[i] != key) dst[i] = tintPixel(dst[i]);
}

void tintedCopyRowGeneral(uint16_t* dst, const uint16_t* src, int32_t count) {
    // The tint is worked out from src and replaces dst, whose old pixels have no part in the
    // result.
    for (int32_t i = 0; i < count; ++i) dst[i] = tintPixel(src[i]);
}

void tintedCopyKeyedRowGeneral(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
    for (int32_t i = 0; i < count; ++i)
        if (src[i] != key) dst[i] = tintPixel(src[i]);
}

// The entries are matched to the fields of BlendRows by position, and blendRowsFor lists its own
// in the same order. Two neighbours of the same signature, if swapped, would still compile.
const BlendRows GENERAL_ROWS = {blendRowGeneral,     blendKeyedRowGeneral, tintRowGeneral,
                                tintKeyedRowGeneral, tintedCopyRowGeneral, tintedCopyKeyedRowGeneral};
// Replaced by setBlendLevel to suit the pixel format; until its first call the general rows serve.
BlendRows installed = GENERAL_ROWS;

// ---- per-format versions: blocks of M pixels on the 16-bit fields

// blend(s, d) = (kInv x s + k x d) >> 8 per channel, where s differs from d
// (and from the key when keyed). A key pixel is first replaced by d, so that
// one comparison decides: GCC 12 splits two chained AVX-512 selections into
// single lanes.
template <class L, bool KEYED>
struct BlendBlock {
    // SOURCE tells whether run loads from s. It must agree with the loads below, since a block
    // that does not read s may be given a null source.
    static constexpr bool SOURCE = true, MASK = false;
    ChannelWeights<L> k, kInv;
    uint16_t key;
    template <int M>
    BR_INLINE void run(uint16_t* d, const uint16_t* s, const uint8_t*) const {
        using V = typename Lanes<M>::U16;
        V sv, dv, sr, sg, sb, dr, dg, db, out;
        loadVector(sv, s);
        loadVector(dv, d);
        L::fields(sv, sr, sg, sb);
        L::fields(dv, dr, dg, db);
        // The three sums go to join before any division by 256; with channels of 8 bits and
        // weights that add up to 255 they stay within 65025, which an unsigned 16-bit lane holds.
        L::join(sr * kInv.r + dr * k.r, sg * kInv.g + dg * k.g, sb * kInv.b + db * k.b, out);
        V live = sv;
        if constexpr (KEYED) live = sv == key ? dv : sv;
        // The whole vector is stored, so a lane that must not change gets its old value from dv.
        out = live != dv ? out : dv;
        storeVector(d, out);
    }
};

// The 50 % shortcut: half of each pixel with the low bits dropped, added.
template <bool KEYED>
struct HalfBlendBlock {
    static constexpr bool SOURCE = true, MASK = false;
    uint16_t half, key;
    template <int M>
    BR_INLINE void run(uint16_t* d, const uint16_t* s, const uint8_t*) const {
        using V = typename Lanes<M>::U16;
        V sv, dv;
        loadVector(sv, s);
        loadVector(dv, d);
        // The shift pushes the lowest bit of one channel into the top of the next, and the mask
        // clears it. In 565 the mask for this is 0x7BEF: white over black gives 0x7BEF + 0. Each
        // half is at most half of its channel's range, so the sum cannot carry into the
        // neighbouring channel.
        V out = ((sv >> 1) & half) + ((dv >> 1) & half);
        V live = sv;
        if constexpr (KEYED) live = sv == key ? dv : sv;
        out = live != dv ? out : dv;
        storeVector(d, out);
    }
};

// tint(p) = (k x p + kInv x colour) >> 8 per channel, of d in place or, for
// the tinted copy (COPY), of s stored into d.
template <class L, bool KEYED, bool COPY>
struct TintBlock {
    // A plain tint in place reads no source, so TintKind can pass null for it.
    static constexpr bool SOURCE = KEYED || COPY, MASK = false;
    ChannelWeights<L> k;
    uint16_t tintR, tintG, tintB, key;
    template <int M>
    BR_INLINE void run(uint16_t* d, const uint16_t* s, const uint8_t*) const {
        using V = typename Lanes<M>::U16;
        V dv, sv, r, g, b, out;
        loadVector(dv, d);
        if constexpr (KEYED || COPY) loadVector(sv, s);
        if constexpr (COPY)
            L::fields(sv, r, g, b);
        else
            L::fields(dv, r, g, b);
        // The added terms are kInv x colour, computed once for the level, and must be on the same
        // scale as channel x k.
        L::join(r * k.r + tintR, g * k.g + tintG, b * k.b + tintB, out);
        if constexpr (KEYED) out = sv != key ? out : dv;
        storeVector(d, out);
    }
};

template <bool KEYED, bool COPY>
struct HalfTintBlock {
    static constexpr bool SOURCE = KEYED || COPY, MASK = false;
    uint16_t half, halfColour, key;
    template <int M>
    BR_INLINE void run(uint16_t* d, const uint16_t* s, const uint8_t*) const {
        using V = typename Lanes<M>::U16;
        V dv, sv, out;
        loadVector(dv, d);
        if constexpr (KEYED || COPY) loadVector(sv, s);
        // halfColour was shifted and masked when the level was set, so just the pixel is halved
        // here.
        if constexpr (COPY)
            out = ((sv >> 1) & half) + halfColour;
        else
            out = ((dv >> 1) & half) + halfColour;
        if constexpr (KEYED) out = sv != key ? out : dv;
        storeVector(d, out);
    }
};

template <bool KEYED>
struct BlendKindOf {
    template <class L, int N>
    BR_INLINE static void blend(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
        // The choice between shortcut and weights is made once a row, outside the pixel loop. The
        // state must have been set for the format L stands for, because halfMask comes from the
        // current format.
        if (state.fast)
            runRow<N>(HalfBlendBlock<KEYED>{pixelFormat().halfMask, key}, dst, src, nullptr, count);
        else
            runRow<N>(BlendBlock<L, KEYED>{ChannelWeights<L>(state.k), ChannelWeights<L>(state.kInv), key}, dst, src,
                      nullptr, count);
    }
};

template <bool KEYED, bool COPY>
struct TintKindOf {
    template <class L, int N>
    BR_INLINE static void tint(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
        if (state.fast)
            runRow<N>(HalfTintBlock<KEYED, COPY>{pixelFormat().halfMask, state.halfColour, key}, dst, src, nullptr,
                      count);
        else
            runRow<N>(TintBlock<L, KEYED, COPY>{ChannelWeights<L>(state.k), uint16_t(state.tintR),
                                                uint16_t(state.tintG), uint16_t(state.tintB), key},
                      dst, src, nullptr, count);
    }
};

struct BlendKind {
    template <class L, int N>
    BR_INLINE static void row(uint16_t* dst, const uint16_t* src, int32_t count) {
        // The 0 is a placeholder: with KEYED false the block does not look at the key, and black
        // pixels are blended like others.
        BlendKindOf<false>::blend<L, N>(dst, src, count, 0);
    }
};

struct BlendKeyedKind {
    template <class L, int N>
    BR_INLINE static void row(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
        BlendKindOf<true>::blend<L, N>(dst, src, count, key);
    }
};

struct TintKind {
    template <class L, int N>
    BR_INLINE static void row(uint16_t* dst, int32_t count) {
        TintKindOf<false, false>::tint<L, N>(dst, nullptr, count, 0);
    }
};

struct TintKeyedKind {
    template <class L, int N>
    BR_INLINE static void row(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
        TintKindOf<true, false>::tint<L, N>(dst, src, count, key);
    }
};

struct TintedCopyKind {
    template <class L, int N>
    BR_INLINE static void row(uint16_t* dst, const uint16_t* src, int32_t count) {
        TintKindOf<false, true>::tint<L, N>(dst, src, count, 0);
    }
};

struct TintedCopyKeyedKind {
    template <class L, int N>
    BR_INLINE static void row(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
        TintKindOf<true, true>::tint<L, N>(dst, src, count, key);
    }
};

template <class L>
BlendRows blendRowsFor() {
    // Same order as GENERAL_ROWS. The keyed tinted copy shares TintKeyedRowFn because its
    // parameters are the same as the keyed tint's.
    return {SimdVariants<BlendKind, L, BlendRowFn>::pick(),
            SimdVariants<BlendKeyedKind, L, BlendKeyedRowFn>::pick(),
            SimdVariants<TintKind, L, TintRowFn>::pick(),
            SimdVariants<TintKeyedKind, L, TintKeyedRowFn>::pick(),
            SimdVariants<TintedCopyKind, L, TintedCopyRowFn>::pick(),
            SimdVariants<TintedCopyKeyedKind, L, TintKeyedRowFn>::pick()};
}

// ---- rows that do not depend on the format: keyed copy and solid colour

struct CopyKeyedBlock {
    static constexpr bool SOURCE = true, MASK = false;
    uint16_t key;
    template <int M>
    BR_INLINE void run(uint16_t* d, const uint16_t* s, const uint8_t*) const {
        using V = typename Lanes<M>::U16;
        V sv, dv;
        loadVector(sv, s);
        // The destination is needed even for a copy: the store covers the whole block, and key
        // pixels must write back what was there.
        loadVector(dv, d);
        dv = sv != key ? sv : dv;
        storeVector(d, dv);
    }
};

template <bool KEYED>
struct SolidBlock {
    static constexpr bool SOURCE = KEYED, MASK = false;
    uint16_t colour, key;
    template <int M>
    BR_INLINE void run(uint16_t* d, const uint16_t* s, const uint8_t*) const {
        using V = typename Lanes<M>::U16;
        // Adding a scalar to a zero vector puts the colour into each lane.
        V out = V{} + colour;
        if constexpr (KEYED) {
            V sv, dv;
            loadVector(sv, s);
            loadVector(dv, d);
            out = sv != key ? out : dv;
        }
        storeVector(d, out);
    }
};

using CopyKeyedRowFn = void (*)(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key);
using SolidRowFn = void (*)(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t colour, uint16_t key);

struct CopyKeyedKind {
    template <class, int N>
    BR_INLINE static void row(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
        runRow<N>(CopyKeyedBlock{key}, dst, src, nullptr, count);
    }
};

// src is null for the opaque fill.
struct SolidKind {
    template <class, int N>
    BR_INLINE static void row(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t colour, uint16_t key) {
        // One signature serves both fills, and a null src picks the one that ignores the key.
        if (src)
            runRow<N>(SolidBlock<true>{colour, key}, dst, src, nullptr, count);
        else
            runRow<N>(SolidBlock<false>{colour, key}, dst, nullptr, nullptr, count);
    }
};

}  // namespace

const BlendState& blendState() { return state; }

void setBlendLevel(uint16_t colour, int16_t alpha) {
    const PixelFormat& f = pixelFormat();
    // From 48 to 52 the exact weights give way to an even half and half, provided the format has a
    // mask for it. The general rows do not look at fast and use k at these levels too.
    state.fast = alpha >= 48 && alpha <= 52 && f.halfMask != 0;
    if (state.fast) state.halfColour = uint16_t((colour >> 1) & f.halfMask);
    // Single precision on purpose: 100 gives 255 here and 254 in double.
    int32_t k = int32_t(float(alpha) * 2.55f);
    // An alpha outside 0 ... 100 is clamped: 120 would give 306 and becomes 255. kInv and the tint
    // terms below are derived from k, so it must be settled first.
    state.k = k < 0 ? 0 : k > 255 ? 255 : k;
    state.kInv = 255 - state.k;
    const Rgb c = f.unpack(colour);
    state.tintR = state.kInv * c.r;
    state.tintG = state.kInv * c.g;
    state.tintB = state.kInv * c.b;
    // Chosen anew at each call, so a change of pixel format takes effect with the next level set;
    // until then the state and the rows still belong to the old format.
    installed = f.drawCode == DRAW_CODE_565   ? blendRows565()
                : f.drawCode == DRAW_CODE_555 ? blendRows555()
                                              : GENERAL_ROWS;
}

// A reference to the live set: its entries change when setBlendLevel runs.
const BlendRows& installedBlendRows() { return installed; }
const BlendRows& generalBlendRows() { return GENERAL_ROWS; }
BlendRows blendRows565() { return blendRowsFor<Layout565>(); }
BlendRows blendRows555() { return blendRowsFor<Layout555>(); }

// x and y place the source's top-left corner in the target, while clip is in the source's own
// coordinates. Nothing here checks the bounds, so the caller must have cut clip to both pictures.
void drawRows(const uint16_t* src, int32_t srcWidth, uint16_t* target, int32_t targetWidth, int32_t x, int32_t y,
              const Rect& clip, uint16_t key, uint8_t flags, uint16_t colour, int16_t alpha) {
    const bool opaque = flags & DRAW_OPAQUE;
    uint8_t mode = flags & ~(DRAW_OPAQUE | DRAW_MASK);
    // Alpha is the share of the destination that stays. Below 2 a tint becomes solid colour and a
    // blend a plain copy, which are exact where the weights would lose a step; above 98 nothing is
    // drawn. A tinted copy is left out, since even at 100 it has to store the source.
    if (mode == DRAW_TINT || mode == DRAW_BLEND) {
        if (alpha < 2)
            mode = mode == DRAW_TINT ? DRAW_SOLID : 0;
        else if (alpha > 98)
            return;
    }
    if (mode == DRAW_TINT || mode == DRAW_TINTED_COPY)
        setBlendLevel(colour, alpha);
    else if (mode == DRAW_BLEND)
        setBlendLevel(0, alpha);
    else if (mode != 0 && mode != DRAW_SOLID)
        return;

    // An opaque fill or tint touches the target alone, so those two may come without a source;
    // other modes draw nothing then.
    const bool readsSource = !(opaque && (mode == DRAW_SOLID || mode == DRAW_TINT));
    const int32_t n = clip.width();
    if ((readsSource && !src) || n <= 0) return;

    const BlendRows& r = installed;
    // An opaque copy of whole rows into a target of the same width is one
    // block copy.
    if (mode == 0 && opaque && x == 0 && n == srcWidth && n == targetWidth) {
        // With a clip as wide as the source its left edge is 0, so no column offset is added. The
        // factor 2 is the bytes of a pixel.
        std::memmove(target + (ptrdiff_t(y) + clip.top) * targetWidth, src + ptrdiff_t(clip.top) * srcWidth,
                     size_t(n) * size_t(clip.height()) * 2);
        return;
    }
    // Keyed copies and solid colour are the same in every format.
    const CopyKeyedRowFn copyKeyed = SimdVariants<CopyKeyedKind, Layout565, CopyKeyedRowFn>::pick();
    // The layout is named just to fill the template's parameter; neither kind uses it.
    const SolidRowFn solid = SimdVariants<SolidKind, Layout565, SolidRowFn>::pick();
    for (int32_t row = clip.top; row < clip.bottom; ++row) {
        // With x = 10, y = 5, a target 640 wide and a clip whose left is 2, row 1 starts at 6 x
        // 640 + 12 = 3852. The widening to ptrdiff_t keeps the product from overflowing 32 bits.
        uint16_t* d = target + (ptrdiff_t(y) + row) * targetWidth + x + clip.left;
        const uint16_t* s = src ? src + ptrdiff_t(row) * srcWidth + clip.left : nullptr;
        switch (mode) {
            case 0:
                if (opaque)
                    std::memmove(d, s, size_t(n) * 2);
                else
                    copyKeyed(d, s, n, key);
                break;
            // An opaque fill passes null even when a source was given, which is how the row
            // function knows to skip the key.
            case DRAW_SOLID: solid(d, opaque ? nullptr : s, n, colour, key); break;
            case DRAW_TINT:
                if (opaque)
                    r.tintRow(d, n);
                else
                    r.tintKeyedRow(d, s, n, key);
                break;
            case DRAW_BLEND:
                if (opaque)
                    r.blendRow(d, s, n);
                else
                    r.blendKeyedRow(d, s, n, key);
                break;
            case DRAW_TINTED_COPY:
                if (opaque)
                    r.tintedCopyRow(d, s, n);
                else
                    r.tintedCopyKeyedRow(d, s, n, key);
                break;
        }
    }
}

namespace {
// Brings back the starting level and rows together, so no weights or format-bound functions from
// earlier drawing remain.
const ResetHook moduleReset([] {
    state = {0, 255, 0, 0, 0, 0, false};
    installed = GENERAL_ROWS;
});
}  // namespace

}  // namespace br
