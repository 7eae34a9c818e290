// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playback on the headless wave output: which sound may cut off which, whole-
// second durations, loops, volumes, the Sound option, and every way the
// output can fail.
#include "sound/sound_playback.h"

#include <gtest/gtest.h>

#include "sound_test_support.h"
#include "stage/settings.h"

namespace br {
namespace {

// The tests start sounds at chosen times on a simulated clock, then compare the engine's state
// with what the headless device recorded: its latest play and its counts of opens, plays, stops
// and closes. Time moves only when a test sets it, so limits can be checked to the millisecond. A
// blocked start answers true just as a real one does, so the tests look at the device to tell them
// apart. The Sound option outlives a test, which is why it is set both before and after each one.
class SoundPlayback : public test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        optionValue[OPTION_SOUND] = SOUND_NORMAL;
    }
    void TearDown() override {
        optionValue[OPTION_SOUND] = SOUND_NORMAL;
        SoundFixture::TearDown();
    }
    // Opens the output and loads slot i with a sound of lengthsMs[i].
    void openWithSounds(std::initializer_list<uint32_t> lengthsMs) {
        openOutput();
        int slot = 0;
        for (uint32_t ms : lengthsMs) {
            // The assertion leaves only this helper, not the calling test. At 44.1 bytes per
            // millisecond, 800 ms gives 35280 bytes.
            ASSERT_TRUE(load(slot, test::pcmSoundOfMs(ms, int16_t(slot * 1000))));
            ++slot;
        }
    }
    // The slot of the latest play, or -1 when nothing was played.
    int lastPlayedSlot() {
        const platform::HeadlessWavePlay* p = device().recentPlay(0);
        return p ? int(p->slot) : -1;
    }
    const platform::HeadlessWavePlay* latestPlay() { return device().recentPlay(0); }
    bool playAt(uint32_t ms, int slot, uint32_t flags = 0, int32_t volume = 100) {
        // The clock must be set first, because the start time and the blocking test both use it.
        at(ms);
        return playSound(slot, flags, volume);
    }
};

TEST_F(SoundPlayback, OpeningAsksForTheConfiguredFormatAndFullVolume) {
    openOutput();
    const platform::WaveFormat& f = device().format;
    EXPECT_EQ(f.channels, 1);
    EXPECT_EQ(f.samplesPerSecond, 22050u);
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_EQ(device().opens, 1);
    EXPECT_TRUE(soundOutputState().soundOn);
    // One percent of volume is 655 steps, so full volume is 65500 and not 65535.
    EXPECT_EQ(soundOutputState().volume, 65500);
}

TEST_F(SoundPlayback, PlaysTheSlotsBlockAfterAStop) {
    openWithSounds({800});
    const SoundSlot* s = soundSlot(0);
    EXPECT_TRUE(playAt(40, 0));
    const platform::HeadlessWavePlay* p = latestPlay();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->slot, 0u);
    EXPECT_EQ(p->samples, s->samples);
    // The device counts 16-bit samples while the slot counts bytes, hence the half.
    EXPECT_EQ(p->sampleCount, s->dataBytes / 2);
    EXPECT_EQ(p->time, 40u);
    EXPECT_EQ(p->volume, 65500);
    // Each start stops the output first, even when nothing was playing.
    EXPECT_EQ(device().stops, 1);
}

TEST_F(SoundPlayback, PlayEffectTurnsTheSoundOptionIntoAVolume) {
    openWithSounds({100, 100, 100});
    struct Case {
        int32_t option;
        // The options stand for 100, 80, 60 and 40 percent: 80 × 655 = 52400, for example.
        uint16_t volume;
    } cases[] = {{SOUND_LOUD, 65500}, {SOUND_NORMAL, 52400}, {SOUND_LOWER, 39300}, {SOUND_QUIET, 26200}};
    for (const Case& c : cases) {
        optionValue[OPTION_SOUND] = c.option;
        // The clock stays at 0 throughout, yet no pass blocks the next, since a 100 ms sound
        // counts as zero seconds. Flags of 16 store the low priority.
        playEffect(2, 16);
        ASSERT_NE(latestPlay(), nullptr);
        EXPECT_EQ(latestPlay()->volume, c.volume) << c.option;
        EXPECT_EQ(soundSlot(2)->priority, SOUND_PRIORITY_LOW);
        EXPECT_EQ(soundOutputState().currentPriority, SOUND_PRIORITY_LOW);
    }
    const int plays = device().plays, stops = device().stops;
    optionValue[OPTION_SOUND] = SOUND_OFF;
    playEffect(1, 0);
    EXPECT_EQ(device().plays, plays);
    EXPECT_EQ(device().stops, stops) << "with the option Off the sound playing goes on";
}

