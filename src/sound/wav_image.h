// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The RIFF layout of a WAV image in memory: the fixed 36-byte header the
// loader reads, the walk to the "data" chunk, and the search of the chunk list
// that ADPCM files need. Every offset and size read from the image is checked
// against the image's size before it is used.
#pragma once

#include <cstdint>

namespace br {

constexpr uint16_t WAV_FORMAT_PCM = 1;
constexpr uint16_t WAV_FORMAT_ADPCM = 2;
constexpr uint32_t WAV_HEADER_SIZE = 36;
// Chunks starting at or after this offset are not looked at.
constexpr uint32_t WAV_CHUNK_WALK_LIMIT = 4096;

struct WavLayout {
    uint16_t formatTag;
    uint16_t channels;
    uint32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    uint32_t dataBytes;
    uint32_t dataOffset;  // of the "data" chunk's samples
};

// Reads the fixed header (the format chunk must come first; identifiers are
// not checked) and walks the chunks after the format chunk to "data". False
// for an image shorter than the header, a format tag other than PCM or ADPCM,
// no "data" chunk starting before WAV_CHUNK_WALK_LIMIT, or a "data" chunk
// reaching past the image.
bool readWavLayout(const uint8_t* image, uint32_t size, WavLayout* layout);

// Searches the RIFF chunk list from offset 12 up to the RIFF size for a chunk
// named id (4 characters). False when it is missing or its body reaches past
// the image.
bool findRiffChunk(const uint8_t* image, uint32_t size, const char* id, uint32_t* bodyOffset, uint32_t* bodySize);

}  // namespace br
