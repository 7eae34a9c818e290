// Writes 8-bit RGB or RGBA PNG files with libpng.
#include "png_writer.h"

#include <png.h>

#include <cstdio>

namespace assetgen {

// Hands an image to libpng row by row and reports whether the file was written whole. Bad channel
// counts and short buffers are refused before the path is opened, so such calls leave an existing
// file untouched.
bool writePng(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& pixels) {
    if ((channels != 3 && channels != 4) || pixels.size() < size_t(width) * size_t(height) * size_t(channels))
        return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool ok = false;  // set after setjmp: must survive a longjmp
    // libpng reports an error by jumping back here with a non-zero value, which skips the block
    // and leaves ok false.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                     channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, pixels.data() + size_t(y) * size_t(width) * size_t(channels));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // The close comes first so that it runs after failures too, and its result counts because
    // buffered bytes may reach the disk only now.
    return std::fclose(f) == 0 && ok;
}

}  // namespace assetgen
