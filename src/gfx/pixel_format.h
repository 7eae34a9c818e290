// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixel format in force: how three 8-bit channels are packed into a 16-bit
// pixel and read back, which per-format row functions fit it, and the colour
// key. The pack and unpack rules are swapped as a whole when the format
// changes, so that no drawing code tests the format per pixel.
#pragma once

#include <cstdint>

namespace br {

struct Rgb {
    uint8_t r, g, b;
};

using PackColourFn = uint16_t (*)(uint8_t r, uint8_t g, uint8_t b);
using UnpackColourFn = Rgb (*)(uint16_t pixel);

// Draw codes: which versions of the row functions fit the format. 3 and 7
// (the byte-swapped formats) use the general versions, like 0.
enum : uint8_t { DRAW_CODE_GENERAL = 0, DRAW_CODE_555 = 1, DRAW_CODE_565 = 5 };

struct PixelFormat {
    uint8_t redBits, greenBits, blueBits;
    uint8_t bitsPerPixel;
    uint8_t bytesPerPixel;
    bool byteSwapped;
    uint8_t drawCode;
    // Clears each channel's low bit after a one-bit right shift (the fast
    // 50 % blend); 0 when the format has no fast path.
    uint16_t halfMask;
    PackColourFn pack;
    UnpackColourFn unpack;
};

// The packing rules.
uint16_t pack565(uint8_t r, uint8_t g, uint8_t b);
Rgb unpack565(uint16_t p);
uint16_t pack555(uint8_t r, uint8_t g, uint8_t b);
Rgb unpack555(uint16_t p);
uint16_t pack565Swapped(uint8_t r, uint8_t g, uint8_t b);
Rgb unpack565Swapped(uint16_t p);
uint16_t pack555Swapped(uint8_t r, uint8_t g, uint8_t b);
Rgb unpack555Swapped(uint16_t p);

const PixelFormat& pixelFormat();
// Sets the format from a display format code (0-255).
void setPixelFormat(uint8_t code);
// The format before any display setup: 5-6-5 packing, general row functions,
// no fast path. Also clears the colour key.
void resetPixelFormat();

inline uint16_t packColour(uint8_t r, uint8_t g, uint8_t b) { return pixelFormat().pack(r, g, b); }
inline Rgb unpackColour(uint16_t pixel) { return pixelFormat().unpack(pixel); }
inline uint16_t makeColour(uint8_t r, uint8_t g, uint8_t b) { return packColour(r, g, b); }

// The pixel value that means transparent; 0 until set. It keeps the value
// packed when it was set, whatever the format does later.
uint16_t colourKey();
void setColourKey(uint8_t r, uint8_t g, uint8_t b);

}  // namespace br
