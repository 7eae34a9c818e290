// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Microsoft ADPCM: reading the format chunk of an ADPCM WAV image and decoding
// its blocks into 16-bit samples. The format is checked so that decoding never
// reads outside the image: a block can never be asked for more samples than
// its bytes hold.
#pragma once

#include <cstdint>

namespace br {

constexpr int ADPCM_MAX_COEFFICIENTS = 7;

struct AdpcmFormat {
    uint16_t channels;
    uint32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    uint16_t samplesPerBlock;
    uint16_t coefficientCount;
    int16_t coefficients[ADPCM_MAX_COEFFICIENTS][2];
    uint32_t dataOffset;
    uint32_t dataBytes;
};

// Finds the "fmt " and "data" chunks of the image and reads the ADPCM format.
// False when a chunk is missing or does not fit the image, or for 0 channels,
// a block align too small for one block header, 0 samples per block or more
// than a block holds, or a coefficient count of 0 or above 7.
bool readAdpcmFormat(const uint8_t* image, uint32_t size, AdpcmFormat* format);

// Samples per channel a block of blockBytes holds; 0 when it is too short for
// its header.
uint32_t adpcmBlockSamples(uint32_t blockBytes, uint32_t channels);

// Samples per channel the whole data chunk decodes to: samplesPerBlock for each
// whole block, and what the shorter last block holds (at most samplesPerBlock).
uint64_t adpcmDecodedLength(const AdpcmFormat& format);

// Decodes the image's data chunk into out, which has room for
// adpcmDecodedLength × channels samples, channels interleaved.
void decodeAdpcm(const uint8_t* image, const AdpcmFormat& format, int16_t* out);

}  // namespace br
