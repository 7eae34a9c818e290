// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PNG files on libpng: 8-bit RGB or RGBA pictures (the generated icons and
// previews), and 16-bit 5-6-5 pictures widened to 8-bit RGB (screenshots and
// captured frames).
#pragma once

#include <cstddef>
#include <cstdint>

namespace br::platform {

// channels: 3 (RGB) or 4 (RGBA); rows top to bottom without padding. size:
// the bytes at pixels, which must hold the whole picture.
bool writePng(const char* path, const uint8_t* pixels, size_t size, int width, int height, int channels);

// A 5-6-5 pixel widened to 8-bit RGB by repeating the high bits, so that
// white stays 255.
void widen565(uint16_t pixel, uint8_t rgb[3]);

// The pixels widened as above; pitch: bytes from one row to the next.
bool writePng565(const char* path, const uint16_t* pixels, int width, int height, size_t pitch);

}  // namespace br::platform