TEST_F(SoundPlayback, ASoundShorterThanASecondNeverBlocks) {
    openWithSounds({800, 800});
    EXPECT_TRUE(playAt(5000, 0));
    // Durations are cut to whole seconds, so 800 ms becomes 0 and the output is free again at the
    // very time of the start. The second sound therefore cuts in at 5100, although the samples
    // would run until 5800.
    EXPECT_EQ(soundOutputState().busyUntil, 5000u);
    EXPECT_EQ(soundSlot(0)->durationMs, 0);
    EXPECT_TRUE(playAt(5100, 1));
    EXPECT_EQ(lastPlayedSlot(), 1);
    EXPECT_EQ(device().plays, 2);
}

TEST_F(SoundPlayback, ALongSoundBlocksEqualPriorityUntilItEnds) {
    openWithSounds({2500, 100});
    EXPECT_TRUE(playAt(5000, 0));
    // 2500 ms is cut to 2000, so the block ends at 5000 + 2000 = 7000, half a second before the
    // samples do.
    EXPECT_EQ(soundOutputState().busyUntil, 7000u);
    EXPECT_EQ(soundSlot(0)->endTime, 7000);
    const int stops = device().stops;
    EXPECT_TRUE(playAt(6999, 1)) << "a sound that may not start still answers true";
    EXPECT_EQ(lastPlayedSlot(), 0);
    EXPECT_EQ(device().stops, stops) << "the long sound was not cut off";
    // The end time itself is already free: 6999 is blocked and 7000 is not.
    EXPECT_TRUE(playAt(7000, 1));
    EXPECT_EQ(lastPlayedSlot(), 1);
}

TEST_F(SoundPlayback, AStoredHighPriorityCutsIn) {
    openWithSounds({2500, 100});
    EXPECT_TRUE(playAt(1000, 1, SOUND_HIGH));  // slot 1 now stores priority 10
    EXPECT_TRUE(playAt(5000, 0));
    // Slot 0 blocks until 7000 at priority 0, but slot 1 is judged by its stored 10, which is
    // higher, and so starts.
    EXPECT_TRUE(playAt(6000, 1, 0));
    EXPECT_EQ(lastPlayedSlot(), 1);
    EXPECT_EQ(soundSlot(1)->priority, 0) << "the flags of this start are stored for the next";
    EXPECT_EQ(soundOutputState().currentPriority, 0);
}

TEST_F(SoundPlayback, ThePriorityTestedIsTheOneStoredAtThePreviousStart) {
    openWithSounds({100, 2000, 100});
    EXPECT_TRUE(playAt(0, 0, SOUND_LOW));
    EXPECT_EQ(soundSlot(0)->priority, -10);
    EXPECT_TRUE(playAt(100, 1, SOUND_LOW));  // busy until 2100 at priority −10
    EXPECT_TRUE(playAt(200, 0, 0));
    EXPECT_EQ(lastPlayedSlot(), 1) << "slot 0 is tested with its stored −10, not the 0 of this call";
    EXPECT_TRUE(playAt(300, 2, 0));
    EXPECT_EQ(lastPlayedSlot(), 2) << "a slot never started stores 0, above −10";
    // Slot 2's 100 ms sound kept the output busy only until 300, so slot 0 now starts despite its
    // stored −10, and the 0 of this call replaces it.
    EXPECT_TRUE(playAt(400, 0, 0));
    EXPECT_EQ(lastPlayedSlot(), 0);
    EXPECT_EQ(soundSlot(0)->priority, 0);
}

