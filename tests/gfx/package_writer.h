// Test-only writer of sprite packages, with every header field open to
// damage: the tests make their own small packages instead of shipping files.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace br::test {

struct PackageLayout {
    uint8_t depth = 24;
    uint16_t width = 0, height = 0;
    uint8_t compression = 0;
    bool palette = false;         // write the flag
    bool writePalette = true;     // and the 768 bytes it announces
    std::vector<uint8_t> pixels;  // the raw pixel bytes
    std::optional<uint32_t> dataLength;  // the header's value, when it should lie
    std::optional<std::vector<uint8_t>> data;  // the bytes written instead of the (compressed) pixels
};

inline std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> out(size);
    if (compress(out.data(), &size, raw.data(), uLong(raw.size())) != Z_OK) return {};
    out.resize(size);
    return out;
}

inline std::vector<uint8_t> packageBytes(const PackageLayout& p) {
    const std::vector<uint8_t> data = p.data ? *p.data : p.compression ? zlibCompress(p.pixels) : p.pixels;
    const uint32_t length = p.dataLength.value_or(uint32_t(data.size()));
    std::vector<uint8_t> out = {'V', 'T', 'P', '1', 1, uint8_t(p.palette ? 1 : 0),
                                uint8_t(p.width >> 8), uint8_t(p.width), uint8_t(p.height >> 8), uint8_t(p.height),
                                p.depth, p.compression,
                                uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)};
    if (p.palette && p.writePalette)
        for (int i = 0; i < 768; ++i) out.push_back(uint8_t(i));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

inline std::string asText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace br::test
