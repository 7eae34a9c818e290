// Playback on the headless wave output: which sound may cut off which, whole-
// second durations, loops, volumes, the Sound option, and every way the
// output can fail.
#include "sound/sound_playback.h"

#include <gtest/gtest.h>

#include "frame/settings.h"
#include "sound_test_support.h"

namespace br {
namespace {

using platform::recentWaveWrite;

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
            ASSERT_TRUE(load(slot, test::pcmSoundOfMs(ms, int16_t(slot * 1000))));
            ++slot;
        }
    }
    // The slot of the latest write, or -1 when nothing was written.
    int lastWrittenSlot() {
        const platform::HeadlessWaveWrite* w = recentWaveWrite(0);
        return w ? int(w->slot) : -1;
    }
    bool playAt(uint32_t ms, int slot, uint32_t flags = 0, int32_t volume = 100) {
        at(ms);
        return playSound(slot, flags, volume);
    }
};

TEST_F(SoundPlayback, OpeningAsksForTheConfiguredFormatAndFullVolume) {
    openOutput();
    const platform::WaveFormat& f = device().format;
    EXPECT_EQ(f.formatTag, platform::WAVE_FORMAT_PCM);
    EXPECT_EQ(f.channels, 1);
    EXPECT_EQ(f.samplesPerSecond, 22050u);
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_EQ(f.blockAlign, 2);
    EXPECT_EQ(f.bytesPerSecond, 44100u);
    EXPECT_EQ(device().openedDevice, platform::WAVE_DEFAULT_DEVICE);
    EXPECT_TRUE(soundOutputState().soundOn);
    EXPECT_TRUE(soundOutputState().volumeControl);
    EXPECT_EQ(device().volumeLeft, 65500);
    EXPECT_EQ(device().volumeRight, 65500);
}

TEST_F(SoundPlayback, WritesTheSlotsBlockAfterAReset) {
    openWithSounds({800});
    const SoundSlot* s = soundSlot(0);
    EXPECT_TRUE(playAt(40, 0));
    const platform::HeadlessWaveWrite* w = recentWaveWrite(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->slot, 0u);
    EXPECT_EQ(w->samples, s->samples);
    EXPECT_EQ(w->sampleCount, s->dataBytes / 2);
    EXPECT_EQ(w->time, 40u);
    EXPECT_EQ(device().resets, 1);
}

TEST_F(SoundPlayback, PlayEffectTurnsTheSoundOptionIntoAVolume) {
    openWithSounds({100, 100, 100});
    struct Case {
        int32_t option;
        uint16_t volume;
    } cases[] = {{SOUND_LOUD, 65500}, {SOUND_NORMAL, 52400}, {SOUND_LOWER, 39300}, {SOUND_QUIET, 26200}};
    for (const Case& c : cases) {
        optionValue[OPTION_SOUND] = c.option;
        playEffect(2, 16);
        ASSERT_NE(recentWaveWrite(0), nullptr);
        EXPECT_EQ(recentWaveWrite(0)->volumeLeft, c.volume) << c.option;
        EXPECT_EQ(recentWaveWrite(0)->volumeRight, c.volume) << c.option;
        EXPECT_EQ(soundSlot(2)->priority, SOUND_PRIORITY_LOW);
        EXPECT_EQ(soundOutputState().currentPriority, SOUND_PRIORITY_LOW);
    }
    const int writes = device().writes, resets = device().resets;
    optionValue[OPTION_SOUND] = SOUND_OFF;
    playEffect(1, 0);
    EXPECT_EQ(device().writes, writes);
    EXPECT_EQ(device().resets, resets) << "with the option Off the sound playing goes on";
}

TEST_F(SoundPlayback, ASoundShorterThanASecondNeverBlocks) {
    openWithSounds({800, 800});
    EXPECT_TRUE(playAt(5000, 0));
    EXPECT_EQ(soundOutputState().busyUntil, 5000u);
    EXPECT_EQ(soundSlot(0)->durationMs, 0);
    EXPECT_TRUE(playAt(5100, 1));
    EXPECT_EQ(lastWrittenSlot(), 1);
    EXPECT_EQ(device().writes, 2);
}

TEST_F(SoundPlayback, ALongSoundBlocksEqualPriorityUntilItEnds) {
    openWithSounds({2500, 100});
    EXPECT_TRUE(playAt(5000, 0));
    EXPECT_EQ(soundOutputState().busyUntil, 7000u);
    EXPECT_EQ(soundSlot(0)->endTime, 7000);
    const int resets = device().resets;
    EXPECT_TRUE(playAt(6999, 1)) << "a sound that may not start still answers true";
    EXPECT_EQ(lastWrittenSlot(), 0);
    EXPECT_EQ(device().resets, resets) << "the long sound was not cut off";
    EXPECT_TRUE(playAt(7000, 1));
    EXPECT_EQ(lastWrittenSlot(), 1);
}

