// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Microsoft ADPCM decoding: see adpcm.h.
#include "sound/adpcm.h"

#include "base/byte_order.h"
#include "sound/wav_image.h"

namespace br {

namespace {

// Offsets in the ADPCM format chunk's body.
constexpr uint32_t FMT_SAMPLES_PER_BLOCK = 18;
constexpr uint32_t FMT_COEFFICIENT_COUNT = 20;
constexpr uint32_t FMT_COEFFICIENTS = 22;

// Step multipliers in 256ths, indexed by the raw nibble. Small nibbles shrink the step (230/256),
// large ones widen it; nibble 8, which means -8, triples it (768/256).
constexpr int32_t ADAPTATION[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};
// Without this floor the step could shrink to 0, and no multiplier would ever raise it again.
constexpr int32_t MIN_DELTA = 16;
// Keeps n × delta and the next adaptation inside 32 bits whatever a file says;
// the deltas of real files stay far below it.
constexpr int32_t MAX_DELTA = INT32_MAX / 768;

// Lives for one channel of one block: each block header sets every field afresh, so blocks decode
// independently.
struct ChannelState {
    int32_t coefficient1, coefficient2;
    int32_t delta;
    int32_t sample1, sample2;  // the latest sample and the one before
};

int16_t readS16(const uint8_t* p) { return int16_t(loadLE16(p)); }

// Predicts from the last two samples, adds the nibble as a signed count of steps, then adapts the
// step. With samples 100 and 50, coefficients 512 and -256 and delta 16, nibble 15 (-1) gives 150
// - 16 = 134; the step becomes 14 and is raised to 16.
int16_t nextSample(ChannelState& s, int nibble) {
    const int32_t signedNibble = nibble >= 8 ? nibble - 16 : nibble;
    // Two products of 16-bit extremes can add up to 2^31, one more than 32 bits hold.
    const int64_t predictor = (int64_t(s.sample1) * s.coefficient1 + int64_t(s.sample2) * s.coefficient2) >> 8;
    int64_t sample = predictor + int64_t(signedNibble) * s.delta;
    if (sample > 32767) sample = 32767;
    if (sample < -32768) sample = -32768;
    s.sample2 = s.sample1;
    s.sample1 = int32_t(sample);
    int32_t delta = (ADAPTATION[nibble] * s.delta) >> 8;
    // Also catches a zero or negative delta from a block header, which can therefore shape only
    // one sample.
    if (delta < MIN_DELTA) delta = MIN_DELTA;
    if (delta > MAX_DELTA) delta = MAX_DELTA;
    s.delta = delta;
    return int16_t(sample);
}

// Decodes count samples per channel from one block (count is at most what its
// bytes hold).
void decodeBlock(const uint8_t* block, uint32_t channels, uint32_t count, const AdpcmFormat& f, int16_t* out) {
    if (count == 0) return;  // a last block too short for its header holds nothing
    // The header takes 7 bytes per channel, each field stored for all channels before the next
    // field. In stereo the indexes are at 0 and 1, deltas at 2 and 4, sample1 at 6 and 8, sample2
    // at 10 and 12, nibbles from 14.
    const uint8_t* nibbles = block + 7 * channels;
    for (uint32_t ch = 0; ch < channels; ++ch) {
        ChannelState s{};
        const uint8_t index = block[ch];
        // An index beyond the file's own table falls back to pair 0, which exists because
        // readAdpcmFormat refuses a count of 0.
        const int pair = index < f.coefficientCount ? index : 0;
        s.coefficient1 = f.coefficients[pair][0];
        s.coefficient2 = f.coefficients[pair][1];
        s.delta = readS16(block + channels + 2 * ch);
        s.sample1 = readS16(block + 3 * channels + 2 * ch);
        s.sample2 = readS16(block + 5 * channels + 2 * ch);
        // The header's two samples are output as they are, the older one first.
        if (count >= 1) out[ch] = int16_t(s.sample2);
        if (count >= 2) out[channels + ch] = int16_t(s.sample1);
        // Nibbles run over the channels in turn, high nibble first.
        for (uint32_t frame = 2; frame < count; ++frame) {
            // In stereo, frame 3 of channel 1 has k = 3: byte 1, low nibble.
            const uint32_t k = (frame - 2) * channels + ch;
            const uint8_t byte = nibbles[k / 2];
            const int nibble = (k % 2 == 0) ? byte >> 4 : byte & 0x0F;
            out[frame * channels + ch] = nextSample(s, nibble);
        }
    }
}

}  // namespace

// Each byte after the header holds two samples, and the header itself holds two per channel: 256
// mono bytes give 512 - 14 + 2 = 500.
uint32_t adpcmBlockSamples(uint32_t blockBytes, uint32_t channels) {
    if (channels == 0 || uint64_t(blockBytes) < 7 * uint64_t(channels)) return 0;
    return uint32_t((2 * uint64_t(blockBytes) - 14 * uint64_t(channels)) / channels + 2);
}

bool readAdpcmFormat(const uint8_t* image, uint32_t size, AdpcmFormat* format) {
    uint32_t fmt = 0, fmtSize = 0;
    AdpcmFormat f{};
    if (!findRiffChunk(image, size, "fmt ", &fmt, &fmtSize) ||
        !findRiffChunk(image, size, "data", &f.dataOffset, &f.dataBytes))
        return false;
    // Covers the fixed fields read below; the coefficient table is checked once its count is
    // known.
    if (fmtSize < FMT_COEFFICIENTS) return false;
    const uint8_t* p = image + fmt;
    f.channels = loadLE16(p + 2);
    f.sampleRate = loadLE32(p + 4);
    f.bytesPerSecond = loadLE32(p + 8);
    f.blockAlign = loadLE16(p + 12);
    f.bitsPerSample = loadLE16(p + 14);
    f.samplesPerBlock = loadLE16(p + FMT_SAMPLES_PER_BLOCK);
    f.coefficientCount = loadLE16(p + FMT_COEFFICIENT_COUNT);
    if (f.channels == 0 || f.coefficientCount == 0 || f.coefficientCount > ADPCM_MAX_COEFFICIENTS ||
        fmtSize < FMT_COEFFICIENTS + 4u * f.coefficientCount)
        return false;
    const uint32_t blockHolds = adpcmBlockSamples(f.blockAlign, f.channels);
    // decodeBlock relies on this limit, as it does no bounds checks of its own. Fewer samples than
    // the block holds are accepted, and the spare bytes are skipped.
    if (blockHolds == 0 || f.samplesPerBlock == 0 || f.samplesPerBlock > blockHolds) return false;
    for (int i = 0; i < f.coefficientCount; ++i) {
        f.coefficients[i][0] = readS16(p + FMT_COEFFICIENTS + 4 * i);
        f.coefficients[i][1] = readS16(p + FMT_COEFFICIENTS + 4 * i + 2);
    }
    *format = f;
    return true;
}

// With 256-byte mono blocks of 500 samples, 600 data bytes give 2 × 500 plus 164 from the last 88
// bytes, 1164 in all.
uint64_t adpcmDecodedLength(const AdpcmFormat& f) {
    if (f.blockAlign == 0) return 0;
    const uint64_t length = uint64_t(f.dataBytes / f.blockAlign) * f.samplesPerBlock;
    const uint32_t last = adpcmBlockSamples(f.dataBytes % f.blockAlign, f.channels);
    return length + (last < f.samplesPerBlock ? last : f.samplesPerBlock);
}

// Needs a format that readAdpcmFormat accepted: a blockAlign of 0 would divide by zero here.
void decodeAdpcm(const uint8_t* image, const AdpcmFormat& f, int16_t* out) {
    const uint8_t* data = image + f.dataOffset;
    const uint32_t whole = f.dataBytes / f.blockAlign;
    for (uint32_t b = 0; b < whole; ++b) {
        decodeBlock(data, f.channels, f.samplesPerBlock, f, out);
        data += f.blockAlign;
        // The cast matters: two 16-bit values multiply as signed int, which 65535 × 65535 would
        // overflow.
        out += uint32_t(f.samplesPerBlock) * f.channels;
    }
    const uint32_t rest = f.dataBytes % f.blockAlign;
    const uint32_t last = adpcmBlockSamples(rest, f.channels);
    // When the data ends on a block boundary, last is 0 and decodeBlock returns without reading.
    decodeBlock(data, f.channels, last < f.samplesPerBlock ? last : f.samplesPerBlock, f, out);
}

}  // namespace br
