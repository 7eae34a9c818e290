// PNG output of 5-6-5 pictures (screenshots and captured frames), on libpng.
#include "platform/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace br::platform {

// Writes a 5-6-5 picture as an 8-bit RGB PNG, widening each row into one reused buffer. An error
// inside libpng jumps back to the setjmp, which skips the writing block and goes on to the cleanup
// with ok still false.
bool writePng565(const char* path, const uint16_t* pixels, int width, int height, size_t pitch) {
    if (!path || !pixels || width <= 0 || height <= 0) return false;
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Made before the setjmp, so that a jump back does not pass over its destructor.
    std::vector<uint8_t> row(size_t(width) * 3);
    bool ok = false;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            // The pitch counts bytes, so the step is made on a byte pointer.
            const auto* src = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) + y * pitch);
            for (int x = 0; x < width; ++x) {
                const uint16_t p = src[x];
                const uint8_t r = uint8_t(p >> 11), g = uint8_t((p >> 5) & 63), b = uint8_t(p & 31);
                // Widen by repeating the high bits, so white stays 255.
                row[size_t(x) * 3 + 0] = uint8_t(r << 3 | r >> 2);
                // Green has six bits: 63 becomes 252 | 3 = 255 and 32 becomes 128 | 2 = 130.
                row[size_t(x) * 3 + 1] = uint8_t(g << 2 | g >> 4);
                row[size_t(x) * 3 + 2] = uint8_t(b << 3 | b >> 2);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Closing writes out what stdio still buffers, so a write error may show only here; it comes
    // first so that the file is closed after a failure too.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

}  // namespace br::platform
