// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Our ADPCM decoder against sox's: reference sounds are written as PCM here,
// encoded to Microsoft ADPCM by sox, and decoded both by sox and by the game's
// loader; the samples must be the same. sox decodes whole blocks only, so its
// output may run past ours to the end of the last block, never further.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "content/sound_list.h"
#include "sound/adpcm.h"
#include "sound_test_support.h"

namespace br {
namespace {

using test::Bytes;

struct Reference {
    const char* name;
    uint16_t channels;
    uint32_t rate;
    uint32_t frames;
    uint32_t cutBytes;  // taken off the end of the encoded data: a last block shorter than the rest
};

int16_t referenceSample(const std::string& name, uint32_t frame, uint16_t channel, uint32_t& noise) {
    noise = noise * 1103515245u + 12345u;
    const double t = double(frame) / 22050.0;
    if (name == "silence") return 0;
    if (name == "noise" || (name == "stereo" && channel == 1)) return int16_t(noise >> 16);
    if (name == "square") return (frame / 40) % 2 ? 32767 : -32768;
    return int16_t(
        std::lround(26000.0 * std::sin(2.0 * M_PI * 440.0 * t) + 3000.0 * std::sin(2.0 * M_PI * 3100.0 * t)));
}

Bytes referencePcm(const Reference& r) {
    Bytes data;
    uint32_t noise = 12345;
    for (uint32_t f = 0; f < r.frames; ++f)
        for (uint16_t ch = 0; ch < r.channels; ++ch) appendLE16(data, uint16_t(referenceSample(r.name, f, ch, noise)));
    return test::riffImage({{"fmt ", test::pcmFormat(r.channels, r.rate)}, {"data", data}});
}

Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const Bytes& b) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Offset and size of a chunk, walked as RIFF defines (odd sizes padded).
bool findChunk(const Bytes& b, const char* id, size_t* offset, uint32_t* size) {
    for (size_t pos = 12; pos + 8 <= b.size();) {
        const uint32_t n = loadLE32(b.data() + pos + 4);
        if (std::equal(id, id + 4, b.begin() + long(pos))) {
            *offset = pos;
            *size = n;
            return pos + 8 + n <= b.size();
        }
        pos += 8 + n + (n & 1);
    }
    return false;
}

int runSox(const std::string& arguments) { return std::system(("sox -V1 -D " + arguments).c_str()); }

// sox's 16-bit decoding of an ADPCM image, written to base + "-adpcm.wav" first.
std::vector<int16_t> soxDecode(const std::string& base, const Bytes& adpcm) {
    writeBytes(base + "-adpcm.wav", adpcm);
    std::vector<int16_t> samples;
    if (runSox(base + "-adpcm.wav -e signed-integer -b 16 " + base + "-sox.wav") != 0) return samples;
    const Bytes soxWav = readBytes(base + "-sox.wav");
    size_t at = 0;
    uint32_t size = 0;
    if (!findChunk(soxWav, "data", &at, &size)) return samples;
    samples.resize(size / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(loadLE16(soxWav.data() + at + 8 + 2 * i));
    return samples;
}

class AdpcmAgainstSox : public test::SoundBankFixture {};

TEST_F(AdpcmAgainstSox, ReferenceSoundsDecodeToTheSameSamples) {
    ASSERT_EQ(std::system("sox --version >/dev/null 2>&1"), 0) << "sox is needed (scripts/deps.sh installs it)";
    const Reference references[] = {
        {"tone", 1, 22050, 6615, 0},   {"noise", 1, 22050, 3000, 0},    {"silence", 1, 22050, 2100, 0},
        {"square", 1, 22050, 2500, 0}, {"stereo", 2, 22050, 4000, 0},   {"tone", 1, 8000, 3000, 0},
        {"tone", 1, 22050, 6615, 300}, {"stereo", 2, 22050, 4000, 501}, {"noise", 1, 22050, 3000, 505},
    };
    int n = 0;
    for (const Reference& r : references) {
        const std::string base = (root / (std::string(r.name) + std::to_string(n++))).string();
        SCOPED_TRACE(base);
        writeBytes(base + ".wav", referencePcm(r));
        ASSERT_EQ(runSox(base + ".wav -e ms-adpcm " + base + "-adpcm.wav"), 0);

        Bytes adpcm = readBytes(base + "-adpcm.wav");
        size_t dataAt = 0;
        uint32_t dataSize = 0;
        ASSERT_TRUE(findChunk(adpcm, "data", &dataAt, &dataSize));
        ASSERT_EQ(dataAt + 8 + dataSize, adpcm.size()) << "the data chunk is expected last";
        if (r.cutBytes) {
            dataSize -= r.cutBytes;
            adpcm.resize(dataAt + 8 + dataSize);
            storeLE32(adpcm.data() + dataAt + 4, dataSize);
            storeLE32(adpcm.data() + 4, uint32_t(adpcm.size() - 8));
        }
        const std::vector<int16_t> sox = soxDecode(base, adpcm);

        ASSERT_TRUE(load(0, adpcm));
        const std::vector<int16_t> ours = slotSamples(0);
        AdpcmFormat format{};
        ASSERT_TRUE(readAdpcmFormat(adpcm.data(), uint32_t(adpcm.size()), &format));
        if (r.cutBytes) {
            EXPECT_NE(format.dataBytes % format.blockAlign, 0u) << "a short last block";
        }
        const size_t wholeBlocks = (format.dataBytes + format.blockAlign - 1) / format.blockAlign;
        ASSERT_GE(ours.size(), size_t(r.frames - 1000) * r.channels);
        ASSERT_GE(sox.size(), ours.size());
        EXPECT_LE(sox.size(), wholeBlocks * format.samplesPerBlock * r.channels);
        size_t differ = 0;
        while (differ < ours.size() && ours[differ] == sox[differ]) ++differ;
        EXPECT_EQ(differ, ours.size()) << "first difference at sample " << differ;
        const SoundSlot* s = soundSlot(0);
        EXPECT_EQ(s->channels, r.channels);
        EXPECT_EQ(s->sampleRate, r.rate);
    }
}

// The game's own sound archive, as the build generates it: every ADPCM effect
// decodes to the same samples with sox's decoder as with ours.
TEST_F(AdpcmAgainstSox, GeneratedEffectsDecodeToTheSameSamples) {
    openSoundBank(&bank, BEADRANKS_TEST_DATA_DIR "/sounds.vra");
    ASSERT_EQ(bank.count, GAME_SOUND_COUNT);
    int adpcmEffects = 0;
    for (int i = 0; i < bank.count; ++i) {
        const SoundBankEntry& e = bank.entries[i];
        ASSERT_TRUE(e.usable) << e.name;
        const Bytes image(bank.data + e.offset, bank.data + e.offset + e.size);
        AdpcmFormat format{};
        if (!readAdpcmFormat(image.data(), uint32_t(image.size()), &format)) continue;  // a PCM effect
        ++adpcmEffects;
        SCOPED_TRACE(e.name);
        const std::vector<int16_t> sox = soxDecode((root / e.name).string(), image);
        ASSERT_TRUE(load(1, image));
        const std::vector<int16_t> ours = slotSamples(1);
        ASSERT_FALSE(ours.empty());
        ASSERT_GE(sox.size(), ours.size());
        size_t differ = 0;
        while (differ < ours.size() && ours[differ] == sox[differ]) ++differ;
        EXPECT_EQ(differ, ours.size()) << "first difference at sample " << differ;
    }
    EXPECT_GE(adpcmEffects, 3);
}

}  // namespace
}  // namespace br
