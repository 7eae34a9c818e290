// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sprite packages (".vtp"): one picture per file, 24-bit colour converted on
// loading into the back buffer's format with a light dithering that keeps the
// colour key exact, or ready 8- or 16-bit pixels; the pixel data may be zlib
// compressed. A package is outside input: a damaged one is refused whole.
//
// Layout, numbers big-endian:
//   0  4  magic "VTP1" (not checked)      10  1  depth: 24, 16 or 8
//   4  1  version (ignored)               11  1  compression: 0 raw, else zlib
//   5  1  palette flag                          (24-bit data: odd values only)
//   6  2  width (1 to 4096)               12  4  data length in bytes
//   8  2  height (1 to 4096)              16     768-byte palette when flagged (skipped)
// then the pixel data: rows top to bottom without padding; 24-bit as r, g, b;
// 16-bit little-endian in the display's format; 8-bit one byte per pixel.
#pragma once

#include <cstdint>

#include "gfx/sprites.h"

namespace br {

// Load flags: the depth a 24-bit picture is converted to (16 wins over 24,
// 24 over 8; none: the screen depth). Other depths are loaded as they are.
enum : uint8_t { LOAD_8_BIT = 0x02, LOAD_16_BIT = 0x04, LOAD_24_BIT = 0x08 };

constexpr uint32_t PACKAGE_HEADER_SIZE = 16;
constexpr uint32_t PACKAGE_PALETTE_SIZE = 768;
constexpr uint16_t PACKAGE_MAX_SIDE = 4096;

// Loads the package at path (lower-cased; it must contain ".vtp") into slot.
// A package refused after its picture was made leaves the slot without one.
bool loadPackage(SpriteId slot, const char* path, uint8_t loadFlags);
// Converts count r, g, b pixels into a row of the given depth: 16-bit pixels
// dithered in the current pixel format, 24-bit copied, 8-bit left alone.
void convertRow24(uint8_t* dst, const uint8_t* src, int32_t count, uint8_t depth);
// Frees the buffer kept between loads for compressed data.
void releasePackageScratch();

}  // namespace br
