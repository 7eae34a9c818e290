// Writes a picture of 16-bit 5-6-5 pixels as an 8-bit RGB PNG file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace br::platform {

// pitch: bytes from one row to the next.
bool writePng565(const char* path, const uint16_t* pixels, int width, int height, size_t pitch);

}  // namespace br::platform