TEST_F(SoundPlayback, AStoredHighPriorityCutsIn) {
    openWithSounds({2500, 100});
    EXPECT_TRUE(playAt(1000, 1, SOUND_HIGH));  // slot 1 now stores priority 10
    EXPECT_TRUE(playAt(5000, 0));
    EXPECT_TRUE(playAt(6000, 1, 0));
    EXPECT_EQ(lastWrittenSlot(), 1);
    EXPECT_EQ(soundSlot(1)->priority, 0) << "the flags of this start are stored for the next";
    EXPECT_EQ(soundOutputState().currentPriority, 0);
}

TEST_F(SoundPlayback, ThePriorityTestedIsTheOneStoredAtThePreviousStart) {
    openWithSounds({100, 2000, 100});
    EXPECT_TRUE(playAt(0, 0, SOUND_LOW));
    EXPECT_EQ(soundSlot(0)->priority, -10);
    EXPECT_TRUE(playAt(100, 1, SOUND_LOW));  // busy until 2100 at priority −10
    EXPECT_TRUE(playAt(200, 0, 0));
    EXPECT_EQ(lastWrittenSlot(), 1) << "slot 0 is tested with its stored −10, not the 0 of this call";
    EXPECT_TRUE(playAt(300, 2, 0));
    EXPECT_EQ(lastWrittenSlot(), 2) << "a slot never started stores 0, above −10";
    EXPECT_TRUE(playAt(400, 0, 0));
    EXPECT_EQ(lastWrittenSlot(), 0);
    EXPECT_EQ(soundSlot(0)->priority, 0);
}

TEST_F(SoundPlayback, LoopingSoundsRestartAtFullVolumeOnceEnded) {
    openWithSounds({2000, 2000});
    EXPECT_TRUE(playAt(1000, 0, SOUND_LOOP, 60));
    EXPECT_TRUE(soundSlot(0)->loop);
    EXPECT_EQ(recentWaveWrite(0)->volumeLeft, 39300);
    for (uint32_t t : {2999u, 3000u}) {
        at(t);
        updateSounds();
        EXPECT_EQ(device().writes, 1) << t;
    }
    at(3001);
    updateSounds();
    ASSERT_EQ(device().writes, 2);
    EXPECT_EQ(lastWrittenSlot(), 0);
    EXPECT_EQ(recentWaveWrite(0)->volumeLeft, 65500);
    EXPECT_TRUE(soundSlot(0)->loop);
    EXPECT_EQ(soundSlot(0)->endTime, 5001);

    // SOUND_NO_LOOP wins over SOUND_LOOP; stopping clears the mark too.
    EXPECT_TRUE(playAt(6000, 1, SOUND_LOOP | SOUND_NO_LOOP));
    EXPECT_FALSE(soundSlot(1)->loop);
    EXPECT_TRUE(playAt(9000, 0, SOUND_LOOP));
    stopSound(0);
    EXPECT_FALSE(soundSlot(0)->loop);
    EXPECT_EQ(soundSlot(0)->endTime, 0);
    const int writes = device().writes;
    at(20000);
    updateSounds();
    EXPECT_EQ(device().writes, writes);
}

TEST_F(SoundPlayback, VolumeControlOnlyWithExactlyOneKindOfVolume) {
    struct Case {
        uint32_t support;
        bool control;
    } cases[] = {{0, false},
                 {platform::WAVE_SUPPORT_VOLUME, true},
                 {platform::WAVE_SUPPORT_LR_VOLUME, true},
                 {platform::WAVE_SUPPORT_VOLUME | platform::WAVE_SUPPORT_LR_VOLUME, false},
                 {platform::WAVE_SUPPORT_VOLUME | 0x10, false}};
    for (const Case& c : cases) {
        resetSoundEngine();
        platform::resetHeadlessWave();
        device().support = c.support;
        configureSound(2, 16, 22050);
        openOutput();
        ASSERT_TRUE(load(0, test::pcmSoundOfMs(100)));
        EXPECT_EQ(soundOutputState().volumeControl, c.control) << c.support;
        EXPECT_TRUE(setSoundVolume(0, 50));
        EXPECT_TRUE(playSound(0, 0, 30)) << "plays start with or without volume control";
        EXPECT_EQ(device().writes, 1);
        EXPECT_EQ(device().volumeLeft, c.control ? 19650 : 65535) << c.support;
    }
}

