// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// RIFF writing and archive layout.
#include "sound_archive.h"

#include "adpcm_encoder.h"
#include "base/byte_order.h"

namespace assetgen {

namespace {

using br::appendBE32;
using br::appendLE16;
using br::appendLE32;

// Copies exactly four characters and no terminator, so shorter names need their padding space, as
// in "fmt ".
void tag(std::vector<uint8_t>& out, const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(t[i]));
}

// "RIFF" size "WAVE", the given chunks, a pad byte after an odd data chunk.
std::vector<uint8_t> riff(const std::vector<uint8_t>& fmt, const std::vector<uint8_t>& extraChunks,
                          const std::vector<uint8_t>& data) {
    // The body is built first because its size must stand ahead of it. That size counts "WAVE",
    // all chunk headers and the pad byte.
    std::vector<uint8_t> body;
    tag(body, "WAVE");
    tag(body, "fmt ");
    appendLE32(body, uint32_t(fmt.size()));
    body.insert(body.end(), fmt.begin(), fmt.end());
    body.insert(body.end(), extraChunks.begin(), extraChunks.end());
    tag(body, "data");
    // The chunk size leaves out the pad byte, which the RIFF size includes: 3 data bytes are
    // announced as 3 but take up 4.
    appendLE32(body, uint32_t(data.size()));
    body.insert(body.end(), data.begin(), data.end());
    if (data.size() % 2) body.push_back(0);
    std::vector<uint8_t> out;
    tag(out, "RIFF");
    appendLE32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace

std::vector<uint8_t> pcmWav(const std::vector<int16_t>& samples, int rate) {
    std::vector<uint8_t> fmt;
    appendLE16(fmt, 1);  // PCM
    appendLE16(fmt, 1);  // mono
    appendLE32(fmt, uint32_t(rate));
    appendLE32(fmt, uint32_t(rate * 2));
    appendLE16(fmt, 2);
    appendLE16(fmt, 16);
    std::vector<uint8_t> data;
    for (int16_t s : samples) appendLE16(data, uint16_t(s));
    return riff(fmt, {}, data);
}

std::vector<uint8_t> adpcmWav(const std::vector<int16_t>& samples, int rate, int blockAlign) {
    const int perBlock = adpcmSamplesPerBlock(blockAlign);
    std::vector<uint8_t> fmt;
    appendLE16(fmt, 2);  // Microsoft ADPCM
    appendLE16(fmt, 1);
    appendLE32(fmt, uint32_t(rate));
    // Average bytes per second, rounded down by the integer division; perBlock must not be zero.
    appendLE32(fmt, uint32_t(rate * blockAlign / perBlock));
    appendLE16(fmt, uint16_t(blockAlign));
    appendLE16(fmt, 4);
    // 2 + 2 + 7 * 4 = 32; this must change together with the fields below.
    appendLE16(fmt, 32);  // extra bytes: samples per block, pair count, seven pairs
    appendLE16(fmt, uint16_t(perBlock));
    appendLE16(fmt, 7);
    for (const auto& pair : ADPCM_COEFFICIENTS) {
        appendLE16(fmt, uint16_t(int16_t(pair[0])));
        appendLE16(fmt, uint16_t(int16_t(pair[1])));
    }
    // The data size only tells the length in blocks, so this chunk records the true sample count.
    std::vector<uint8_t> fact;
    tag(fact, "fact");
    appendLE32(fact, 4);
    appendLE32(fact, uint32_t(samples.size()));
    return riff(fmt, fact, encodeAdpcm(samples, blockAlign));
}

std::vector<uint8_t> encodeArchive(const std::vector<ArchiveEntry>& entries) {
    std::vector<uint8_t> out;
    appendBE32(out, uint32_t(entries.size()));
    // Offsets count from the end of the directory, not from the start of the archive: entries of
    // 100 and 60 bytes get 0 and 100. A reader must add the directory's length, which varies with
    // the names.
    uint32_t offset = 0;
    for (const ArchiveEntry& e : entries) {
        appendBE32(out, uint32_t(e.data.size()));
        appendBE32(out, offset);
        out.insert(out.end(), e.name.begin(), e.name.end());
        // The zero byte is all that ends a name, so names must not contain one themselves.
        out.push_back(0);
        offset += uint32_t(e.data.size());
    }
    // The data must follow in directory order and without gaps, or the offsets written above no
    // longer match.
    for (const ArchiveEntry& e : entries) out.insert(out.end(), e.data.begin(), e.data.end());
    return out;
}

}  // namespace assetgen
