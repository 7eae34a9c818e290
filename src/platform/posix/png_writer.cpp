// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PNG output on libpng: see png_writer.h.
#include "platform/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace br::platform {

namespace {

// Writes 8-bit rows; rowAt(y) gives row y's width × channels bytes.
template <class RowAt>
bool writeRows(const char* path, int width, int height, int channels, RowAt rowAt) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Volatile because a longjmp may leave an ordinary local changed since setjmp with an
    // indeterminate value.
    volatile bool ok = false;  // set after setjmp: must survive a longjmp
    // No error callbacks were given, so libpng's default handler reports a failure by jumping back
    // here with a nonzero value; the body is then skipped and ok is still false.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                     channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // Each row is consumed before the next is asked for, so rowAt may hand back the same
        // buffer every time.
        for (int y = 0; y < height; ++y) png_write_row(png, rowAt(y));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose comes first so that the file is closed even when ok is false, and because a full disk
    // may show only at this last flush. A failed write leaves its partial file at path.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

// The top bits are repeated in the freed low bits so that full scale stays full: red 31 gives 248
// | 7 = 255, where a plain shift would stop at 248.
void widen565(uint16_t pixel, uint8_t rgb[3]) {
    const uint8_t r = uint8_t(pixel >> 11), g = uint8_t((pixel >> 5) & 63), b = uint8_t(pixel & 31);
    rgb[0] = uint8_t(r << 3 | r >> 2);
    rgb[1] = uint8_t(g << 2 | g >> 4);
    rgb[2] = uint8_t(b << 3 | b >> 2);
}

bool writePng(const char* path, const uint8_t* pixels, size_t size, int width, int height, int channels) {
    if (!path || !pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return false;
    const size_t rowBytes = size_t(width) * size_t(channels);
    // Dividing avoids an overflow in height × rowBytes. For 4 × 3 RGB a row is 12 bytes: 35 bytes
    // hold 2 whole rows and are refused, 36 pass.
    if (size / rowBytes < size_t(height)) return false;
    return writeRows(path, width, height, channels, [&](int y) { return pixels + size_t(y) * rowBytes; });
}

// The pitch counts bytes, not pixels. No buffer size is passed, so the caller must vouch for
// height rows.
bool writePng565(const char* path, const uint16_t* pixels, int width, int height, size_t pitch) {
    if (!path || !pixels || width <= 0 || height <= 0) return false;
    std::vector<uint8_t> row(size_t(width) * 3);
    return writeRows(path, width, height, 3, [&](int y) {
        const auto* src = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < width; ++x) widen565(src[x], &row[size_t(x) * 3]);
        return row.data();
    });
}

}  // namespace br::platform
