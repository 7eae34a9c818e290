// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sprite packages: see sprite_package.h.
#include "gfx/sprite_package.h"

#include <zlib.h>

#include <bit>
#include <cstring>

#include "base/byte_order.h"
#include "base/file_layer.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "base/tracked_memory.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"

namespace br {

// 16-bit package data is little-endian and goes straight into the pixels.
static_assert(std::endian::native == std::endian::little, "16-bit packages are read as native pixels");

namespace {

// Compressed data is read into a buffer kept between loads; a large one is
// released after use.
constexpr uint32_t SCRATCH_MIN_SIZE = 32768;
constexpr uint32_t SCRATCH_KEEP_LIMIT = 65536;

uint8_t* scratch = nullptr;
uint32_t scratchSize = 0;

struct Header {
    bool hasPalette;
    uint16_t width, height;
    uint8_t depth;
    uint8_t compression;
    uint32_t dataLength;
};

bool readExactly(FileHandle file, void* buffer, uint32_t count) {
    return readFile(file, buffer, int32_t(count)) == int32_t(count);
}

uint32_t bytesLeft(FileHandle file) {
    const int32_t left = fileSize(file) - filePosition(file);
    return left > 0 ? uint32_t(left) : 0;
}

// Reads length bytes of zlib data and expands them into dst, which the
// result must fill exactly.
bool expand(FileHandle file, uint32_t length, uint8_t* dst, uint32_t size) {
    // zlib never makes a stream longer than compressBound of its data.
    if (length == 0 || length > compressBound(size)) return false;
    if (scratchSize < length) {
        releasePackageScratch();
        const uint32_t grown = length > SCRATCH_MIN_SIZE ? length : SCRATCH_MIN_SIZE;
        scratch = static_cast<uint8_t*>(allocMemory(grown, MEM_KEEP));
        if (!scratch) return false;
        scratchSize = grown;
    }
    uLongf expanded = size;
    const bool ok =
        readExactly(file, scratch, length) && uncompress(dst, &expanded, scratch, length) == Z_OK && expanded == size;
    if (scratchSize > SCRATCH_KEEP_LIMIT) releasePackageScratch();
    return ok;
}

uint8_t targetDepth(uint8_t loadFlags) {
    if (loadFlags & LOAD_16_BIT) return 16;
    if (loadFlags & LOAD_24_BIT) return 24;
    if (loadFlags & LOAD_8_BIT) return 8;
    return screenDepth();
}

bool read24(FileHandle file, SpriteId slot, const Header& h, uint8_t depth) {
    if (h.compression != 0 && h.compression % 2 == 0) return false;
    if (!createSprite(slot, h.width, h.height, depth)) return false;
    const Sprite* s = spriteRecord(slot);
    const uint32_t rowBytes = uint32_t(h.width) * 3, rawSize = rowBytes * h.height;
    const size_t pitch = size_t(h.width) * s->bytesPerPixel;
    if (h.compression != 0) {
        // The whole image is expanded at once, then converted row by row.
        auto* image = static_cast<uint8_t*>(allocMemory(rawSize, 0));
        const bool ok = image && expand(file, h.dataLength, image, rawSize);
        if (ok)
            for (uint32_t y = 0; y < h.height; ++y)
                convertRow24(s->pixels + y * pitch, image + y * rowBytes, h.width, depth);
        freeMemory(image);
        return ok;
    }
    // Raw pictures go through one row buffer.
    if (h.dataLength < rawSize) return false;
    auto* row = static_cast<uint8_t*>(allocMemory(rowBytes, 0));
    bool ok = row != nullptr;
    for (uint32_t y = 0; ok && y < h.height; ++y) {
        ok = readExactly(file, row, rowBytes);
        if (ok) convertRow24(s->pixels + y * pitch, row, h.width, depth);
    }
    freeMemory(row);
    return ok;
}

// 8- and 16-bit data: ready pixels, expanded when compressed.
bool readDirect(FileHandle file, SpriteId slot, const Header& h) {
    if (!createSprite(slot, h.width, h.height, h.depth)) return false;
    const Sprite* s = spriteRecord(slot);
    const uint32_t rawSize = uint32_t(s->byteSize);
    if (h.compression != 0) return expand(file, h.dataLength, s->pixels, rawSize);
    return h.dataLength >= rawSize && readExactly(file, s->pixels, rawSize);
}

bool readPackage(FileHandle file, SpriteId slot, uint8_t loadFlags) {
    uint8_t b[PACKAGE_HEADER_SIZE];
    if (!readExactly(file, b, sizeof b)) return false;
    const Header h = {b[5] != 0, loadBE16(b + 6), loadBE16(b + 8), b[10], b[11], loadBE32(b + 12)};
    if (h.width == 0 || h.height == 0 || h.width > PACKAGE_MAX_SIDE || h.height > PACKAGE_MAX_SIDE) return false;
    if (h.depth != 8 && h.depth != 16 && h.depth != 24) return false;
    if (h.hasPalette) {
        if (bytesLeft(file) < PACKAGE_PALETTE_SIZE) return false;
        seekFile(file, int32_t(PACKAGE_PALETTE_SIZE), SEEK_FROM_CURRENT);
    }
    if (h.dataLength > bytesLeft(file)) return false;
    const bool ok = h.depth == 24 ? read24(file, slot, h, targetDepth(loadFlags)) : readDirect(file, slot, h);
    if (!ok) freeSprite(slot);
    return ok;
}

}  // namespace

bool loadPackage(SpriteId slot, const char* path, uint8_t loadFlags) {
    if (!spriteRecord(slot) || !path || !path[0]) return false;
    char lower[PATH_CAPACITY];
    strCopy(lower, sizeof lower, path);
    strLower(lower);
    FileHandle file = openFile(lower, OPEN_READ_ONLY);
    if (!file) return false;
    const bool ok = strFind(lower, ".vtp", 1) && readPackage(file, slot, loadFlags);
    closeFile(file);
    return ok;
}

void convertRow24(uint8_t* dst, const uint8_t* src, int32_t count, uint8_t depth) {
    if (depth == 24) {
        std::memcpy(dst, src, size_t(count) * 3);
        return;
    }
    if (depth != 16) return;
    const PixelFormat& f = pixelFormat();
    const uint16_t key = colourKey();
    const int32_t greenDropped = f.greenBits == 5 ? 7 : 3;
    auto limit = [](int32_t v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    // The error terms carry the bits packing drops to the next pixel, halved
    // at each step; the key colour is stored exactly and resets them.
    int32_t eR = 0, eG = 0, eB = 0;
    for (int32_t i = 0; i < count; ++i, src += 3, dst += 2) {
        eR /= 2, eG /= 2, eB /= 2;
        uint16_t p = f.pack(src[0], src[1], src[2]);
        if (p == key) {
            eR = eG = eB = 0;
        } else {
            const uint8_t r = limit(src[0] + eR), g = limit(src[1] + eG), b = limit(src[2] + eB);
            p = f.pack(r, g, b);
            eR += r & 7;
            eG += g & greenDropped;
            eB += b & 7;
        }
        std::memcpy(dst, &p, 2);
    }
}

void releasePackageScratch() {
    freeMemory(scratch);
    scratch = nullptr;
    scratchSize = 0;
}

namespace {
const ResetHook moduleReset(releasePackageScratch);
}  // namespace

}  // namespace br
