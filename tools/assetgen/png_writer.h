// PNG files (libpng) for the application icon and the page previews.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// channels is 3 (RGB) or 4 (RGBA); rows top to bottom without padding.
bool writePng(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& pixels);

}  // namespace assetgen
