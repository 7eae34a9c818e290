// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL back end's wave output, on SDL's dummy audio driver (no sound card
// here): a play is queued, a stop empties the queue at once, the volume scales
// the samples, and a driver that does not start leaves a silent game.
#include "platform/sdl/sdl_wave_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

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
        useWaveOutput(&platform::sdlWaveOutput());
    }
    void TearDown() override {
        resetSoundEngine();
        platform::sdlWaveOutput().close();
        if (hadDriver)
            setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        SoundFixture::TearDown();
    }
    void useDriver(const char* name) {
        platform::sdlWaveOutput().close();
        setenv("SDL_AUDIODRIVER", name, 1);
    }
};

TEST_F(SdlWaveOutput, PlaysAreQueuedAndAStopDropsThem) {
    useDriver("dummy");
    ASSERT_TRUE(openSoundOutput());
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

// SDL's disk driver plays into a file, quickly: what the game plays must come
// out as written, scaled by the volume, in the format it asked for.
TEST_F(SdlWaveOutput, TheStreamCarriesTheBlockAtItsVolume) {
    const std::string file = (root / "played.raw").string();
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    useDriver("disk");
    ASSERT_TRUE(openSoundOutput());
    ASSERT_TRUE(load(0, test::pcmSoundOfMs(100, 1000)));
    EXPECT_TRUE(playSound(0, 0, 40));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (platform::sdlQueuedBytes() > 0 && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    ASSERT_EQ(platform::sdlQueuedBytes(), 0u) << "the disk driver took the block";
    platform::sdlWaveOutput().close();  // closing lets the driver write its last buffer

    std::ifstream in(file, std::ios::binary);
    const std::vector<char> raw((std::istreambuf_iterator<char>(in)), {});
    std::vector<int16_t> played(raw.size() / 2);
    for (size_t i = 0; i < played.size(); ++i)
        played[i] = int16_t(loadLE16(reinterpret_cast<const uint8_t*>(raw.data()) + 2 * i));
    size_t start = 0;
    while (start < played.size() && played[start] == 0) ++start;  // silence before the write
    const std::vector<int16_t> sound = slotSamples(0);
    ASSERT_GE(played.size(), start + sound.size());
    std::vector<int16_t> expected(sound.size());
    platform::scaleWaveSamples(sound.data(), expected.data(), uint32_t(sound.size()), 26200);
    EXPECT_EQ(expected.front(), 399);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), played.begin() + long(start)));
}

// The game about to rest: the device plays on while what was queued is still
// heard, and its own buffers 60 ms after the queue ran dry; then it is let
// go, and the next sound opens it again and is queued whole.
TEST_F(SdlWaveOutput, ARestLetsTheDeviceGoOnceTheSoundWasHeardAndTheNextSoundHasItBack) {
    constexpr uint32_t DRAIN_MS = 60;  // the device's two buffers of 512 samples, and a margin
    useDriver("dummy");
    ASSERT_TRUE(openSoundOutput());
    ASSERT_TRUE(load(0, test::pcmSoundOfMs(600)));
    EXPECT_TRUE(playSound(0, 0, 100));
    const uint32_t playing = restSoundOutput();
    EXPECT_GT(playing, DRAIN_MS) << "a sound of 600 ms is still queued";
    EXPECT_LE(playing, 600 + DRAIN_MS);
    const auto waitFor = [](const char* what, const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(done()) << "not within 5 s: " << what;
    };
    waitFor("the dummy driver takes the queued sound", [] { return platform::sdlQueuedBytes() == 0; });
    const uint32_t draining = restSoundOutput();
    EXPECT_GT(draining, 0u) << "the device's own buffers are still to be heard";
    EXPECT_LE(draining, DRAIN_MS);
    waitFor("the device is let go", [] { return restSoundOutput() == 0; });

    at(1000);  // the first sound's time is over
    EXPECT_TRUE(playSound(0, 0, 100));
    EXPECT_GT(platform::sdlQueuedBytes(), 0u) << "the first sound after the rest is queued";
    EXPECT_GT(restSoundOutput(), DRAIN_MS) << "and heard before the device goes again";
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
    configureSound(SOUND_WANTED, 8, 22050);
    EXPECT_FALSE(openSoundOutput());
    configureSound(SOUND_WANTED, 16, 0);
    EXPECT_FALSE(openSoundOutput());
    configureSound(SOUND_WANTED, 16, 22050);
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
