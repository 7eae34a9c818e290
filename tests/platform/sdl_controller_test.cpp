// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL window's game controllers, driven through SDL's virtual joysticks
// (no hardware): controllers plugged in after the window opened, every button
// the game answers and the stick as the keys of keyboard play, several at
// once, and one unplugged letting go of its keys and saying so.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/sdl/sdl_window.h"
#include "platform/virtual_pad.h"
#include "platform/window_messages.h"

namespace br::platform {
namespace {

// A virtual controller (virtual_pad.h), pressed through SDL.
struct VirtualPad {
    SDL_Joystick* joystick = nullptr;

    bool attach() { return (joystick = attachVirtualPad()) != nullptr; }
    void detach() {
        detachVirtualPad(joystick);
        joystick = nullptr;
    }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down); }
    void axis(SDL_GameControllerAxis a, int16_t value) { SDL_JoystickSetVirtualAxis(joystick, a, value); }
};

class SdlController : public testing::Test {
protected:
    SdlWindowSystem window{1, nullptr};

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The dummy display's window never has the keyboard focus that SDL
        // otherwise asks of a window before it passes a controller's input on.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_TRUE(window.createWindow("controller test", 240, 320));
    }
    void TearDown() override {
        window.destroyWindow();
        unsetenv("SDL_VIDEODRIVER");
    }

    // The key and controller messages the window hands out now, over as many
    // frames as the hold on key releases needs: "down 13", "up 13", "used", "lost".
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const Message& m : messagesNow(window)) {
            if (m.type == MessageType::KeyDown || m.type == MessageType::KeyUp)
                out.push_back(std::string(m.type == MessageType::KeyDown ? "down " : "up ") + std::to_string(m.param));
            if (m.type == MessageType::ControllerLost) out.push_back("lost");
            if (m.type == MessageType::ControllerUsed) out.push_back("used");
        }
        return out;
    }
};

using Keys = std::vector<std::string>;
std::string down(uint32_t code) { return "down " + std::to_string(code); }
std::string up(uint32_t code) { return "up " + std::to_string(code); }

TEST_F(SdlController, ButtonsAndTheStickOfAControllerPluggedInLaterAreKeys) {
    VirtualPad pad;
    ASSERT_TRUE(pad.attach()) << SDL_GetError();
    EXPECT_EQ(messages(), Keys{}) << "arriving is not a key";
    const struct {
        SDL_GameControllerButton button;
        uint32_t code;
    } table[] = {
        {SDL_CONTROLLER_BUTTON_A, KEYCODE_ENTER},           {SDL_CONTROLLER_BUTTON_B, KEYCODE_CANCEL},
        {SDL_CONTROLLER_BUTTON_X, KEYCODE_APP_BUTTON_2},    {SDL_CONTROLLER_BUTTON_Y, KEYCODE_APP_BUTTON_1},
        {SDL_CONTROLLER_BUTTON_BACK, KEYCODE_APP_BUTTON_4}, {SDL_CONTROLLER_BUTTON_START, KEYCODE_APP_BUTTON_3},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KEYCODE_UP},        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KEYCODE_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KEYCODE_LEFT},    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KEYCODE_RIGHT},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(row.button));
        pad.button(row.button, true);
        const bool arrow =
            row.code == KEYCODE_UP || row.code == KEYCODE_DOWN || row.code == KEYCODE_LEFT || row.code == KEYCODE_RIGHT;
        EXPECT_EQ(messages(), arrow ? Keys{down(row.code)} : (Keys{"used", down(row.code)}));
        pad.button(row.button, false);
        EXPECT_EQ(messages(), Keys{up(row.code)});
    }
    // Buttons the game has no use for stay silent.
    pad.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    pad.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    EXPECT_EQ(messages(), Keys{});
    // The left stick past its dead zone, and back; the right stick does nothing.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 9000);
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    EXPECT_EQ(messages(), Keys{});
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(messages(), Keys{down(KEYCODE_DOWN)});
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(messages(), Keys{up(KEYCODE_DOWN)});
    pad.detach();
}

TEST_F(SdlController, TwoControllersActAndOneUnpluggedLetsGoOfItsKeysAndSaysSo) {
    VirtualPad first, second;
    ASSERT_TRUE(first.attach()) << SDL_GetError();
    ASSERT_TRUE(second.attach()) << SDL_GetError();
    EXPECT_EQ(messages(), Keys{});  // the window opens them as they arrive
    first.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    second.button(SDL_CONTROLLER_BUTTON_A, true);
    // Controllers read in the same moment come in SDL's order of its own.
    Keys both = messages();
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (Keys{down(KEYCODE_ENTER), down(KEYCODE_LEFT), "used"}));
    first.detach();
    EXPECT_EQ(messages(), (Keys{up(KEYCODE_LEFT), "lost"}));
    second.button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(messages(), Keys{up(KEYCODE_ENTER)});
    // Plugged in again, it acts again.
    ASSERT_TRUE(first.attach()) << SDL_GetError();
    EXPECT_EQ(messages(), Keys{});
    first.button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(messages(), (Keys{"used", down(KEYCODE_APP_BUTTON_3)}));
    first.detach();
    second.detach();
    EXPECT_EQ(messages(), (Keys{up(KEYCODE_APP_BUTTON_3), "lost", "lost"}));
}

}  // namespace
}  // namespace br::platform
