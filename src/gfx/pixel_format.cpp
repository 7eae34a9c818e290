// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixel format and the colour key: see pixel_format.h.
#include "gfx/pixel_format.h"
#include "base/run_reset.h"

namespace br {

namespace {

// The cast drops the bits that the left shift pushes past 16, so 0xF800 becomes 0x00F8.
uint16_t swapBytes(uint16_t v) { return uint16_t(v << 8 | v >> 8); }

constexpr PixelFormat INITIAL_FORMAT = {5, 6, 5, 16, 2, false, DRAW_CODE_GENERAL, 0, pack565, unpack565};

// Copied from a constant, so it is usable even by initialisers that run before main.
PixelFormat format = INITIAL_FORMAT;
uint16_t key = 0;

}  // namespace

// The low bits of each channel are cut off, not rounded: (255, 128, 8) gives 0xFC01.
uint16_t pack565(uint8_t r, uint8_t g, uint8_t b) { return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | b >> 3); }
// The low bits come back as zeros, so white reads as (248, 252, 248), but packing that again
// returns the same pixel.
Rgb unpack565(uint16_t p) { return {uint8_t((p >> 8) & 0xF8), uint8_t((p >> 3) & 0xFC), uint8_t(p << 3)}; }
uint16_t pack555(uint8_t r, uint8_t g, uint8_t b) { return uint16_t((r >> 3) << 10 | (g >> 3) << 5 | b >> 3); }
// The masks drop bit 15, which carries no colour in 5-5-5.
Rgb unpack555(uint16_t p) { return {uint8_t((p >> 7) & 0xF8), uint8_t((p >> 2) & 0xF8), uint8_t(p << 3)}; }
uint16_t pack565Swapped(uint8_t r, uint8_t g, uint8_t b) { return swapBytes(pack565(r, g, b)); }
Rgb unpack565Swapped(uint16_t p) { return unpack565(swapBytes(p)); }
uint16_t pack555Swapped(uint8_t r, uint8_t g, uint8_t b) { return swapBytes(pack555(r, g, b)); }
Rgb unpack555Swapped(uint16_t p) { return unpack555(swapBytes(p)); }

// A kept reference sees later format changes, since the object is overwritten in place.
const PixelFormat& pixelFormat() { return format; }

void setPixelFormat(uint8_t code) {
    struct Layout {
        uint8_t r, g, b, bits;
    };
    // Codes 14-255 keep the channel widths and the depth.
    Layout layout = {format.redBits, format.greenBits, format.blueBits, format.bitsPerPixel};
    // Unlike the widths, the swap is not carried over: code 14 after code 3 is unswapped.
    bool swapped = false;
    if (code == 0)
        layout = {3, 3, 2, 8};
    else if (code <= 4)
        layout = {5, 5, 5, 16}, swapped = code == 3 || code == 4;
    else if (code <= 8)
        layout = {5, 6, 5, 16}, swapped = code == 7 || code == 8;
    else if (code <= 10)
        layout = {8, 8, 8, 24};
    else if (code <= 13)
        layout = {8, 8, 8, 32};

    // Only codes 1, 3 and 7 leave the 5-6-5 rule and its fast row functions.
    format = {layout.r, layout.g,      layout.b, layout.bits, uint8_t(layout.bits / 8),
              swapped,  DRAW_CODE_565, 0x7BEF,   pack565,     unpack565};
    // The half mask follows the field borders: in 5-5-5 red's low bit, 0x0400, shifts to 0x0200,
    // green's top bit, which 0x3DEF clears.
    if (code == 1) {
        format.drawCode = DRAW_CODE_555, format.halfMask = 0x3DEF;
        format.pack = pack555, format.unpack = unpack555;
    } else if (code == 3) {
        // Matching neither named fast code, 3 makes drawMaskRows take the general rows, which go
        // through these pointers.
        format.drawCode = 3, format.halfMask = 0;
        format.pack = pack555Swapped, format.unpack = unpack555Swapped;
    } else if (code == 7) {
        format.drawCode = 7, format.halfMask = 0;
        format.pack = pack565Swapped, format.unpack = unpack565Swapped;
    }
}

void resetPixelFormat() {
    format = INITIAL_FORMAT;
    key = 0;
}

uint16_t colourKey() { return key; }
// Set the key after the format: (255, 0, 255) packs to 0xF81F in 5-6-5 but 0x7C1F in 5-5-5, and
// pixels are compared with it raw.
void setColourKey(uint8_t r, uint8_t g, uint8_t b) { key = packColour(r, g, b); }

namespace {
const ResetHook moduleReset(resetPixelFormat);
}  // namespace

}  // namespace br
