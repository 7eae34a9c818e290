// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading WAV images into sound slots: layout, durations, ADPCM decoding of
// hand-made blocks, and the ways a load fails.
#include <gtest/gtest.h>

#include "sound/adpcm.h"
#include "sound/sound_slots.h"
#include "sound_test_support.h"

namespace br {
namespace {

using test::Bytes;

class WavLoading : public test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        openOutput();
    }
};

TEST_F(WavLoading, PcmAfterAnotherChunkKeepsFormatAndCopiesSamples) {
    std::vector<int16_t> samples = {1, -2, 300, -32768, 32767, 7};
    Bytes list(26, 'x');
    const Bytes image =
        test::riffImage({{"fmt ", test::pcmFormat()}, {"LIST", list}, {"data", test::sampleBytes(samples)}});
    ASSERT_TRUE(load(3, image));
    const SoundSlot* s = soundSlot(3);
    EXPECT_TRUE(isSoundLoaded(3));
    EXPECT_EQ(s->dataOffset, 78u);
    EXPECT_EQ(s->dataBytes, 12u);
    EXPECT_EQ(s->formatTag, 1);
    EXPECT_EQ(s->channels, 1);
    EXPECT_EQ(s->sampleRate, 22050u);
    EXPECT_EQ(s->bytesPerSecond, 44100u);
    EXPECT_EQ(s->blockAlign, 2);
    EXPECT_EQ(s->bitsPerSample, 16);
    EXPECT_EQ(s->priority, 0);
    EXPECT_FALSE(s->loop);
    EXPECT_EQ(slotSamples(3), samples);
    EXPECT_EQ(s->block.data, s->samples);
    EXPECT_EQ(s->block.bytes, 12u);
    EXPECT_EQ(s->block.slot, 3u);
}

