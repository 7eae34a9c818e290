// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Placement, changed rows, conversion and the pointer's way back: see window_picture.h.
#include "platform/sdl/window_picture.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace br::platform {

namespace {

// A channel of 'bits' bits widened to 8 by repeating its top bits.
uint32_t widen(uint32_t value, int bits) {
    uint32_t v = value << (8 - bits);
    return v | (v >> bits);
}

// An 8-bit channel placed into its mask (any width up to 8 bits and beyond).
uint32_t intoMask(uint32_t channel8, uint32_t mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    int bits = 0;
    while ((mask >> (shift + bits)) & 1) ++bits;
    const uint32_t value = bits >= 8 ? channel8 << (bits - 8) : channel8 >> (8 - bits);
    return (value << shift) & mask;
}

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int clampTo(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

const uint16_t* rowOf(const uint16_t* picture, size_t pitch, int y) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(picture) + size_t(y) * pitch);
}

// Window pixels by the table, for any format.
struct ByTable {
    const PixelTable& table;
    uint32_t operator()(uint16_t c) const { return table[c]; }
};

// The usual window format, 8-8-8 red, green, blue from the top, computed as the
// table would hold it: a few shifts cost less than a look-up that misses the cache.
struct ToXrgb8888 {
    uint32_t operator()(uint16_t c) const {
        const uint32_t r = ((c >> 8) & 0xF8) | (c >> 13), g = ((c >> 3) & 0xFC) | ((c >> 9) & 3),
                       b = ((c << 3) & 0xF8) | ((c >> 2) & 7);
        return (r << 16) | (g << 8) | b;
    }
};

bool isXrgb8888(const PixelFormat& f) {
    return f.bytesPerPixel == 4 && f.redMask == 0xFF0000 && f.greenMask == 0xFF00 && f.blueMask == 0xFF;
}

// A window row need not start at a multiple of the pixel's size (its pitch is
// the window system's), so pixels are stored byte-wise.
template <typename Pixel>
inline void storePixel(Pixel* at, Pixel value) {
    std::memcpy(at, &value, sizeof value);
}

// One picture row, scaled across, into one window row: columns firstX..lastX.
// The common factors are fixed at compile time so that the inner loop unrolls.
template <typename Pixel, int SCALE, typename Convert>
void scaleRowBy(const uint16_t* source, const uint16_t* before, int firstX, int lastX, int offsetX, Convert convert,
                Pixel* target) {
    Pixel* out = target + firstX * SCALE + offsetX;
    for (int x = firstX; x <= lastX; ++x, out += SCALE) {
        if (before && before[x] == source[x]) continue;
        const Pixel value = Pixel(convert(source[x]));
        for (int k = 0; k < SCALE; ++k) storePixel(out + k, value);
    }
}

template <typename Pixel, typename Convert>
void scaleRow(const uint16_t* source, const uint16_t* before, int firstX, int lastX, int scale, int offsetX,
              Convert convert, Pixel* target) {
    switch (scale) {
        case 1: scaleRowBy<Pixel, 1>(source, before, firstX, lastX, offsetX, convert, target); return;
        case 2: scaleRowBy<Pixel, 2>(source, before, firstX, lastX, offsetX, convert, target); return;
        case 3: scaleRowBy<Pixel, 3>(source, before, firstX, lastX, offsetX, convert, target); return;
        case 4: scaleRowBy<Pixel, 4>(source, before, firstX, lastX, offsetX, convert, target); return;
        default: break;
    }
    for (int x = firstX; x <= lastX; ++x) {
        if (before && before[x] == source[x]) continue;
        const Pixel value = Pixel(convert(source[x]));
        Pixel* out = target + x * scale + offsetX;
        for (int k = 0; k < scale; ++k) storePixel(out + k, value);
    }
}

#if defined(__SSE2__)
// Eight 5-6-5 pixels as 8-8-8 (the same values as ToXrgb8888), four in each half.
inline __m128i loadEight(const uint16_t* source) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(source)); }

inline void widenEight(__m128i c, __m128i& low, __m128i& high) {
    const __m128i r = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(c, 8), _mm_set1_epi16(0xF8)), _mm_srli_epi16(c, 13));
    const __m128i g = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(c, 3), _mm_set1_epi16(0xFC)),
                                   _mm_and_si128(_mm_srli_epi16(c, 9), _mm_set1_epi16(3)));
    const __m128i b = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(c, 3), _mm_set1_epi16(0xF8)),
                                   _mm_and_si128(_mm_srli_epi16(c, 2), _mm_set1_epi16(7)));
    const __m128i gb = _mm_or_si128(_mm_slli_epi16(g, 8), b);
    low = _mm_unpacklo_epi16(gb, r);
    high = _mm_unpackhi_epi16(gb, r);
}

