// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound loading speed: decoding Microsoft ADPCM is the one costly step, done
// once per sound at start-up; starting a sound is a reset, a volume and a write.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/byte_order.h"
#include "platform/headless/headless_wave_output.h"
#include "sound/adpcm.h"
#include "sound/sound_playback.h"

namespace {

using br::appendLE16;
using br::appendLE32;

// Two seconds of mono 22 050 Hz ADPCM in blocks of 512 bytes (1012 samples),
// with noise for nibbles.
std::vector<uint8_t> adpcmImage() {
    // The seven standard Microsoft ADPCM predictor pairs, written into the format chunk below, as
    // the layout requires.
    const int16_t coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
    std::vector<uint8_t> fmt;
    appendLE16(fmt, 2);
    appendLE16(fmt, 1);
    appendLE32(fmt, 22050);
    appendLE32(fmt, 11155);
    appendLE16(fmt, 512);
    appendLE16(fmt, 4);
    // 32 bytes follow this field: two 16-bit values and seven pairs of 16-bit coefficients, 2 + 2
    // + 7 * 4. A change to the table must change this count and the 7 below.
    appendLE16(fmt, 32);
    // A mono block has a 7-byte header that already holds two samples, and two nibbles in each
    // remaining byte: 2 + (512 - 7) * 2 = 1012.
    appendLE16(fmt, 1012);
    appendLE16(fmt, 7);
    for (const auto& c : coefficients) {
        appendLE16(fmt, uint16_t(c[0]));
        appendLE16(fmt, uint16_t(c[1]));
    }
    std::vector<uint8_t> data(44 * 512);
    uint32_t noise = 1;
    for (size_t i = 0; i < data.size(); ++i) {
        noise = noise * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after a few steps.
        data[i] = uint8_t(noise >> 24);
        // The first byte of a block selects a coefficient pair, so noise there could point past
        // the table. Block 8 gets 8 % 7 = 1.
        if (i % 512 == 0) data[i] = uint8_t(i / 512 % 7);  // predictor index
    }
    std::vector<uint8_t> image = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    appendLE32(image, uint32_t(fmt.size()));
    image.insert(image.end(), fmt.begin(), fmt.end());
    image.insert(image.end(), {'d', 'a', 't', 'a'});
    appendLE32(image, uint32_t(data.size()));
    image.insert(image.end(), data.begin(), data.end());
    const uint32_t riff = uint32_t(image.size() - 8);
    // The RIFF size leaves out its own eight-byte header, and is known only once both chunks are
    // in: 22606 - 8 = 22598 here.
    br::storeLE32(image.data() + 4, riff);
    return image;
}

void BM_DecodeAdpcmTwoSeconds(benchmark::State& state) {
    const std::vector<uint8_t> image = adpcmImage();
    br::AdpcmFormat format{};
    if (!br::readAdpcmFormat(image.data(), uint32_t(image.size()), &format)) {
        state.SkipWithError("format refused");
        return;
    }
    std::vector<int16_t> out(br::adpcmDecodedLength(format) * format.channels);
    for (auto _ : state) {
        br::decodeAdpcm(image.data(), format, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(out.size()));
}
BENCHMARK(BM_DecodeAdpcmTwoSeconds);

void BM_StartSound(benchmark::State& state) {
    br::platform::HeadlessWaveOutput wave;
    br::platform::Backend backend = br::platform::standInBackend();
    backend.wave = &wave;
    br::platform::installBackend(backend);
    br::configureSound(br::SOUND_WANTED, 16, 22050);
    br::openSoundOutput();
    const std::vector<uint8_t> image = adpcmImage();
    br::loadSound(0, image.data(), uint32_t(image.size()));
    for (auto _ : state) benchmark::DoNotOptimize(br::playSound(0, br::SOUND_HIGH, 80));
    br::resetSoundEngine();
    br::platform::installBackend(br::platform::standInBackend());
}
BENCHMARK(BM_StartSound);

}  // namespace
