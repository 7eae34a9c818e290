// The SDL back end of the wave output, on SDL's dummy audio driver (no sound
// card here): a write is queued, a reset empties the queue at once, the volume
// scales the samples, and a driver that does not start leaves a silent game.
#include "platform/sdl/sdl_wave_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "sound_test_support.h"

namespace br {
namespace {

class SdlWaveOutput : public test::SoundFixture {
protected:
    std::string previousDriver;
    bool hadDriver = false;

    void SetUp() override {
        SoundFixture::SetUp();
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) {
            hadDriver = true;
            previousDriver = d;
        }
        platform::selectWaveOutput(platform::WAVE_BACKEND_SDL);
    }
    void TearDown() override {
        resetSoundEngine();
        platform::shutdownWaveOutput();
        platform::selectWaveOutput(platform::WAVE_BACKEND_HEADLESS);
        if (hadDriver)
            setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        SoundFixture::TearDown();
    }
    void useDriver(const char* name) {
        platform::shutdownWaveOutput();
        setenv("SDL_AUDIODRIVER", name, 1);
    }
};

TEST_F(SdlWaveOutput, WritesAreQueuedAndAResetDropsThem) {
    useDriver("dummy");
    ASSERT_TRUE(openSoundOutput());
    EXPECT_TRUE(soundOutputState().volumeControl);
    ASSERT_TRUE(load(0, test::pcmSoundOfMs(3000)));
    EXPECT_EQ(platform::sdlQueuedBytes(), 0u);
    EXPECT_TRUE(playSound(0, 0, 100));
    // The dummy driver takes the queue at playing speed: most of three seconds is left.
    EXPECT_GT(platform::sdlQueuedBytes(), 44100u);
    stopSound(0);
    EXPECT_EQ(platform::sdlQueuedBytes(), 0u);

    at(3000);  // the first start keeps others out for its three seconds
    EXPECT_TRUE(playSound(0, 0, 40));
    EXPECT_GT(platform::sdlQueuedBytes(), 44100u) << "a scaled block is queued whole";
}

TEST_F(SdlWaveOutput, ADriverThatDoesNotStartLeavesTheGameSilent) {
    useDriver("no-such-driver");
    EXPECT_FALSE(openSoundOutput());
    EXPECT_FALSE(soundOutputState().soundOn);
    const test::Bytes image = test::pcmSoundOfMs(100);
    EXPECT_TRUE(load(0, image));
    EXPECT_TRUE(playSound(0, 0, 100));
    updateSounds();
    EXPECT_EQ(platform::sdlQueuedBytes(), 0u);

    useDriver("dummy");
    EXPECT_TRUE(openSoundOutput()) << "a later start finds the working driver";
}

TEST_F(SdlWaveOutput, OnlyTheGamesFormatOpens) {
    useDriver("dummy");
    configureSound(1, 8, 22050);
    EXPECT_FALSE(openSoundOutput());
    configureSound(1, 16, 0);
    EXPECT_FALSE(openSoundOutput());
    configureSound(1, 16, 22050);
    EXPECT_TRUE(openSoundOutput());
}

TEST(SdlWaveSamples, VolumeScalesTowardsZero) {
    const int16_t in[] = {0, 1000, -1000, 32767, -32768, 1};
    struct Case {
        uint16_t volume;
        int16_t expected[6];
    } cases[] = {
        {65535, {0, 1000, -1000, 32767, -32768, 1}},
        {65500, {0, 999, -999, 32749, -32750, 0}},
        {32768, {0, 500, -500, 16383, -16384, 0}},
        {0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        int16_t out[6];
        platform::scaleWaveSamples(in, out, 6, c.volume);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i], c.expected[i]) << c.volume << " " << in[i];
    }
}

}  // namespace
}  // namespace br
