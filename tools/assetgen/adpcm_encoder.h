// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Microsoft ADPCM encoding of 16-bit mono samples: blocks with the standard
// seven coefficient pairs, each block taking the pair and the starting step
// that reproduce it best.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int ADPCM_COEFFICIENTS[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
constexpr int ADPCM_ADAPTATION[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};

// Samples one block of blockAlign bytes holds (mono).
int adpcmSamplesPerBlock(int blockAlign);

// The encoded data: whole blocks, the last one only as long as its samples
// need (an odd sample count is padded with a repeat of the last sample).
std::vector<uint8_t> encodeAdpcm(const std::vector<int16_t>& samples, int blockAlign);

// The decoder the encoder models, for checking; decodes whole and partial
// blocks the way the format defines them.
std::vector<int16_t> decodeAdpcm(const std::vector<uint8_t>& data, int blockAlign);

}  // namespace assetgen
