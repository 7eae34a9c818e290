// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WAV images (plain PCM or Microsoft ADPCM, 22 050 Hz mono) and the sound
// archive that holds them: a big-endian directory of sizes, offsets and
// names, followed by the entries' data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int ADPCM_BLOCK_ALIGN = 256;

std::vector<uint8_t> pcmWav(const std::vector<int16_t>& samples, int rate);
std::vector<uint8_t> adpcmWav(const std::vector<int16_t>& samples, int rate, int blockAlign);

struct ArchiveEntry {
    std::string name;
    std::vector<uint8_t> data;
};

std::vector<uint8_t> encodeArchive(const std::vector<ArchiveEntry>& entries);

}  // namespace assetgen
