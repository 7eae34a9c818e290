// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_loop.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprites.h"
#include "platform/headless/headless_wave_output.h"
#include "platform/key_codes.h"
#include "platform/memory/memory_display.h"
#include "sound/sound_playback.h"
#include "stage/frame_demand.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "support/test_services.h"

namespace br {
namespace {

class WindowProcedure : public test::FileFixture {
protected:
    void SetUp() override {
        FileFixture::SetUp();
        clock.now = 100;
        setStartTick(0);
        resetApplication();
        resetInput();
        // These bounds give the largest stylus position the tests can see, 239 by 319.
        setStylusArea(240, 320);
    }
    void TearDown() override {
        resetApplication();
        resetInput();
        FileFixture::TearDown();
    }
    static void send(platform::MessageType type, uint32_t param = 0, int32_t x = 0, int32_t y = 0) {
        windowProc({type, param, x, y});
    }
};

TEST_F(WindowProcedure, MessagesBecomeInput) {
    using platform::MessageType;
    // Both coordinates lie outside the area: x 300 becomes 239 and y 65535 becomes 319. A y of -1
    // carried in 16 unsigned bits reads as 65535, so it too lands at the bottom, not the top.
    send(MessageType::ButtonDown, 0, 300, 65535);  // y travels unsigned: clamped to the bottom
    InputEvent press = popStylusEvent();
    EXPECT_EQ(press.x, 239);
    EXPECT_EQ(press.y, 319);
    send(MessageType::MouseMove, 0, 12, 34);
    EXPECT_EQ(popStylusEvent().type, EVENT_NONE);  // movement queues nothing
    EXPECT_EQ(stylusX(), 12);
    send(MessageType::ButtonUp, 0, 20, 30);
    EXPECT_EQ(popStylusEvent().y, 30);
    send(MessageType::KeyDown, platform::KEYCODE_LEFT_SYSTEM);
    send(MessageType::KeyUp, platform::KEYCODE_LEFT_SYSTEM);
    EXPECT_EQ(popKeyEvent().type, EVENT_PRESS);
    EXPECT_EQ(popKeyEvent().type, EVENT_RELEASE);
    EXPECT_TRUE(application.running) << "a key never closes the window";
    send(MessageType::Char, 0x141);
    EXPECT_EQ(popCharEvent().code, 0x41);  // the low byte
    send(MessageType::KillFocus);
    EXPECT_FALSE(application.focused);
    send(MessageType::SetFocus);
    EXPECT_TRUE(application.focused);
    // Sent last because it clears the running flag, which the key check above needs still set.
    send(MessageType::Hibernate);
    EXPECT_FALSE(application.running);
}

// What start-up opens, a display and a sound output of the test's own here,
// the window's close message closes; the main loop's shutdown after it finds
// nothing left to close.
TEST_F(WindowProcedure, CloseStopsTheEngineOnce) {
    platform::MemoryDisplay display({240, 320, 2, 480, 16, platform::DISPLAY_FORMAT_565});
    platform::HeadlessWaveOutput wave;
    useDisplay(&display);
    useWaveOutput(&wave);
    setSpriteCount(1100);
    setScreenMode(240, 320, 16, 1);
    ASSERT_TRUE(startGraphics());
    configureSound(SOUND_WANTED, 16, 22050);
    ASSERT_TRUE(openSoundOutput());
    // Set by hand, since this test opens the devices itself instead of going through start-up.
    application.engineInitialised = true;

    send(platform::MessageType::Close);
    EXPECT_FALSE(application.running);
    EXPECT_FALSE(display.isOpen);
    EXPECT_EQ(display.closeCount, 1);
    EXPECT_FALSE(graphicsStarted());
    EXPECT_FALSE(wave.isOpen);
    EXPECT_EQ(wave.closes, 1);
    EXPECT_FALSE(soundOutputState().soundOn);

    // The close counts must stay at 1; isOpen alone would not reveal a second close.
    shutdownEngine();  // as the main loop does when it ends
    EXPECT_EQ(display.closeCount, 1);
    EXPECT_EQ(wave.closes, 1);
    resetSoundEngine();
    resetPixelFormat();
    // Both devices are locals of this test, so they are unregistered before they go out of scope.
    useDisplay(nullptr);
    useWaveOutput(nullptr);
}

// A window the loop may rest on, with no messages of its own.
class RestingWindow : public platform::WindowSystem {
public:
    bool createWindow(const char*, int, int) override { return true; }
    void destroyWindow() override {}
    bool mayRest() const override { return true; }

protected:
    bool pollOutside(platform::Message&) override { return false; }
};

// A wave output whose last sound is still heard for heardMs.
class HeardFor : public platform::WaveOutput {
public:
    uint32_t heardMs = 0;
    int rests = 0;
    bool open(const platform::WaveFormat&) override { return true; }
    bool play(const platform::WaveBlock&, uint16_t) override { return true; }
    void stop() override {}
    void close() override {}
    uint32_t rest() override {
        ++rests;
        return heardMs;
    }
};

// After a frame that asks for nothing the loop rests until a message comes;
// while a sound is still heard it rests only until the sound ends, so that
// the output is asked again then and may let its device go.
TEST_F(WindowProcedure, ARestEndsWhenTheSoundStillHeardIsOver) {
    RestingWindow window;
    HeardFor wave;
    backend.window = &window;
    ASSERT_TRUE(platform::installBackend(backend));
    useWaveOutput(&wave);
    configureSound(SOUND_WANTED, 16, 22050);
    ASSERT_TRUE(openSoundOutput());
    resetScreenManager();  // no screen: the frame asks for nothing
    setFrameRate(30);
    struct Case {
        uint32_t heardMs;
        uint32_t timeout;
    };
    for (const Case c : {Case{0, WAKE_NEVER}, Case{200, 200}, Case{0, WAKE_NEVER}}) {
        runFrameUnslept();
        wave.heardMs = c.heardMs;
        uint32_t timeout = 0;
        const int restsBefore = wave.rests;
        ASSERT_TRUE(startRest(timeout)) << c.heardMs;
        EXPECT_EQ(wave.rests, restsBefore + 1) << "the output is told of each rest";
        EXPECT_EQ(timeout, c.timeout) << "a sound heard for " << c.heardMs << " ms";
        endRest();
    }
    resetSoundEngine();
    useWaveOutput(nullptr);
}

}  // namespace
}  // namespace br
