// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged WAV images and sound archives, all in one table: each is refused
// (the load fails and the slot stays empty) or read safely. Images are copied
// into blocks of exactly their size, so that a sanitizer build catches any
// read past the end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "sound/sound_bank.h"
#include "sound_test_support.h"

namespace br {
namespace {

using test::Bytes;

// Builds intact WAV images and sound archives in memory, spoils chosen bytes or lengths, and
// checks which sounds the loader still accepts. Small helpers make and patch the images, and a
// table pairs a builder with the load results expected for slots 0 and 1. One test walks the
// table: WAV cases go straight from memory into slot 0, while archive cases are written to disk
// and opened as a sound bank. Both slots are emptied before a case, so its results cannot come
// from the one before. Some intact or harmless variants are expected to load, which shows that the
// refusals come from the damage.
enum Kind { WAV, ARCHIVE };

// Offsets in an image made by adpcmImage.
constexpr size_t RIFF_SIZE = 4, FMT_SIZE = 16, CHANNELS = 22, BLOCK_ALIGN = 32, SAMPLES_PER_BLOCK = 38,
                 COEFFICIENT_COUNT = 40;

// Blocks are 256 bytes of 500 samples. A mono block has a 7-byte header holding two samples, and
// the other 249 bytes hold two each: 2 + 498 = 500, so 501 is the first count that cannot fit. The
// 600 data bytes make two whole blocks and a short one of 88.
Bytes adpcmImage(uint16_t channels = 1, uint16_t coefficients = 7) {
    return test::riffImage({{"fmt ", test::adpcmFormat(channels, 256, 500, coefficients)}, {"data", Bytes(600, 0x11)}});
}

// Patches a little-endian field in a copy taken by value; the caller must keep at + 4 within the
// image.
Bytes with32(Bytes b, size_t at, uint32_t v) {
    storeLE32(b.data() + at, v);
    return b;
}
Bytes with16(Bytes b, size_t at, uint32_t v) {
    storeLE16(b.data() + at, uint16_t(v));
    return b;
}
// Drops n bytes from the end but leaves the size fields as they were. n must not exceed the size,
// or the unsigned subtraction wraps.
Bytes cut(Bytes b, size_t n) {
    b.resize(b.size() - n);
    return b;
}

// PCM with a chunk of junkBytes before "data".
Bytes pcmAfterJunk(uint32_t junkBytes) {
    // The size of "JUNK" lies at offset 40 and the "data" header at 44 + junkBytes, so 4052 junk
    // bytes put that header at 4096 and 4050 put it at 4094. A junk size of 0xFFFFFFF8 plus its
    // 8-byte header is 0 in 32 bits, so a walk that wrapped would stay on the same chunk.
    return test::riffImage({{"fmt ", test::pcmFormat()}, {"JUNK", Bytes(junkBytes)}, {"data", Bytes(40, 1)}});
}

Bytes twoSoundArchive() {
    return test::archiveImage({{"pops.wav", test::pcmImage(40)}, {"wob1.wav", test::pcmImage(60)}});
}
// Directory positions in twoSoundArchive: entry 0 at 4, entry 1 after "pops.wav\0".
constexpr size_t ENTRY0_SIZE = 4, ENTRY1_SIZE = 4 + 8 + 9, ENTRY1_OFFSET = ENTRY1_SIZE + 4;

// The image is built when the case runs, not when the table is initialised. For a WAV case
// secondLoads is not looked at.
struct Case {
    const char* what;
    Kind kind;
    std::function<Bytes()> make;
    bool firstLoads;   // the image, or the archive's "pops.wav"
    bool secondLoads;  // the archive's "wob1.wav"
};

const Case CASES[] = {
    {"shorter than the fixed header", WAV, [] { return cut(test::pcmImage(400), 400 + 9); }, false, false},
    {"exactly the fixed header", WAV, [] { return cut(test::pcmImage(400), 408); }, false, false},
    {"format chunk size past the walk", WAV, [] { return with32(test::pcmImage(40), FMT_SIZE, 0xFFFFFFF0u); }, false,
     false},
    {"chunk size past the image", WAV, [] { return with32(pcmAfterJunk(4), 40, 0x7FFFFFF0u); }, false, false},
    {"chunk size wrapping around", WAV, [] { return with32(pcmAfterJunk(4), 40, 0xFFFFFFF8u); }, false, false},
    {"data larger than the image", WAV, [] { return with32(test::pcmImage(40), 40, 42); }, false, false},
    {"data size of 4 GiB", WAV, [] { return with32(test::pcmImage(40), 40, 0xFFFFFFFFu); }, false, false},
    {"empty data", WAV, [] { return test::pcmImage(0); }, false, false},
    {"data starting at 4096", WAV, [] { return pcmAfterJunk(4096 - 36 - 8); }, false, false},
    {"data starting at 4094", WAV, [] { return pcmAfterJunk(4094 - 36 - 8); }, true, false},
    {"format tag 0", WAV, [] { return with16(test::pcmImage(40), 20, 0); }, false, false},
    {"a good ADPCM image", WAV, [] { return adpcmImage(); }, true, false},
    {"ADPCM block align 0", WAV, [] { return with16(adpcmImage(), BLOCK_ALIGN, 0); }, false, false},
    {"ADPCM block align below one header", WAV, [] { return with16(adpcmImage(2), BLOCK_ALIGN, 13); }, false, false},
    {"ADPCM 0 channels", WAV, [] { return with16(adpcmImage(), CHANNELS, 0); }, false, false},
    {"ADPCM 65535 channels", WAV, [] { return with16(adpcmImage(), CHANNELS, 65535); }, false, false},
    {"ADPCM 0 samples per block", WAV, [] { return with16(adpcmImage(), SAMPLES_PER_BLOCK, 0); }, false, false},
    {"ADPCM one sample per block", WAV, [] { return with16(adpcmImage(), SAMPLES_PER_BLOCK, 1); }, true, false},
    {"ADPCM one more sample than a block holds", WAV, [] { return with16(adpcmImage(), SAMPLES_PER_BLOCK, 501); },
     false, false},
    {"ADPCM 65535 samples per block", WAV, [] { return with16(adpcmImage(), SAMPLES_PER_BLOCK, 65535); }, false, false},
    {"ADPCM 0 coefficient pairs", WAV, [] { return with16(adpcmImage(), COEFFICIENT_COUNT, 0); }, false, false},
    {"ADPCM 8 coefficient pairs", WAV, [] { return adpcmImage(1, 8); }, false, false},
    {"ADPCM 7 pairs in a chunk cut short", WAV,
     [] {
         // 30 bytes hold the 22 up to the coefficient count and only two pairs of 4 bytes, while
         // the count still says 7.
         Bytes fmt = test::adpcmFormat(1, 256, 500);
         fmt.resize(30);
         return test::riffImage({{"fmt ", fmt}, {"data", Bytes(600, 0x11)}});
     },
     false, false},
    {"ADPCM data too short for a block header", WAV,
     [] {
         // 6 bytes is one less than a mono block header.
         return test::riffImage({{"fmt ", test::adpcmFormat(1, 256, 500)}, {"data", Bytes(6, 0x11)}});
     },
     false, false},
    {"ADPCM RIFF size past the image", WAV, [] { return with32(adpcmImage(), RIFF_SIZE, 0xFFFFFFF0u); }, true, false},
    {"ADPCM RIFF size ending before data", WAV, [] { return with32(adpcmImage(), RIFF_SIZE, 60); }, false, false},

    {"a good archive", ARCHIVE, [] { return twoSoundArchive(); }, true, true},
    {"entry count above 200", ARCHIVE,
     [] {
         Bytes b = twoSoundArchive();
         storeBE32(b.data(), 201);
         return b;
     },
     false, false},
    {"200 entries", ARCHIVE,
     [] {
         // 200 is the highest count accepted. No entry is named "wob1.wav", so the second load
         // fails for want of the name.
         std::vector<test::ArchiveEntry> entries(200, {"x", test::pcmImage(4)});
         entries[0].name = "pops.wav";
         return test::archiveImage(entries);
     },
     true, false},
    {"more entries counted than written", ARCHIVE,
     [] {
         // The directory holds two entries, so a reader looking for a third runs on into the sound
         // data.
         Bytes b = twoSoundArchive();
         storeBE32(b.data(), 3);
         return b;
     },
     false, false},
    {"name without terminator", ARCHIVE,
     [] {
         // The entry has no data, so the last byte of the archive is the zero that ends its name.
         Bytes b = test::archiveImage({{"pops.wav", {}}});
         b.pop_back();
         return b;
     },
     false, false},
    {"directory cut inside an entry", ARCHIVE,
     [] {
         // Of 21 bytes 9 remain: the count, the entry's size and one byte of its offset.
         return cut(test::archiveImage({{"pops.wav", {}}}), 12);
     },
     false, false},
    {"offset past the data block", ARCHIVE,
     [] {
         // Only the second entry is spoiled, so "pops.wav" must still load. Adding the entry's 104
         // bytes to this offset in 32 bits would wrap to 88, which looks like a small, valid end.
         Bytes b = twoSoundArchive();
         storeBE32(b.data() + ENTRY1_OFFSET, 0xFFFFFFF0u);
         return b;
     },
     true, false},
    {"offset and size past the data block", ARCHIVE,
     [] {
         Bytes b = twoSoundArchive();
         storeBE32(b.data() + ENTRY1_OFFSET, 10);
         return b;
     },
     true, false},
    {"sizes adding up past 4 GiB", ARCHIVE,
     [] {
         // In 32 bits these sizes add up to 0x10, so a wrapped total would seem to fit the file.
         Bytes b = twoSoundArchive();
         storeBE32(b.data() + ENTRY0_SIZE, 0xFFFFFFF0u);
         storeBE32(b.data() + ENTRY1_SIZE, 0x20);
         return b;
     },
     false, false},
    {"data block cut short", ARCHIVE, [] { return cut(twoSoundArchive(), 5); }, false, false},
    {"an entry too short for a WAV header", ARCHIVE,
     [] {
         // 24 of the 84 bytes are left. The next entry is whole and must still load.
         return test::archiveImage({{"pops.wav", cut(test::pcmImage(40), 60)}, {"wob1.wav", test::pcmImage(60)}});
     },
     false, true},
    {"a WAV whose data runs into the next entry", ARCHIVE,
     [] {
         // The entry is 80 bytes long but its WAV data ends at 84. The bytes after it exist in the
         // archive, yet belong to "wob1.wav", so the limit has to be the entry's end and not the
         // file's.
         return test::archiveImage({{"pops.wav", cut(test::pcmImage(40), 4)}, {"wob1.wav", test::pcmImage(60)}});
     },
     false, true},
};

class BadInput : public test::SoundFixture {
protected:
    // This override replaces the base SetUp, so the base one has to be called here.
    void SetUp() override {
        SoundFixture::SetUp();
        openOutput();
    }
};

TEST_F(BadInput, IsRefusedOrReadSafely) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const Bytes bytes = c.make();
        unloadSound(0);
        unloadSound(1);
        if (c.kind == WAV) {
            // A vector may own more memory than its size, which would hide a short overrun from
            // the sanitizer.
            std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size()]);
            std::copy(bytes.begin(), bytes.end(), exact.get());
            EXPECT_EQ(loadSound(0, exact.get(), uint32_t(bytes.size())), c.firstLoads);
            // A refused image must also leave the slot empty, not just return false.
            EXPECT_EQ(isSoundLoaded(0), c.firstLoads);
        } else {
            writeBytes("data/sounds.vra", bytes);
            SoundBank bank{};
            openSoundBank(&bank, "data/sounds.vra");
            // Holds for damaged counts too, such as 201.
            EXPECT_LE(bank.count, SOUND_BANK_CAPACITY);
            EXPECT_EQ(loadSoundFromBank(&bank, 0, "pops.wav"), c.firstLoads);
            EXPECT_EQ(loadSoundFromBank(&bank, 1, "wob1.wav"), c.secondLoads);
            EXPECT_EQ(isSoundLoaded(0), c.firstLoads);
            EXPECT_EQ(isSoundLoaded(1), c.secondLoads);
            closeSoundBank(&bank);
            // Checked after refused archives as well, so a failed open cannot leave its file open.
            EXPECT_EQ(openFileCount(), 0);
        }
    }
}

}  // namespace
}  // namespace br
