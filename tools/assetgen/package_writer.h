// Sprite package files: a painted picture becomes a page of 24-bit pixels,
// zlib-compressed behind the 16-byte "VTP1" header the game's loader reads.
// Also the 16-bit conversion that loading applies, so that previews show the
// page as the game will see it.
#pragma once

#include <cstdint>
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

// Encodes the page; empty on a compression failure.
std::vector<uint8_t> encodePackage(const Page& page);
bool writePackage(const std::string& path, const Page& page);

// The page as the loader turns it into 5-6-5 pixels (error-carrying rounding
// per row, key pixels kept exact), expanded back to bytes for a preview.
Page loadedLook(const Page& page);

}  // namespace assetgen
