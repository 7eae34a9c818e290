// Placement, changed rows, conversion and the pointer's way back: see window_picture.h.
#include "platform/sdl/window_picture.h"

#include <cstring>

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
void scaleRowBy(const uint16_t* source, int firstX, int lastX, int offsetX, Convert convert, Pixel* target) {
    Pixel* out = target + firstX * SCALE + offsetX;
    for (int x = firstX; x <= lastX; ++x, out += SCALE) {
        const Pixel value = Pixel(convert(source[x]));
        for (int k = 0; k < SCALE; ++k) storePixel(out + k, value);
    }
}

template <typename Pixel, typename Convert>
void scaleRow(const uint16_t* source, int firstX, int lastX, int scale, int offsetX, Convert convert, Pixel* target) {
    switch (scale) {
        case 1: scaleRowBy<Pixel, 1>(source, firstX, lastX, offsetX, convert, target); return;
        case 2: scaleRowBy<Pixel, 2>(source, firstX, lastX, offsetX, convert, target); return;
        case 3: scaleRowBy<Pixel, 3>(source, firstX, lastX, offsetX, convert, target); return;
        case 4: scaleRowBy<Pixel, 4>(source, firstX, lastX, offsetX, convert, target); return;
        default: break;
    }
    for (int x = firstX; x <= lastX; ++x) {
        const Pixel value = Pixel(convert(source[x]));
        Pixel* out = target + x * scale + offsetX;
        for (int k = 0; k < scale; ++k) storePixel(out + k, value);
    }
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
                       const Placement& placement, const PixelTable& table, const WindowPixels& window) {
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
        uint8_t* row = window.pixels + size_t(top) * window.pitch;
        if (xrgb) {
            scaleRow(source, firstX, lastX, s, placement.offsetX, ToXrgb8888{}, reinterpret_cast<uint32_t*>(row));
        } else if (bpp == 4) {
            scaleRow(source, firstX, lastX, s, placement.offsetX, ByTable{table}, reinterpret_cast<uint32_t*>(row));
        } else if (bpp == 2) {
            scaleRow(source, firstX, lastX, s, placement.offsetX, ByTable{table}, reinterpret_cast<uint16_t*>(row));
        } else {
            for (int x = firstX; x <= lastX; ++x) {
                const uint32_t value = table[source[x]];
                uint8_t bytes[4];
                std::memcpy(bytes, &value, 4);
                for (int k = 0; k < s; ++k) std::memcpy(row + size_t((x * s + placement.offsetX + k) * 3), bytes, 3);
            }
        }
        const size_t used = size_t((lastX - firstX + 1) * s * bpp);
        const uint8_t* first = row + size_t((firstX * s + placement.offsetX) * bpp);
        for (int k = 1; k < s; ++k)
            std::memcpy(window.pixels + size_t(top + k) * window.pitch + size_t((firstX * s + placement.offsetX) * bpp),
                        first, used);
        if (written.empty()) written.first = top;
        written.last = top + s - 1;
    }
    return written;
}

}  // namespace br::platform