TEST_F(WavLoading, DurationsAreWholeSeconds) {
    ASSERT_TRUE(load(0, test::pcmImage(30000)));
    EXPECT_EQ(soundSlot(0)->durationMs, 0);
    ASSERT_TRUE(load(1, test::pcmImage(100000)));
    EXPECT_EQ(soundSlot(1)->durationMs, 2000);

    struct Case {
        uint32_t dataBytes, bytesPerSecond;
        uint16_t bits;
        uint32_t rate;
        int32_t durationMs;
    } cases[] = {
        {44099, 44100, 16, 22050, 0}, {44100, 44100, 16, 22050, 1000},
        {100000, 0, 16, 22050, 2000},                            // without bytes per second: from width and rate
        {100000, 0, 8, 22050, 4000},  {100000, 0, 4, 22050, 0},  // no whole bytes per sample: no duration, no fault
        {100000, 0, 16, 0, 0},        {0xFFFFFFFFu, 1, 16, 22050, INT32_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(soundDurationMs(c.dataBytes, c.bytesPerSecond, c.bits, c.rate), c.durationMs) << c.dataBytes;
}

TEST_F(WavLoading, AdpcmLengthCountsWholeBlocksAndTheShortLastOne) {
    Bytes data(600, 0x11);
    for (int b = 0; b < 3; ++b) data[b * 256 + 1] = 16;  // delta 16; the rest is small nibbles
    ASSERT_TRUE(load(2, test::riffImage({{"fmt ", test::adpcmFormat(1, 256, 500)}, {"data", data}})));
    const SoundSlot* s = soundSlot(2);
    EXPECT_EQ(s->dataBytes, 2328u);  // 2 × 500 + ((2 × 88 − 14) + 2) = 1164 samples
    EXPECT_EQ(s->formatTag, 2);
    EXPECT_EQ(s->blockAlign, 2);
    EXPECT_EQ(s->bitsPerSample, 16);
    EXPECT_EQ(s->bytesPerSecond, 44100u);
    EXPECT_EQ(s->durationMs, 0);
}

// Blocks small enough to decode by hand: each case is one block of the given
// channels (predictor indices, deltas, first and second samples, nibbles).
TEST_F(WavLoading, AdpcmBlocksDecodeAsWorkedOutByHand) {
    struct Case {
        const char* what;
        uint16_t channels;
        Bytes block;
        std::vector<int16_t> expected;
    } cases[] = {
        // Pair 0 (256, 0) predicts the latest sample. Nibble 1 adds one delta;
        // the delta adapts to 230 × 16 >> 8 = 14 and is raised to 16.
        {"index 9 of 7 pairs uses pair 0", 1, {9, 16, 0, 100, 0, 50, 0, 0x1F}, {50, 100, 116, 100}},
        // Pair 1 (512, −256): 2 × 100 − 50 + 16, then 2 × 166 − 100 + 0.
        {"index 1 uses pair 1", 1, {1, 16, 0, 100, 0, 50, 0, 0x10}, {50, 100, 166, 232}},
        // 32 000 + 7 × 1000 is limited to 32 767; delta becomes 614 × 1000 >> 8
        // = 2398; nibble 8 is −8: 32 767 − 8 × 2398.
        {"limits and adaptation", 1, {0, 0xE8, 0x03, 0x00, 0x7D, 0, 0, 0x78}, {0, 32000, 32767, 13583}},
        // Stereo: headers per channel in turn, nibbles alternate, high first.
        // Right: (−100 × 512 + −50 × −256) >> 8 = −150, + 2 × 32.
        {"stereo",
         2,
         {0, 1, 16, 0, 32, 0, 100, 0, 0x9C, 0xFF, 50, 0, 0xCE, 0xFF, 0x12},
         {50, -50, 100, -100, 116, -86}},
    };
    int slot = 0;
    for (const Case& c : cases) {
        const uint16_t align = uint16_t(c.block.size());
        const uint16_t perBlock = uint16_t(adpcmBlockSamples(align, c.channels));
        const Bytes image =
            test::riffImage({{"fmt ", test::adpcmFormat(c.channels, align, perBlock)}, {"data", c.block}});
        ASSERT_TRUE(load(slot, image)) << c.what;
        EXPECT_EQ(slotSamples(slot), c.expected) << c.what;
        ++slot;
    }
}

TEST_F(WavLoading, RefusedLoadsLeaveTheSlotEmpty) {
    const Bytes good = test::pcmImage(400);
    EXPECT_FALSE(load(32, good));
    EXPECT_FALSE(load(-1, good));
    EXPECT_FALSE(isSoundLoaded(32));

    Bytes otherTag = good;
    storeLE16(otherTag.data() + 20, 3);
    ASSERT_TRUE(load(4, good));
    EXPECT_FALSE(load(4, otherTag)) << "a reload unloads the slot first";
    EXPECT_FALSE(isSoundLoaded(4));

    const auto blocks = liveBlockCount();
    EXPECT_FALSE(load(5, test::pcmImage(0))) << "the output takes no empty block";
    EXPECT_FALSE(isSoundLoaded(5));
    EXPECT_EQ(liveBlockCount(), blocks) << "nothing of a refused load is kept";
}

TEST_F(WavLoading, ReloadingReplacesTheSound) {
    ASSERT_TRUE(load(6, test::pcmImage(400, 10)));
    const uint32_t blocks = liveBlockCount();
    ASSERT_TRUE(load(6, test::pcmImage(40, 500)));
    EXPECT_EQ(liveBlockCount(), blocks);
    EXPECT_EQ(soundSlot(6)->block.data, soundSlot(6)->samples);
    EXPECT_EQ(slotSamples(6).front(), 500);
    EXPECT_EQ(slotSamples(6).size(), 20u);
}

TEST(WavLoadingSoundOff, LoadingWithSoundOffSucceedsWithoutLoading) {
    resetSoundEngine();
    const Bytes image = test::pcmImage(400);
    EXPECT_TRUE(loadSound(0, image.data(), uint32_t(image.size())));
    EXPECT_FALSE(isSoundLoaded(0));
    EXPECT_FALSE(loadSound(40, image.data(), uint32_t(image.size()))) << "the slot is checked first";
}

}  // namespace
}  // namespace br
