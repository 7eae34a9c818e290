// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The RIFF layout of a WAV image: see wav_image.h.
#include "sound/wav_image.h"

#include "base/byte_order.h"

namespace br {

namespace {

// Finds chunks in a WAV image by two separate walks, both comparing identifiers byte by byte and
// checking bodies against the image size. readWavLayout starts after the format chunk and looks
// for the samples, while findRiffChunk searches the whole list for a given name.
bool isChunk(const uint8_t* p, const char* id) {
    return p[0] == uint8_t(id[0]) && p[1] == uint8_t(id[1]) && p[2] == uint8_t(id[2]) && p[3] == uint8_t(id[3]);
}

// The 64-bit sum cannot wrap, so a huge chunk size from the file fails the test.
bool fitsImage(uint64_t offset, uint64_t length, uint32_t size) { return offset + length <= size; }

}  // namespace

bool readWavLayout(const uint8_t* image, uint32_t size, WavLayout* layout) {
    if (!image || size < WAV_HEADER_SIZE) return false;
    WavLayout w{};
    w.formatTag = loadLE16(image + 20);
    w.channels = loadLE16(image + 22);
    w.sampleRate = loadLE32(image + 24);
    w.bytesPerSecond = loadLE32(image + 28);
    w.blockAlign = loadLE16(image + 32);
    w.bitsPerSample = loadLE16(image + 34);
    if (w.formatTag != WAV_FORMAT_PCM && w.formatTag != WAV_FORMAT_ADPCM) return false;

    // Chunks follow one another without the padding byte RIFF asks for after
    // an odd size: the files this game reads are written that way.
    uint64_t pos = 20 + uint64_t(loadLE32(image + 16));
    // A 16-byte format chunk puts the first header at 36; if that is "data", the samples start at
    // 44. All 8 header bytes must fit before they are read.
    while (pos < WAV_CHUNK_WALK_LIMIT && fitsImage(pos, 8, size)) {
        const uint32_t chunkSize = loadLE32(image + pos + 4);
        if (isChunk(image + pos, "data")) {
            if (!fitsImage(pos + 8, chunkSize, size)) return false;
            w.dataBytes = chunkSize;
            w.dataOffset = uint32_t(pos + 8);
            *layout = w;
            return true;
        }
        // Each step moves at least 8 bytes, so even zero-sized chunks cannot stall the walk.
        pos += 8 + uint64_t(chunkSize);
    }
    return false;
}

bool findRiffChunk(const uint8_t* image, uint32_t size, const char* id, uint32_t* bodyOffset, uint32_t* bodySize) {
    if (!image || size < 12) return false;
    uint64_t end = 8 + uint64_t(loadLE32(image + 4));
    // A RIFF size larger than the image is cut to the image.
    if (end > size) end = size;
    for (uint64_t pos = 12; pos + 8 <= end;) {
        const uint32_t chunkSize = loadLE32(image + pos + 4);
        if (isChunk(image + pos, id)) {
            if (!fitsImage(pos + 8, chunkSize, size)) return false;
            *bodyOffset = uint32_t(pos + 8);
            *bodySize = chunkSize;
            return true;
        }
        pos += 8 + uint64_t(chunkSize);
    }
    return false;
}

}  // namespace br
