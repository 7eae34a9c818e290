// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound test fixtures: WAV images and sound archives built in memory, and a
// fixture that runs the sound engine on the headless wave output with the
// simulated clock and checks that every tracked block is given back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assetgen/sound_archive.h"
#include "base/byte_order.h"
#include "base/clock.h"
#include "base/tracked_memory.h"
#include "platform/headless/headless_wave_output.h"
#include "sound/sound_bank.h"
#include "sound/sound_playback.h"
#include "support/test_services.h"

namespace br::test {

using Bytes = std::vector<uint8_t>;

struct Chunk {
    std::string id;  // 4 characters
    Bytes body;
};

// "RIFF" size "WAVE", then the chunks as given (the format chunk first for
// the loader to accept it), with no padding after odd sizes.
inline Bytes riffImage(const std::vector<Chunk>& chunks) {
    Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        b.insert(b.end(), c.id.begin(), c.id.end());
        appendLE32(b, uint32_t(c.body.size()));
        b.insert(b.end(), c.body.begin(), c.body.end());
    }
    storeLE32(b.data() + 4, uint32_t(b.size() - 8));
    return b;
}

inline Bytes pcmFormat(uint16_t channels = 1, uint32_t rate = 22050, uint16_t bits = 16) {
    Bytes f;
    appendLE16(f, 1);
    appendLE16(f, channels);
    appendLE32(f, rate);
    appendLE32(f, rate * channels * bits / 8);
    appendLE16(f, channels * bits / 8);
    appendLE16(f, bits);
    return f;
}

constexpr int16_t STANDARD_COEFFICIENTS[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                                 {240, 0}, {460, -208}, {392, -232}};

inline Bytes adpcmFormat(uint16_t channels, uint16_t blockAlign, uint16_t samplesPerBlock,
                         uint16_t coefficientCount = 7, uint32_t rate = 22050) {
    Bytes f;
    appendLE16(f, 2);
    appendLE16(f, channels);
    appendLE32(f, rate);
    appendLE32(f, rate * blockAlign / (samplesPerBlock ? samplesPerBlock : 1));
    appendLE16(f, blockAlign);
    appendLE16(f, 4);
    appendLE16(f, 4 + 4 * coefficientCount);  // extra bytes
    appendLE16(f, samplesPerBlock);
    appendLE16(f, coefficientCount);
    for (int i = 0; i < coefficientCount; ++i) {
        appendLE16(f, uint16_t(STANDARD_COEFFICIENTS[i % 7][0]));
        appendLE16(f, uint16_t(STANDARD_COEFFICIENTS[i % 7][1]));
    }
    return f;
}

inline Bytes sampleBytes(const std::vector<int16_t>& samples) {
    Bytes b;
    for (int16_t s : samples) appendLE16(b, uint16_t(s));
    return b;
}

// A 22 050 Hz 16-bit mono PCM image with a recognisable ramp of samples.
inline Bytes pcmImage(uint32_t dataBytes, int16_t first = 0) {
    Bytes data(dataBytes);
    for (uint32_t i = 0; i + 1 < dataBytes; i += 2) {
        storeLE16(&data[i], uint16_t(first + int16_t(i / 2)));
    }
    return riffImage({{"fmt ", pcmFormat()}, {"data", data}});
}

// A PCM sound lasting the given milliseconds at 22 050 Hz, 16-bit mono.
inline Bytes pcmSoundOfMs(uint32_t ms, int16_t first = 0) { return pcmImage(ms * 441 / 10 / 2 * 2, first); }

using assetgen::ArchiveEntry;

// A sound archive with the entries' data stored in order, as the generator writes it.
inline Bytes archiveImage(const std::vector<ArchiveEntry>& entries) { return assetgen::encodeArchive(entries); }

inline uint32_t simulatedClock() { return millisecondsSinceStart(); }

// The engine configured as the game does, on a working headless wave output
// in the back end, with the clock at 0. The output is opened by openOutput, so
// that a test can set the device's switches first.
class SoundFixture : public FileFixture {
protected:
    uint32_t blocksBefore = 0;
    platform::HeadlessWaveOutput wave;

    void SetUp() override {
        FileFixture::SetUp();
        setStartTick(0);
        useWaveOutput(&wave);
        wave.timeSource = simulatedClock;
        resetSoundEngine();
        blocksBefore = liveBlockCount();
        configureSound(SOUND_WANTED, 16, 22050);
    }
    void TearDown() override {
        resetSoundEngine();
        EXPECT_EQ(liveBlockCount(), blocksBefore) << "every tracked block is given back";
        FileFixture::TearDown();
    }

    // A fresh working device in place of the fixture's.
    void replaceDevice() {
        wave = platform::HeadlessWaveOutput{};
        wave.timeSource = simulatedClock;
    }
    platform::HeadlessWaveOutput& device() { return wave; }
    void openOutput() { ASSERT_TRUE(openSoundOutput()); }
    void at(uint32_t ms) { clock.now = ms; }
    bool load(int slot, const Bytes& image) { return loadSound(slot, image.data(), uint32_t(image.size())); }
    // Samples of a loaded slot, for comparison.
    std::vector<int16_t> slotSamples(int slot) {
        const SoundSlot* s = soundSlot(slot);
        if (!s || !s->loaded) return {};
        return std::vector<int16_t>(s->samples, s->samples + s->dataBytes / 2);
    }
};

// An open output and a sound archive record that is closed after each test.
class SoundBankFixture : public SoundFixture {
protected:
    SoundBank bank{};

    void SetUp() override {
        SoundFixture::SetUp();
        openOutput();
    }
    void TearDown() override {
        closeSoundBank(&bank);
        SoundFixture::TearDown();
    }
};

}  // namespace br::test