TEST_F(SoundPlayback, LoopingSoundsRestartAtFullVolumeOnceEnded) {
    openWithSounds({2000, 2000});
    EXPECT_TRUE(playAt(1000, 0, SOUND_LOOP, 60));
    EXPECT_TRUE(soundSlot(0)->loop);
    EXPECT_EQ(latestPlay()->volume, 39300);
    // The loop ends at 1000 + 2000 = 3000, and a restart needs a clock strictly past that, so 3000
    // itself does nothing.
    for (uint32_t t : {2999u, 3000u}) {
        at(t);
        updateSounds();
        EXPECT_EQ(device().plays, 1) << t;
    }
    at(3001);
    updateSounds();
    ASSERT_EQ(device().plays, 2);
    EXPECT_EQ(lastPlayedSlot(), 0);
    // The restart does not remember the 60 percent of the first start.
    EXPECT_EQ(latestPlay()->volume, 65500);
    EXPECT_TRUE(soundSlot(0)->loop);
    // The new end counts from the restart at 3001, not from the old end.
    EXPECT_EQ(soundSlot(0)->endTime, 5001);

    // SOUND_NO_LOOP wins over SOUND_LOOP; stopping clears the mark too.
    EXPECT_TRUE(playAt(6000, 1, SOUND_LOOP | SOUND_NO_LOOP));
    EXPECT_FALSE(soundSlot(1)->loop);
    // Slot 1 blocks until 8000, so 9000 is late enough for slot 0 to start again.
    EXPECT_TRUE(playAt(9000, 0, SOUND_LOOP));
    stopSound(0);
    EXPECT_FALSE(soundSlot(0)->loop);
    EXPECT_EQ(soundSlot(0)->endTime, 0);
    const int plays = device().plays;
    // This is far past every end time, so a loop mark left on either slot would cause another play
    // here.
    at(20000);
    updateSounds();
    EXPECT_EQ(device().plays, plays);
}

TEST_F(SoundPlayback, VolumePercentIsLimitedAndEachStartSetsItsOwn) {
    openWithSounds({100});
    // Results are limited to the 16-bit range: 101 × 655 = 66155 becomes 65535, and negative
    // percentages become 0. INT32_MAX checks that the product does not wrap around in 32 bits
    // before it is limited.
    struct Case {
        int32_t percent;
        uint16_t volume;
    } cases[] = {{0, 0}, {1, 655}, {100, 65500}, {101, 65535}, {-5, 0}, {INT32_MAX, 65535}};
    for (const Case& c : cases) {
        setSoundVolume(0, c.percent);
        EXPECT_EQ(soundOutputState().volume, c.volume) << c.percent;
        EXPECT_TRUE(playSound(0, 0, c.percent));
        ASSERT_NE(latestPlay(), nullptr);
        EXPECT_EQ(latestPlay()->volume, c.volume) << c.percent;
    }
    setSoundVolume(0, 50);
    EXPECT_TRUE(playSound(0, 0, 30));
    EXPECT_EQ(latestPlay()->volume, 19650) << "the start's own volume wins over one set before";
    // Slot 5 was never loaded, so the 30 percent of the last start, 30 × 655 = 19650, stays in
    // force.
    setSoundVolume(5, 10);
    EXPECT_EQ(soundOutputState().volume, 19650) << "an empty slot does nothing";
}

TEST_F(SoundPlayback, ARefusedPlayReportsFalseAndLeavesTheTimesAlone) {
    openWithSounds({3000, 100});
    EXPECT_TRUE(playAt(100, 1));
    device().refusePlays = true;
    // An accepted start would have made the output busy until 200 + 3000 = 3200. The refused one
    // leaves the 100 set by slot 1, so the start at 300 goes through.
    EXPECT_FALSE(playAt(200, 0));
    EXPECT_EQ(soundOutputState().busyUntil, 100u);
    EXPECT_EQ(soundSlot(0)->endTime, 0);
    device().refusePlays = false;
    EXPECT_TRUE(playAt(300, 1)) << "nothing blocks after the refused play";
    EXPECT_EQ(device().plays, 2);
}

