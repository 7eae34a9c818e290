#include "app/main_loop.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "frame/input.h"
#include "platform/key_codes.h"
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
    send(MessageType::Hibernate);
    EXPECT_FALSE(application.running);
}

TEST_F(WindowProcedure, ShutdownStopsTheEngineOnce) {
    application.engineInitialised = true;
    shutdownEngine();
    EXPECT_FALSE(application.engineInitialised);
    shutdownEngine();  // nothing left to stop
    EXPECT_FALSE(application.engineInitialised);
}

}  // namespace
}  // namespace br