// One store of four pixels into each of the ROWS window rows (a picture row
// scaled down the window). Where the window's rows allow it the stores go
// straight to memory: the window system reads them from there, and a store
// through the cache would first fetch each line the window system last read.
template <int ROWS, bool STREAM>
inline void put(uint8_t* at, size_t pitch, __m128i v) {
    for (int k = 0; k < ROWS; ++k) {
        auto* line = reinterpret_cast<__m128i*>(at + size_t(k) * pitch);
        if constexpr (STREAM)
            _mm_stream_si128(line, v);
        else
            _mm_storeu_si128(line, v);
    }
}

// Four window pixels, each repeated SCALE times across, from 'at' on.
template <int SCALE, bool STREAM>
inline uint8_t* putScaled(uint8_t* at, size_t pitch, __m128i four) {
    if constexpr (SCALE == 1) {
        put<SCALE, STREAM>(at, pitch, four);
    } else if constexpr (SCALE == 2) {
        put<SCALE, STREAM>(at, pitch, _mm_unpacklo_epi32(four, four));
        put<SCALE, STREAM>(at + 16, pitch, _mm_unpackhi_epi32(four, four));
    } else if constexpr (SCALE == 3) {
        put<SCALE, STREAM>(at, pitch, _mm_shuffle_epi32(four, _MM_SHUFFLE(1, 0, 0, 0)));
        put<SCALE, STREAM>(at + 16, pitch, _mm_shuffle_epi32(four, _MM_SHUFFLE(2, 2, 1, 1)));
        put<SCALE, STREAM>(at + 32, pitch, _mm_shuffle_epi32(four, _MM_SHUFFLE(3, 3, 3, 2)));
    } else {
        static_assert(SCALE == 4);
        put<SCALE, STREAM>(at, pitch, _mm_shuffle_epi32(four, _MM_SHUFFLE(0, 0, 0, 0)));
        put<SCALE, STREAM>(at + 16, pitch, _mm_shuffle_epi32(four, _MM_SHUFFLE(1, 1, 1, 1)));
        put<SCALE, STREAM>(at + 32, pitch, _mm_shuffle_epi32(four, _MM_SHUFFLE(2, 2, 2, 2)));
        put<SCALE, STREAM>(at + 48, pitch, _mm_shuffle_epi32(four, _MM_SHUFFLE(3, 3, 3, 3)));
    }
    return at + 16 * SCALE;
}

// One picture row into an 8-8-8 window row, eight pixels at a time; with a
// row shown before, eights that have not changed are left as they are.
template <int SCALE, bool STREAM>
void xrgbRowBy(const uint16_t* source, const uint16_t* before, int firstX, int lastX, int offsetX, uint8_t* row,
               size_t pitch) {
    int x = firstX;
    for (; x + 8 <= lastX + 1; x += 8) {
        const __m128i now = loadEight(source + x);
        if (before && _mm_movemask_epi8(_mm_cmpeq_epi16(now, loadEight(before + x))) == 0xFFFF) continue;
        __m128i low, high;
        widenEight(now, low, high);
        uint8_t* at = row + size_t(x * SCALE + offsetX) * 4;
        putScaled<SCALE, STREAM>(putScaled<SCALE, STREAM>(at, pitch, low), pitch, high);
    }
    for (; x <= lastX; ++x) {
        if (before && before[x] == source[x]) continue;
        const uint32_t value = ToXrgb8888{}(source[x]);
        uint8_t* at = row + size_t(x * SCALE + offsetX) * 4;
        for (int k = 0; k < SCALE; ++k, at += 4)
            for (int down = 0; down < SCALE; ++down) std::memcpy(at + size_t(down) * pitch, &value, 4);
    }
}

template <int SCALE>
void xrgbRowBy(const uint16_t* source, const uint16_t* before, int firstX, int lastX, int offsetX, uint8_t* row,
               size_t pitch) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(row) + uintptr_t(firstX * SCALE + offsetX) * 4;
    if (((start | pitch) & 15) == 0)
        xrgbRowBy<SCALE, true>(source, before, firstX, lastX, offsetX, row, pitch);
    else
        xrgbRowBy<SCALE, false>(source, before, firstX, lastX, offsetX, row, pitch);
}
#endif

// One picture row into the 'scale' rows of an 8-8-8 window from 'row' down;
// false when only the first row was written.
bool xrgbRows(const uint16_t* source, const uint16_t* before, int firstX, int lastX, int scale, int offsetX,
              uint8_t* row, size_t pitch) {
#if defined(__SSE2__)
    switch (scale) {
        case 1: xrgbRowBy<1>(source, before, firstX, lastX, offsetX, row, pitch); return true;
        case 2: xrgbRowBy<2>(source, before, firstX, lastX, offsetX, row, pitch); return true;
        case 3: xrgbRowBy<3>(source, before, firstX, lastX, offsetX, row, pitch); return true;
        case 4: xrgbRowBy<4>(source, before, firstX, lastX, offsetX, row, pitch); return true;
        default: break;
    }
#endif
    scaleRow(source, before, firstX, lastX, scale, offsetX, ToXrgb8888{}, reinterpret_cast<uint32_t*>(row));
    return false;
}

}  // namespace

