// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The encoder runs the decoder's own arithmetic while it chooses each nibble,
// so what it writes decodes to exactly the samples it measured its error on.
#include "adpcm_encoder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/byte_order.h"

namespace assetgen {

namespace {

struct State {
    int sample1 = 0;  // newest sample
    int sample2 = 0;  // the one before
    int delta = 16;
};

int clampSample(int v) { return std::clamp(v, -32768, 32767); }

// One step of the decoder: the sample a nibble gives, and the state after.
int decodeStep(State& st, const int* coef, int nibble) {
    int predictor = (st.sample1 * coef[0] + st.sample2 * coef[1]) >> 8;
    int signedNibble = nibble >= 8 ? nibble - 16 : nibble;
    int sample = clampSample(predictor + signedNibble * st.delta);
    st.delta = std::max(16, (ADPCM_ADAPTATION[nibble] * st.delta) >> 8);
    st.sample2 = st.sample1;
    st.sample1 = sample;
    return sample;
}

// Encodes samples[from, from + count) (count >= 2) with one coefficient pair
// and starting step; answers the squared error and fills the nibbles.
long long encodeBlock(const int16_t* s, int count, int pair, int startDelta, std::vector<uint8_t>* nibbles) {
    const int* coef = ADPCM_COEFFICIENTS[pair];
    State st;
    st.sample2 = s[0];
    st.sample1 = s[1];
    st.delta = startDelta;
    long long error = 0;
    for (int i = 2; i < count; ++i) {
        int predictor = (st.sample1 * coef[0] + st.sample2 * coef[1]) >> 8;
        int guess = st.delta > 0 ? (s[i] - predictor) / st.delta : 0;
        // The rounded guess and its neighbours; clamping may favour either.
        int bestNibble = 0;
        long long bestErr = std::numeric_limits<long long>::max();
        for (int n = guess - 1; n <= guess + 1; ++n) {
            int c = std::clamp(n, -8, 7);
            State trial = st;
            int out = decodeStep(trial, coef, c & 15);
            long long e = (long long)(out - s[i]) * (out - s[i]);
            // Keep the step within 16 bits, as decoders that store it there need.
            if (trial.delta > 32767) e = std::numeric_limits<long long>::max() / 2;
            if (e < bestErr) {
                bestErr = e;
                bestNibble = c & 15;
            }
        }
        decodeStep(st, coef, bestNibble);
        error += bestErr;
        if (nibbles) nibbles->push_back(uint8_t(bestNibble));
    }
    return error;
}

int16_t getLE16(const uint8_t* p) { return int16_t(br::loadLE16(p)); }

}  // namespace

int adpcmSamplesPerBlock(int blockAlign) { return (blockAlign - 7) * 2 + 2; }

std::vector<uint8_t> encodeAdpcm(const std::vector<int16_t>& input, int blockAlign) {
    std::vector<int16_t> samples = input;
    if (samples.size() < 2) samples.resize(2, samples.empty() ? 0 : samples[0]);
    if (samples.size() % 2 == 1) samples.push_back(samples.back());
    const int perBlock = adpcmSamplesPerBlock(blockAlign);
    std::vector<uint8_t> out;
    for (size_t start = 0; start < samples.size(); start += size_t(perBlock)) {
        int count = int(std::min(samples.size() - start, size_t(perBlock)));
        if (count < 2) break;  // cannot happen with an even total
        const int16_t* s = samples.data() + start;
        int bestPair = 0, bestDelta = 16;
        long long bestErr = std::numeric_limits<long long>::max();
        for (int pair = 0; pair < 7; ++pair)
            for (int delta = 16; delta <= 8192; delta *= 2) {
                long long e = encodeBlock(s, count, pair, delta, nullptr);
                if (e < bestErr) {
                    bestErr = e;
                    bestPair = pair;
                    bestDelta = delta;
                }
            }
        std::vector<uint8_t> nibbles;
        encodeBlock(s, count, bestPair, bestDelta, &nibbles);
        out.push_back(uint8_t(bestPair));
        br::appendLE16(out, uint16_t(bestDelta));
        br::appendLE16(out, uint16_t(s[1]));  // sample 1 (the newer) comes first in the header
        br::appendLE16(out, uint16_t(s[0]));
        for (size_t i = 0; i < nibbles.size(); i += 2) {
            uint8_t lo = i + 1 < nibbles.size() ? nibbles[i + 1] : 0;
            out.push_back(uint8_t((nibbles[i] << 4) | lo));
        }
    }
    return out;
}

std::vector<int16_t> decodeAdpcm(const std::vector<uint8_t>& data, int blockAlign) {
    std::vector<int16_t> out;
    for (size_t start = 0; start + 7 <= data.size(); start += size_t(blockAlign)) {
        size_t bytes = std::min(data.size() - start, size_t(blockAlign));
        const uint8_t* b = data.data() + start;
        int pair = b[0] < 7 ? b[0] : 0;
        State st;
        st.delta = getLE16(b + 1);
        st.sample1 = getLE16(b + 3);
        st.sample2 = getLE16(b + 5);
        out.push_back(int16_t(st.sample2));
        out.push_back(int16_t(st.sample1));
        for (size_t i = 7; i < bytes; ++i) {
            out.push_back(int16_t(decodeStep(st, ADPCM_COEFFICIENTS[pair], b[i] >> 4)));
            out.push_back(int16_t(decodeStep(st, ADPCM_COEFFICIENTS[pair], b[i] & 15)));
        }
    }
    return out;
}

}  // namespace assetgen