TEST_F(SoundPlayback, VolumePercentIsLimitedAndARefusalKeepsThePreviousVolume) {
    openWithSounds({100});
    struct Case {
        int32_t percent;
        uint16_t volume;
    } cases[] = {{0, 0}, {1, 655}, {100, 65500}, {101, 65535}, {-5, 0}, {INT32_MAX, 65535}};
    for (const Case& c : cases) {
        EXPECT_TRUE(setSoundVolume(0, c.percent));
        EXPECT_EQ(device().volumeLeft, c.volume) << c.percent;
    }
    device().refuseVolume = true;
    EXPECT_FALSE(setSoundVolume(0, 10));
    EXPECT_TRUE(playSound(0, 0, 10)) << "the sound still starts";
    EXPECT_EQ(recentWaveWrite(0)->volumeLeft, 65535);
    EXPECT_TRUE(setSoundVolume(5, 10)) << "an empty slot does nothing";
}

TEST_F(SoundPlayback, ARefusedWriteReportsFalseAndLeavesTheTimesAlone) {
    openWithSounds({3000, 100});
    EXPECT_TRUE(playAt(100, 1));
    device().refuseWrites = true;
    EXPECT_FALSE(playAt(200, 0));
    EXPECT_EQ(soundOutputState().busyUntil, 100u);
    EXPECT_EQ(soundSlot(0)->endTime, 0);
    device().refuseWrites = false;
    EXPECT_TRUE(playAt(300, 1)) << "nothing blocks after the refused write";
    EXPECT_EQ(device().writes, 2);
}

TEST_F(SoundPlayback, OutputThatDoesNotOpenLeavesASilentGame) {
    struct Case {
        const char* what;
        int devices;
        bool refuseDefault, refuseFormat;
        uint32_t refused;
        bool opens;
        uint32_t device;
    } cases[] = {
        {"no device", 0, false, false, 0, false, 0},
        {"every device refuses", 3, false, true, 0, false, 0},
        {"default and first two refuse", 3, true, false, 0x3, true, 2},
        {"default and all refuse", 2, true, false, 0x3, false, 0},
    };
    const test::Bytes image = test::pcmSoundOfMs(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSoundEngine();
        platform::resetHeadlessWave();
        device().devices = c.devices;
        device().refuseDefault = c.refuseDefault;
        device().refuseFormat = c.refuseFormat;
        device().refusedDevices = c.refused;
        configureSound(2, 16, 22050);
        EXPECT_EQ(openSoundOutput(), c.opens);
        EXPECT_EQ(soundOutputState().soundOn, c.opens);
        EXPECT_TRUE(load(0, image));
        EXPECT_EQ(isSoundLoaded(0), c.opens);
        EXPECT_TRUE(playSound(0, 0, 100));
        updateSounds();
        stopSound(0);
        EXPECT_EQ(device().writes, c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(device().openedDevice, c.device);
        }
    }
}

TEST_F(SoundPlayback, AnEightBitOutputIsAskedForWhenConfiguredSo) {
    configureSound(1, 8, 11025);
    openOutput();
    EXPECT_EQ(device().format.blockAlign, 1);
    EXPECT_EQ(device().format.bytesPerSecond, 11025u);
    EXPECT_TRUE(soundOutputState().soundWanted);
}

TEST_F(SoundPlayback, OpeningAgainUnloadsEverySlot) {
    openWithSounds({100, 100});
    EXPECT_EQ(device().preparedHeaders, 2);
    openOutput();
    EXPECT_FALSE(isSoundLoaded(0));
    EXPECT_FALSE(isSoundLoaded(1));
    EXPECT_EQ(device().preparedHeaders, 0);
}

TEST_F(SoundPlayback, TurningSoundOffStopsWhatPlays) {
    openWithSounds({2000, 100});
    EXPECT_TRUE(playAt(10, 0, SOUND_LOOP));
    int resets = device().resets;
    configureSound(0, 16, 22050);
    EXPECT_FALSE(soundOutputState().soundWanted);
    EXPECT_GT(device().resets, resets);
    EXPECT_FALSE(soundSlot(0)->loop);

    EXPECT_TRUE(playAt(3000, 0, SOUND_LOOP));
    resets = device().resets;
    closeSoundOutput();
    EXPECT_GT(device().resets, resets);
    EXPECT_FALSE(soundOutputState().soundOn);
    EXPECT_TRUE(isSoundLoaded(0)) << "the slots keep their data";
    const int writes = device().writes;
    EXPECT_TRUE(playAt(9000, 1));
    at(9000);
    updateSounds();
    EXPECT_EQ(device().writes, writes);
}

}  // namespace
}  // namespace br