TEST_F(SoundPlayback, OutputThatDoesNotOpenLeavesASilentGame) {
    struct Case {
        const char* what;
        bool refuseOpen;
        uint16_t sampleBits;
        bool opens;
    } cases[] = {
        {"no device", true, 16, false},
        {"a format the device cannot play", false, 12, false},
        {"a working device", false, 16, true},
    };
    const test::Bytes image = test::pcmSoundOfMs(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset and a new device give each case empty slots and counters at zero, so the counts
        // below belong to that case alone.
        resetSoundEngine();
        replaceDevice();
        device().refuseOpen = c.refuseOpen;
        configureSound(SOUND_WANTED, c.sampleBits, 22050);
        EXPECT_EQ(openSoundOutput(), c.opens);
        EXPECT_EQ(soundOutputState().soundOn, c.opens);
        // Without an output, loading and playing still answer true, so a caller sees no error;
        // only the empty slot and the device's counts show that nothing happened.
        EXPECT_TRUE(load(0, image));
        EXPECT_EQ(isSoundLoaded(0), c.opens);
        EXPECT_TRUE(playSound(0, 0, 100));
        updateSounds();
        stopSound(0);
        EXPECT_EQ(device().plays, c.opens ? 1 : 0);
        // One stop comes before the play and one from stopSound.
        EXPECT_EQ(device().stops, c.opens ? 2 : 0);
    }
}

TEST_F(SoundPlayback, AnEightBitOutputIsAskedForWhenConfiguredSo) {
    // This replaces the fixture's 16-bit, 22050 Hz setting and must come before the open, which
    // passes the format to the device.
    configureSound(SOUND_WANTED, 8, 11025);
    openOutput();
    EXPECT_EQ(device().format.bitsPerSample, 8);
    EXPECT_EQ(device().format.samplesPerSecond, 11025u);
    EXPECT_TRUE(soundOutputState().soundWanted);
}

TEST_F(SoundPlayback, OpeningAgainUnloadsEverySlot) {
    openWithSounds({100, 100});
    const auto blocks = liveBlockCount();
    openOutput();
    EXPECT_FALSE(isSoundLoaded(0));
    EXPECT_FALSE(isSoundLoaded(1));
    // Each of the two loaded slots held one tracked block.
    EXPECT_EQ(liveBlockCount(), blocks - 2) << "both sample blocks are freed";
    EXPECT_GE(device().stops, 2) << "the output stops before a block goes";
}

TEST_F(SoundPlayback, TurningSoundOffStopsWhatPlays) {
    openWithSounds({2000, 100});
    EXPECT_TRUE(playAt(10, 0, SOUND_LOOP));
    int stops = device().stops;
    // Withdrawing the wish for sound stops the output at once and clears the loop mark, without a
    // separate stopSound.
    configureSound(SOUND_NOT_WANTED, 16, 22050);
    EXPECT_FALSE(soundOutputState().soundWanted);
    EXPECT_GT(device().stops, stops);
    EXPECT_FALSE(soundSlot(0)->loop);

    EXPECT_TRUE(playAt(3000, 0, SOUND_LOOP));
    stops = device().stops;
    closeSoundOutput();
    EXPECT_GT(device().stops, stops);
    EXPECT_FALSE(device().isOpen) << "the output is closed after it stopped";
    EXPECT_EQ(device().closes, 1);
    EXPECT_FALSE(soundOutputState().soundOn);
    EXPECT_TRUE(isSoundLoaded(0)) << "the slots keep their data";
    const int plays = device().plays;
    // After closing, a loaded slot can still be started and answers true, but neither the start
    // nor the update reaches the device.
    EXPECT_TRUE(playAt(9000, 1));
    at(9000);
    updateSounds();
    EXPECT_EQ(device().plays, plays);
}

}  // namespace
}  // namespace br