Placement placePicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
    Placement p;
    if (pictureWidth <= 0 || pictureHeight <= 0) return p;
    const int across = windowWidth / pictureWidth, down = windowHeight / pictureHeight;
    p.scale = across < down ? across : down;
    if (p.scale < 1) {
        p.scale = 1;
        return p;  // top-left, clipped
    }
    p.offsetX = (windowWidth - pictureWidth * p.scale) / 2;
    p.offsetY = (windowHeight - pictureHeight * p.scale) / 2;
    return p;
}

void pictureOfWindowPoint(const Placement& placement, int pictureWidth, int pictureHeight, int windowX, int windowY,
                          int& pictureX, int& pictureY) {
    const int scale = placement.scale > 0 ? placement.scale : 1;
    pictureX = clampTo(floorDiv(windowX - placement.offsetX, scale), 0, pictureWidth - 1);
    pictureY = clampTo(floorDiv(windowY - placement.offsetY, scale), 0, pictureHeight - 1);
}

RowBand changedRowBand(const uint16_t* before, size_t beforePitch, const uint16_t* now, size_t nowPitch, int width,
                       int height) {
    RowBand band;
    const size_t bytes = size_t(width) * 2;
    int y = 0;
    while (y < height && std::memcmp(rowOf(before, beforePitch, y), rowOf(now, nowPitch, y), bytes) == 0) ++y;
    if (y == height) return band;
    band.first = y;
    int last = height - 1;
    while (last > y && std::memcmp(rowOf(before, beforePitch, last), rowOf(now, nowPitch, last), bytes) == 0) --last;
    band.last = last;
    return band;
}

void PixelTable::build(const PixelFormat& format) {
    if (pixels_ && std::memcmp(&format, &format_, sizeof format) == 0) return;
    format_ = format;
    if (!pixels_) pixels_ = std::make_unique<uint32_t[]>(65536);
    for (uint32_t c = 0; c < 65536; ++c) {
        const uint32_t r = widen(c >> 11, 5), g = widen((c >> 5) & 63, 6), b = widen(c & 31, 5);
        pixels_[c] = intoMask(r, format.redMask) | intoMask(g, format.greenMask) | intoMask(b, format.blueMask);
    }
}

RowBand convertRows565(const uint16_t* picture, size_t picturePitch, int pictureWidth, RowBand band,
                       const Placement& placement, const PixelTable& table, const WindowPixels& window,
                       const uint16_t* before, size_t beforePitch) {
    RowBand written;
    const int s = placement.scale > 0 ? placement.scale : 1;
    const int bpp = table.format().bytesPerPixel;
    if (band.empty() || !table.built() || (bpp != 2 && bpp != 3 && bpp != 4)) return written;
    // The picture columns whose whole scaled block lies in the window (the
    // placement never cuts a block: it clips only at scale 1).
    const int firstX = clampTo(floorDiv(-placement.offsetX + s - 1, s), 0, pictureWidth);
    const int lastX = clampTo(floorDiv(window.width - placement.offsetX, s) - 1, -1, pictureWidth - 1);
    if (firstX > lastX) return written;
    const bool xrgb = isXrgb8888(table.format());
    for (int y = band.first; y <= band.last; ++y) {
        const int top = y * s + placement.offsetY;
        if (top < 0 || top + s > window.height) continue;
        const uint16_t* source = rowOf(picture, picturePitch, y);
        const uint16_t* shown = before ? rowOf(before, beforePitch, y) : nullptr;
        if (written.empty()) written.first = top;
        written.last = top + s - 1;
        if (shown && std::memcmp(shown, source, size_t(pictureWidth) * 2) == 0) continue;
        uint8_t* row = window.pixels + size_t(top) * window.pitch;
        bool allRows = false;
        if (xrgb) {
            allRows = xrgbRows(source, shown, firstX, lastX, s, placement.offsetX, row, window.pitch);
        } else if (bpp == 4) {
            scaleRow(source, shown, firstX, lastX, s, placement.offsetX, ByTable{table},
                     reinterpret_cast<uint32_t*>(row));
        } else if (bpp == 2) {
            scaleRow(source, shown, firstX, lastX, s, placement.offsetX, ByTable{table},
                     reinterpret_cast<uint16_t*>(row));
        } else {
            for (int x = firstX; x <= lastX; ++x) {
                if (shown && shown[x] == source[x]) continue;
                const uint32_t value = table[source[x]];
                uint8_t bytes[4];
                std::memcpy(bytes, &value, 4);
                for (int k = 0; k < s; ++k) std::memcpy(row + size_t((x * s + placement.offsetX + k) * 3), bytes, 3);
            }
        }
        const size_t used = size_t((lastX - firstX + 1) * s * bpp);
        const uint8_t* first = row + size_t((firstX * s + placement.offsetX) * bpp);
        for (int k = 1; k < s && !allRows; ++k)
            std::memcpy(window.pixels + size_t(top + k) * window.pitch + size_t((firstX * s + placement.offsetX) * bpp),
                        first, used);
    }
#if defined(__SSE2__)
    _mm_sfence();  // the stores that went straight to memory are seen by the window system
#endif
    return written;
}

}  // namespace br::platform
