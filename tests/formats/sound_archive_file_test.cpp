// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound archive (".vra") and the WAV images in it, PCM and Microsoft
// ADPCM, pinned by known bytes: an archive written out below is opened and
// its two sounds load into the samples worked out by hand. Then every check of
// the WAV, ADPCM and archive readers, each reached by a file that breaks only
// it, beside its intact twin.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "formats/twin_cases.h"
#include "sound/sound_bank.h"
#include "sound/sound_slots.h"
#include "sound/sound_test_support.h"

namespace br::test {
namespace {

// Numbers in WAV images are little-endian.
const Bytes PCM_WAV = {
    'R',  'I',  'F',  'F',  44,   0,    0,    0,    'W', 'A', 'V', 'E',  // RIFF size: the 52 bytes less 8
    'f',  'm',  't',  ' ',  16,   0,    0,    0,                         // the format chunk
    0x01, 0x00,                                                          // PCM
    0x01, 0x00,                                                          // one channel
    0x22, 0x56, 0x00, 0x00,                                              // 22050 Hz
    0x44, 0xAC, 0x00, 0x00,                                              // 44100 bytes a second
    0x02, 0x00, 0x10, 0x00,                                              // block align 2, 16 bits
    'd',  'a',  't',  'a',  8,    0,    0,    0,                         // the samples 1, -2, 300, -32768
    0x01, 0x00, 0xFE, 0xFF, 0x2C, 0x01, 0x00, 0x80,
};
const Bytes ADPCM_WAV = {
    'R',  'I',  'F',  'F',  90, 0, 0, 0, 'W', 'A', 'V', 'E',  // RIFF size: the 98 bytes less 8
    'f',  'm',  't',  ' ',  50, 0, 0, 0,                      // the format chunk
    0x02, 0x00,                                               // Microsoft ADPCM
    0x01, 0x00,                                               // one channel
    0x22, 0x56, 0x00, 0x00,                                   // 22050 Hz
    0x44, 0xAC, 0x00, 0x00,                                   // bytes a second (not used)
    0x08, 0x00, 0x04, 0x00,                                   // blocks of 8 bytes, 4 bits a sample
    0x20, 0x00,                                               // 32 bytes follow
    0x04, 0x00,                                               // 4 samples a block
    0x07, 0x00,                                               // 7 coefficient pairs:
    0x00, 0x01, 0x00, 0x00,                                   // (256, 0)
    0x00, 0x02, 0x00, 0xFF,                                   // (512, -256)
    0x00, 0x00, 0x00, 0x00,                                   // (0, 0)
    0xC0, 0x00, 0x40, 0x00,                                   // (192, 64)
    0xF0, 0x00, 0x00, 0x00,                                   // (240, 0)
    0xCC, 0x01, 0x30, 0xFF,                                   // (460, -208)
    0x88, 0x01, 0x18, 0xFF,                                   // (392, -232)
    'f',  'a',  'c',  't',  4,  0, 0, 0, 4,   0,   0,   0,    // 4 samples in all
    'd',  'a',  't',  'a',  8,  0, 0, 0,                      // one block:
    0x01,                                                     // pair 1
    0x10, 0x00,                                               // delta 16
    0x64, 0x00,                                               // latest sample 100
    0x32, 0x00,                                               // the one before, 50
    0x10,                                                     // nibbles 1 and 0
};
// Pair 1 predicts 2 × latest − the one before: 2 × 100 − 50 + 1 × 16 = 166;
// the delta adapts to 230 × 16 >> 8 = 14, raised to 16; 2 × 166 − 100 + 0 = 232.
const std::vector<int16_t> ADPCM_SAMPLES = {50, 100, 166, 232};

// Numbers in the archive are big-endian: the entry count, then per entry its
// size, its offset in the data block and its name with a terminator; then the
// data block.
const Bytes KNOWN_ARCHIVE = join({
    {0, 0, 0, 2},
    {0, 0, 0, 52, 0, 0, 0, 0, 'p', 'o', 'p', 's', '.', 'w', 'a', 'v', 0},
    {0, 0, 0, 98, 0, 0, 0, 52, 'W', 'o', 'b', '1', '.', 'W', 'A', 'V', 0},
    PCM_WAV,
    ADPCM_WAV,
});

class SoundArchiveFile : public SoundBankFixture {
protected:
    // The slot's samples from a copy of the image of exactly its size.
    bool loadExact(int slot, const Bytes& image) {
        std::unique_ptr<uint8_t[]> exact(new uint8_t[image.size()]);
        std::copy(image.begin(), image.end(), exact.get());
        return loadSound(slot, exact.get(), uint32_t(image.size()));
    }
    // Opens the archive over a record marked unread; it is taken when the
    // record was replaced and each of its entries that has bytes loads.
    bool archiveTaken(const Bytes& archive) {
        writeBytes("data/sounds.vra", archive);
        closeSoundBank(&bank);
        bank.count = -1;
        openSoundBank(&bank, "data/sounds.vra");
        if (bank.count < 0) return false;
        for (int i = 0; i < bank.count && i < SOUND_BANK_CAPACITY; ++i)
            if (bank.entries[i].size > 0 && !loadSoundFromBank(&bank, 0, bank.entries[i].name)) return false;
        return true;
    }
};

TEST_F(SoundArchiveFile, KnownBytesOpenAndLoadIntoTheirSamples) {
    writeBytes("data/sounds.vra", KNOWN_ARCHIVE);
    openSoundBank(&bank, "data/sounds.vra");
    ASSERT_EQ(bank.count, 2);
    EXPECT_STREQ(bank.entries[0].name, "pops.wav");
    EXPECT_EQ(bank.entries[0].size, 52u);
    EXPECT_EQ(bank.entries[0].offset, 0u);
    EXPECT_STREQ(bank.entries[1].name, "Wob1.WAV");
    EXPECT_EQ(bank.entries[1].size, 98u);
    EXPECT_EQ(bank.entries[1].offset, 52u);
    EXPECT_EQ(bank.dataSize, 150u);

    // Format tag, channels, rate, bytes a second, block align, bits, data offset;
    // an ADPCM sound's as decoded into 16-bit samples.
    using Format = std::tuple<int, int, uint32_t, uint32_t, int, int, uint32_t>;
    auto format = [](const SoundSlot* s) {
        return Format{s->formatTag,  s->channels,      s->sampleRate, s->bytesPerSecond,
                      s->blockAlign, s->bitsPerSample, s->dataOffset};
    };
    ASSERT_TRUE(loadSoundFromBank(&bank, 0, "POPS.WAV"));
    EXPECT_EQ(format(soundSlot(0)), (Format{1, 1, 22050, 44100, 2, 16, 44}));
    EXPECT_EQ(slotSamples(0), (std::vector<int16_t>{1, -2, 300, -32768}));
    ASSERT_TRUE(loadSoundFromBank(&bank, 1, "wob1.wav"));
    EXPECT_EQ(format(soundSlot(1)), (Format{2, 1, 22050, 44100, 2, 16, 90}));
    EXPECT_EQ(slotSamples(1), ADPCM_SAMPLES);
}

// The known ADPCM image with `pairs` coefficient pairs in its format chunk
// (the last ones dropped, or pairs of zeros added), the sizes following; the
// count field still says 7.
Bytes adpcmWithPairs(int pairs) {
    constexpr size_t PAIRS_END = 20 + 22 + 4 * 7;
    Bytes b = ADPCM_WAV;
    if (pairs < 7)
        b.erase(b.begin() + long(PAIRS_END) - 4 * (7 - pairs), b.begin() + long(PAIRS_END));
    else
        b.insert(b.begin() + long(PAIRS_END), size_t(4 * (pairs - 7)), 0);
    b = withNumber(b, 4, storeLE32, uint32_t(b.size() - 8));
    return withNumber(b, 16, storeLE32, uint32_t(22 + 4 * pairs));
}

// A PCM image whose data chunk comes after a chunk of junk bytes.
Bytes pcmAfterJunk(uint32_t junk) {
    return join({withNumber(cutTo(PCM_WAV, 36), 4, storeLE32, 44 + 8 + junk),
                 {'J', 'U', 'N', 'K'},
                 withNumber(Bytes(4), 0, storeLE32, junk),
                 Bytes(junk, 0),
                 Bytes(PCM_WAV.begin() + 36, PCM_WAV.end())});
}

// An image one byte shorter than the fixed header that is otherwise a sound:
// a format chunk of 4 bytes (the tag and the channels), then "data" at 24.
Bytes shortestPcm(uint8_t samples) {
    return join(
        {{'R', 'I', 'F', 'F', uint8_t(24 + samples), 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 4, 0, 0, 0},
         {0x01, 0x00, 0x01, 0x00, 'd', 'a', 't', 'a', samples, 0, 0, 0},
         Bytes(samples, 0x11)});
}

// Behind five of the checks stands another that refuses their cases too: 0
// channels and a block align below one block header leave blocks that hold no
// samples, fewer than the samples a block must have; 0 samples a block, data
// shorter than a block header and a PCM image without samples decode to
// nothing, and no block is had for nothing.
TEST_F(SoundArchiveFile, EachWavAndAdpcmCheckIsReachedByItsOwnDamage) {
    constexpr size_t AT_TAG = 20, AT_CHANNELS = 22, AT_BLOCK_ALIGN = 32, AT_SAMPLES_PER_BLOCK = 38, AT_PAIR_COUNT = 40,
                     AT_PCM_DATA_SIZE = 40, AT_ADPCM_DATA_SIZE = 86;
    auto adpcm16 = [](size_t at, uint16_t twin, uint16_t damaged) {
        return [=](bool d) { return withNumber(ADPCM_WAV, at, storeLE16, d ? damaged : twin); };
    };
    const std::vector<TwinCase> cases = {
        {"the 36-byte fixed header", either(shortestPcm(4), shortestPcm(3))},
        {"format tag PCM or ADPCM", adpcm16(AT_TAG, 2, 3)},
        // The chunk walk looks at chunks starting before 4096: 44 + junk.
        {"the data chunk starts before 4096", either(pcmAfterJunk(4051), pcmAfterJunk(4052))},
        {"the data chunk within the image", either(PCM_WAV, withNumber(PCM_WAV, AT_PCM_DATA_SIZE, storeLE32, 9))},
        {"some samples", either(PCM_WAV, withNumber(PCM_WAV, AT_PCM_DATA_SIZE, storeLE32, 0))},
        {"channels not 0", adpcm16(AT_CHANNELS, 1, 0)},
        {"coefficient pairs not 0", adpcm16(AT_PAIR_COUNT, 7, 0)},
        {"at most 7 coefficient pairs",
         either(adpcmWithPairs(8), withNumber(adpcmWithPairs(8), AT_PAIR_COUNT, storeLE16, 8))},
        {"the pairs within the format chunk",
         either(withNumber(adpcmWithPairs(6), AT_PAIR_COUNT, storeLE16, 6), adpcmWithPairs(6))},
        // Two samples a block, which a block of 7 bytes (its header alone) holds.
        {"a block holds its header",
         [](bool d) {
             return withNumber(withNumber(ADPCM_WAV, AT_SAMPLES_PER_BLOCK, storeLE16, 2), AT_BLOCK_ALIGN, storeLE16,
                               d ? 6 : 7);
         }},
        {"samples a block not 0", adpcm16(AT_SAMPLES_PER_BLOCK, 4, 0)},
        {"samples a block within the block", adpcm16(AT_SAMPLES_PER_BLOCK, 4, 5)},
        {"data holding a block header",
         [](bool d) { return withNumber(ADPCM_WAV, AT_ADPCM_DATA_SIZE, storeLE32, d ? 6 : 7); }},
        // Chunks are looked for within the RIFF size: the data chunk's header ends at 90.
        {"chunks within the RIFF size", [](bool d) { return withNumber(ADPCM_WAV, 4, storeLE32, d ? 81 : 82); }},
    };
    expectTwins(cases, [this](const Bytes& image) { return loadExact(0, image); });
}

// Builds an archive of the given entries, their data stored in order.
Bytes archiveOf(const std::vector<std::pair<std::string, Bytes>>& entries) {
    Bytes directory, data;
    appendBE32(directory, uint32_t(entries.size()));
    for (const auto& [name, bytes] : entries) {
        appendBE32(directory, uint32_t(bytes.size()));
        appendBE32(directory, uint32_t(data.size()));
        directory.insert(directory.end(), name.begin(), name.end());
        directory.push_back(0);
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    return join({directory, data});
}

std::vector<std::pair<std::string, Bytes>> manySounds(int count) {
    std::vector<std::pair<std::string, Bytes>> entries;
    for (int i = 0; i < count; ++i) entries.push_back({"s" + std::to_string(i), PCM_WAV});
    return entries;
}

// The size and name checks have another behind them: a directory cut inside
// an entry ends in its name, and a data block too short for its sizes is not
// read whole.
TEST_F(SoundArchiveFile, EachArchiveCheckIsReachedByItsOwnDamage) {
    constexpr size_t AT_FIRST_SIZE = 4, AT_SECOND_SIZE = 4 + 17;
    const Bytes padded = archiveOf({{"pops.wav", join({PCM_WAV, {0}})}, {"wob1.wav", ADPCM_WAV}});
    const Bytes noData = archiveOf({{"a.wav", {}}});
    const std::vector<TwinCase> cases = {
        {"the entry count is there", [](bool d) { return Bytes(d ? 3 : 4, 0); }},
        {"at most 200 entries", [](bool d) { return archiveOf(manySounds(d ? 201 : 200)); }},
        {"an entry's size and offset are there", [&](bool d) { return d ? cutTo(noData, 10) : noData; }},
        {"an entry's name ends within the file", [&](bool d) { return d ? cutTo(noData, noData.size() - 1) : noData; }},
        {"a name fits 63 characters",
         [](bool d) {
             return archiveOf({{std::string(d ? 64 : 63, 'n'), PCM_WAV}, {"wob1.wav", ADPCM_WAV}});
         }},
        {"the data block holds every entry", [](bool d) { return d ? cutTo(KNOWN_ARCHIVE, 187) : KNOWN_ARCHIVE; }},
        // The first sound with a byte after it, then the second; the damaged
        // archive moves that byte from the first's size to the second's.
        {"an entry within the data block",
         [&](bool d) {
             return d ? withNumber(withNumber(padded, AT_FIRST_SIZE, storeBE32, 52), AT_SECOND_SIZE, storeBE32, 99)
                      : padded;
         }},
    };
    expectTwins(cases, [this](const Bytes& archive) { return archiveTaken(archive); });
}

// Records the largest block asked of the system.
struct WatchedServices : TestServices {
    size_t largest = 0;
    void* allocate(size_t size, uint32_t flags) override {
        largest = std::max(largest, size);
        return TestServices::allocate(size, flags);
    }
};

TEST_F(SoundArchiveFile, ADirectoryClaimingMoreThanTheFileHoldsAsksForNoMemory) {
    const Bytes claims2GiB = withNumber(archiveOf({{"pops.wav", PCM_WAV}}), 4, storeBE32, 0x7FFFFF00);
    WatchedServices watched;
    watched.setProgramFolder((root.string() + "/").c_str());
    EngineServices* before = installServices(&watched);
    EXPECT_FALSE(archiveTaken(claims2GiB));
    installServices(before);
    EXPECT_LT(watched.largest, claims2GiB.size() + 4096);
}

}  // namespace
}  // namespace br::test
