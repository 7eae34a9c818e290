// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The generated sound archive through the game's own archive and WAV loaders:
// all ten effects are found, each in the output's format (22 050 Hz, mono,
// 16-bit), some stored as Microsoft ADPCM and the rest as PCM, the fanfare
// longer than a second; and what the loader decodes is what the generator
// synthesised: exactly for PCM, and for ADPCM exactly what the encoder itself
// reckoned with, close to the synthesis.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "assetgen/adpcm_encoder.h"
#include "assetgen/sound_archive.h"
#include "assetgen/sound_synth.h"
#include "content/sound_list.h"
#include "sound/sound_bank.h"
#include "sound/sound_test_support.h"

namespace br {
namespace {

double signalToNoiseDb(const std::vector<int16_t>& wanted, const std::vector<int16_t>& got) {
    double signal = 0, noise = 0;
    for (size_t i = 0; i < wanted.size() && i < got.size(); ++i) {
        signal += double(wanted[i]) * wanted[i];
        noise += double(wanted[i] - got[i]) * (wanted[i] - got[i]);
    }
    return noise == 0 ? 200.0 : 10.0 * std::log10(signal / noise);
}

class GeneratedSounds : public test::SoundBankFixture {
protected:
    void openGeneratedArchive() {
        std::filesystem::copy_file(std::filesystem::path(BEADRANKS_TEST_DATA_DIR) / "sounds.vra",
                                   root / "data" / "sounds.vra");
        openSoundBank(&bank, "data/sounds.vra");
        ASSERT_EQ(bank.count, GAME_SOUND_COUNT);
    }
};

TEST_F(GeneratedSounds, AllTenEffectsLoadInTheOutputFormat) {
    openGeneratedArchive();
    int adpcm = 0, pcm = 0;
    for (int slot = 0; slot < GAME_SOUND_COUNT; ++slot) {
        SCOPED_TRACE(GAME_SOUNDS[slot].name);
        ASSERT_TRUE(loadSoundFromBank(&bank, slot, GAME_SOUNDS[slot].name));
        const SoundSlot* s = soundSlot(slot);
        EXPECT_EQ(s->channels, 1);
        EXPECT_EQ(s->sampleRate, 22050u);
        EXPECT_EQ(s->bitsPerSample, 16);
        EXPECT_EQ(s->bytesPerSecond, 44100u);
        EXPECT_GT(s->dataBytes, 1000u);
        (s->formatTag == 2 ? adpcm : pcm) += 1;
        // Only the fanfare lasts a whole second, so only it holds off other
        // sounds by its duration.
        if (slot == 9)
            EXPECT_GE(s->durationMs, 1000);
        else
            EXPECT_EQ(s->durationMs, 0);
    }
    EXPECT_GE(adpcm, 3);
    EXPECT_GE(pcm, 1);
}

TEST_F(GeneratedSounds, LoadedSamplesAreTheSynthesisedOnes) {
    openGeneratedArchive();
    for (int slot = 0; slot < GAME_SOUND_COUNT; ++slot) {
        SCOPED_TRACE(GAME_SOUNDS[slot].name);
        ASSERT_TRUE(loadSoundFromBank(&bank, slot, GAME_SOUNDS[slot].name));
        std::vector<int16_t> wanted = assetgen::synthesiseEffect(slot);
        std::vector<int16_t> got = slotSamples(slot);
        if (!GAME_SOUNDS[slot].adpcm) {
            EXPECT_EQ(got, wanted);
            continue;
        }
        EXPECT_EQ(got, assetgen::decodeAdpcm(assetgen::encodeAdpcm(wanted, assetgen::ADPCM_BLOCK_ALIGN),
                                             assetgen::ADPCM_BLOCK_ALIGN));
        ASSERT_GE(got.size(), wanted.size());
        EXPECT_LE(got.size(), wanted.size() + 1) << "at most one sample of padding";
        // Four bits a sample give about 20 dB on noise (the page turn) and
        // more on tones; a decoder out of step with the encoder gives noise.
        EXPECT_GT(signalToNoiseDb(wanted, got), 16.0);
    }
}

// The encoder on its own, against the game's decoder: lengths around block
// boundaries (the last block shorter than the rest) and signals that push the
// step size to its limits.
TEST_F(GeneratedSounds, EncoderOutputDecodesAsTheEncoderReckoned) {
    struct Case {
        const char* name;
        size_t count;
        double minSnrDb;
    };
    const Case cases[] = {
        {"two samples", 2, 100},         {"three samples", 3, 30},       {"one block less one", 499, 30},
        {"one block", 500, 30},          {"one block and one", 501, 30}, {"two blocks and a bit", 1003, 30},
        {"full-scale square", 2000, 14}, {"silence", 700, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int16_t> samples(c.count);
        for (size_t i = 0; i < c.count; ++i) {
            if (std::string(c.name) == "silence") continue;
            if (std::string(c.name) == "full-scale square")
                samples[i] = (i / 37) % 2 ? 32767 : -32768;
            else
                samples[i] =
                    int16_t(std::lround(12000.0 * std::sin(double(i) * 0.07) + 3000.0 * std::sin(double(i) * 0.9)));
        }
        std::vector<uint8_t> wav = assetgen::adpcmWav(samples, 22050, assetgen::ADPCM_BLOCK_ALIGN);
        ASSERT_TRUE(load(0, wav));
        std::vector<int16_t> got = slotSamples(0);
        EXPECT_EQ(got.size(), c.count + c.count % 2);
        EXPECT_EQ(got, assetgen::decodeAdpcm(assetgen::encodeAdpcm(samples, assetgen::ADPCM_BLOCK_ALIGN),
                                             assetgen::ADPCM_BLOCK_ALIGN));
        EXPECT_GT(signalToNoiseDb(samples, got), c.minSnrDb);
    }
}

}  // namespace
}  // namespace br
