// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sprite package files: a painted picture becomes a page of 24-bit pixels,
// zlib-compressed behind the 16-byte "VTP1" header the game's loader reads.
// The one writer of packages: the tests also write packages of every depth
// and damaged ones with it. Also the 16-bit conversion that loading applies,
// so that previews show the page as the game will see it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct Page {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width × height × 3, rows top to bottom
};

// Rounds the picture to bytes. Pixels that are not exactly the colour key but
// would become it in 16 bits (the key would then punch a hole in the art) are
// moved off it.
Page toPage(const Image& img);

// The colour whose brightness, once the page is in 16 bits, gives the mask
// value m (0-255), or the nearest value that 16-bit pixels can give. These
// colours are exact 5-6-5 values, so the loader's dithering leaves them alone.
Colour maskColour(int m);
// Writes a grey picture into a page as mask colours, top-left at (x, y).
void putMask(Image& page, int x, int y, const Grey& mask);

// Every field of a package, each open to damage.
struct PackageLayout {
    uint8_t depth = 24;
    uint16_t width = 0, height = 0;
    uint8_t compression = 0;                   // 0 raw, otherwise zlib
    bool palette = false;                      // write the flag
    bool writePalette = true;                  // and the 768 bytes it announces
    std::vector<uint8_t> pixels;               // the raw pixel bytes
    std::optional<uint32_t> dataLength;        // the header's value, when it should lie
    std::optional<std::vector<uint8_t>> data;  // the bytes written instead of the (compressed) pixels
};

// At the best compression; empty on a failure.
std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& raw);
// Empty when the pixels are to be compressed and that fails.
std::vector<uint8_t> packageBytes(const PackageLayout& layout);

// Encodes the page as 24-bit zlib data; empty on a compression failure.
std::vector<uint8_t> encodePackage(const Page& page);
bool writePackage(const std::string& path, const Page& page);

// The page as the loader turns it into 5-6-5 pixels (error-carrying rounding
// per row, key pixels kept exact), expanded back to bytes for a preview.
Page loadedLook(const Page& page);
// The same rounding written as exact 5-6-5 colours (the bits the loader drops
// all zero), which the loader keeps as they are: a piece of it loads into the
// same pixels wherever it is put, whatever lies left of it on its page.
Page roundedAsLoaded(const Page& page);
// A rectangle of a page, and a page's pixels laid onto another at (x, y).
Page cropPage(const Page& page, int x, int y, int w, int h);
void pastePage(Page& page, const Page& piece, int x, int y);

}  // namespace assetgen
