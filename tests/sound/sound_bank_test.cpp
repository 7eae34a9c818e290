// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound archive: reading the directory and data block, finding entries by
// name, and loading them into slots.
#include "sound/sound_bank.h"

#include <gtest/gtest.h>

#include "sound_test_support.h"

namespace br {
namespace {

using test::Bytes;

// Each test builds a small archive in memory, writes it to a file, opens it into the bank record
// and loads entries into slots by name. Where it matters which entry was loaded, the images start
// with different sample values. The base fixture opens the output beforehand, because with sound
// off a load answers true without filling the slot. Teardown closes the bank before the tracked
// blocks are counted against those held at the start.
class SoundArchive : public test::SoundBankFixture {
protected:
    void writeArchive(const std::string& name, const Bytes& bytes) { writeBytes(name, bytes); }
};

TEST_F(SoundArchive, EntriesAreFoundByNameIgnoringCase) {
    const std::string longest(63, 'n');
    writeArchive("sounds.vra", test::archiveImage({{"pops.wav", test::pcmImage(40, 100)},
                                                   {"wob1.wav", test::pcmImage(60, 200)},
                                                   {longest, test::pcmImage(20, 300)}}));
    openSoundBank(&bank, "sounds.vra");
    ASSERT_EQ(bank.count, 3);
    EXPECT_STREQ(bank.entries[1].name, "wob1.wav");
    // Offsets count from the start of the data block, so the second entry begins where the first
    // one's bytes end.
    EXPECT_EQ(bank.entries[1].offset, bank.entries[0].size);
    EXPECT_EQ(bank.dataSize, bank.entries[0].size + bank.entries[1].size + bank.entries[2].size);

    EXPECT_TRUE(loadSoundFromBank(&bank, 0, "POPS.WAV"));
    EXPECT_EQ(slotSamples(0).front(), 100);
    EXPECT_TRUE(loadSoundFromBank(&bank, 1, "Wob1.wav"));
    EXPECT_EQ(slotSamples(1).front(), 200);
    EXPECT_TRUE(loadSoundFromBank(&bank, 2, longest.c_str())) << "a name of 63 characters fits";
    EXPECT_EQ(slotSamples(2).front(), 300);
    EXPECT_FALSE(loadSoundFromBank(&bank, 3, "wob2.wav"));
    EXPECT_FALSE(isSoundLoaded(3));
    // Slot numbers stop short of 32, so this load fails although the name exists.
    EXPECT_FALSE(loadSoundFromBank(&bank, 32, "pops.wav"));
}

TEST_F(SoundArchive, AnArchiveThatDoesNotOpenChangesNothing) {
    openSoundBank(&bank, "missing.vra");
    EXPECT_EQ(bank.count, 0);
    EXPECT_FALSE(loadSoundFromBank(&bank, 0, "pops.wav"));

    writeArchive("sounds.vra", test::archiveImage({{"pops.wav", test::pcmImage(40)}}));
    openSoundBank(&bank, "sounds.vra");
    // A failed open keeps the directory and data of the archive already open, so pops.wav still
    // loads.
    openSoundBank(&bank, "missing.vra");
    EXPECT_TRUE(loadSoundFromBank(&bank, 0, "pops.wav"));
    EXPECT_EQ(openFileCount(), 0);
}

TEST_F(SoundArchive, ReopeningReplacesTheDataBlock) {
    writeArchive("a.vra", test::archiveImage({{"pops.wav", test::pcmImage(40, 1)}}));
    writeArchive("b.vra", test::archiveImage({{"pops.wav", test::pcmImage(40, 2)}}));
    openSoundBank(&bank, "a.vra");
    // Both archives hold one entry of the same size, so a first block left allocated would show as
    // a higher count.
    const uint32_t blocks = liveBlockCount();
    openSoundBank(&bank, "b.vra");
    EXPECT_EQ(liveBlockCount(), blocks) << "the first data block was freed";
    EXPECT_TRUE(loadSoundFromBank(&bank, 0, "pops.wav"));
    EXPECT_EQ(slotSamples(0).front(), 2);
}

TEST_F(SoundArchive, ANameTooLongForTheFieldIsNeverFound) {
    const std::string tooLong(64, 'n');
    writeArchive("sounds.vra", test::archiveImage({{tooLong, test::pcmImage(40)}, {"pops.wav", test::pcmImage(40)}}));
    openSoundBank(&bank, "sounds.vra");
    ASSERT_EQ(bank.count, 2);
    EXPECT_FALSE(loadSoundFromBank(&bank, 0, tooLong.c_str()));
    // The stored name is not matched by its first 63 characters, nor by an empty name.
    EXPECT_FALSE(loadSoundFromBank(&bank, 0, tooLong.substr(0, 63).c_str()));
    EXPECT_FALSE(loadSoundFromBank(&bank, 0, ""));
    EXPECT_TRUE(loadSoundFromBank(&bank, 0, "pops.wav")) << "the entries after it are still read";
}

}  // namespace
}  // namespace br
