// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Game controllers as keyboard-play keys: which key each button is in the
// game's key table, the stick's dead zone and its hold, the repeat of a held
// arrow, and several controllers coming and going.
#include "platform/controller_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "stage/input.h"

namespace br::platform {
namespace {

// Every message due by nowMs, written as "down 13", "up 39", "used", "lost".
std::vector<std::string> take(ControllerInput& pads, uint32_t nowMs) {
    std::vector<std::string> out;
    Message m;
    while (pads.next(nowMs, m)) {
        if (m.type == MessageType::ControllerLost)
            out.push_back("lost");
        else if (m.type == MessageType::ControllerUsed)
            out.push_back("used");
        else
            out.push_back(std::string(m.type == MessageType::KeyDown ? "down " : "up ") + std::to_string(m.param));
    }
    return out;
}

using Keys = std::vector<std::string>;
std::string down(uint32_t code) { return "down " + std::to_string(code); }
std::string up(uint32_t code) { return "up " + std::to_string(code); }

TEST(ControllerInput, EachButtonIsTheKeyThatDoesItsJobOnEveryScreen) {
    const struct {
        PadButton button;
        uint32_t code;
        int keyIndex;  // what the screens answer
    } table[] = {
        {PadButton::A, KEYCODE_ENTER, KEY_ENTER},
        {PadButton::B, KEYCODE_CANCEL, KEY_CANCEL},
        {PadButton::X, KEYCODE_APP_BUTTON_2, KEY_APP_BUTTON_2},
        {PadButton::Y, KEYCODE_APP_BUTTON_1, 14},  // the coach's hint
        {PadButton::Back, KEYCODE_APP_BUTTON_4, 26},
        {PadButton::Start, KEYCODE_APP_BUTTON_3, 11},  // the pause button
        {PadButton::Up, KEYCODE_UP, KEY_UP},
        {PadButton::Down, KEYCODE_DOWN, KEY_DOWN},
        {PadButton::Left, KEYCODE_LEFT, KEY_LEFT},
        {PadButton::Right, KEYCODE_RIGHT, KEY_RIGHT},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(int(row.button));
        const uint32_t code = row.code;
        EXPECT_EQ(keyCodeOfPadButton(row.button), code);
        EXPECT_EQ(keyIndexOfCode(int32_t(code)), row.keyIndex);
        ControllerInput pads;
        pads.plugged(7);
        pads.button(7, row.button, true, 0);
        pads.button(7, row.button, true, 5);  // held, not pressed again
        pads.button(7, row.button, false, 10);
        // A button other than an arrow starts keyboard play first, as an arrow key does by itself.
        const bool arrow = keyIndexOfCode(int32_t(code)) >= KEY_LEFT && keyIndexOfCode(int32_t(code)) <= KEY_DOWN;
        EXPECT_EQ(take(pads, 10), arrow ? (Keys{down(code), up(code)}) : (Keys{"used", down(code), up(code)}));
    }
}

TEST(ControllerInput, TheStickHoldsOneArrowPastItsDeadZoneUntilItComesBack) {
    const struct {
        int32_t x, y;
        Keys keys;
    } steps[] = {
        {15000, 0, {}},                                          // inside the dead zone
        {16000, 0, {down(KEYCODE_RIGHT)}},                       // past it
        {13000, 0, {}},                                          // between the lines: still held
        {11000, 0, {up(KEYCODE_RIGHT)}},                         // under the let-go line
        {-20000, -25000, {down(KEYCODE_UP)}},                    // a diagonal: the longer axis (up is negative)
        {-20000, -14000, {up(KEYCODE_UP), down(KEYCODE_LEFT)}},  // the other axis now past the line
        {-14000, 0, {}},
        {0, 32767, {up(KEYCODE_LEFT), down(KEYCODE_DOWN)}},
        {0, 0, {up(KEYCODE_DOWN)}},
    };
    ControllerInput pads;
    pads.plugged(1);
    uint32_t t = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        // Each axis comes as an event of its own: the vertical first here.
        pads.axis(1, PadAxis::LeftY, s.y, t);
        pads.axis(1, PadAxis::LeftX, s.x, t);
        EXPECT_EQ(take(pads, t), s.keys);
        t += 50;  // under the repeat delay
    }
}

TEST(ControllerInput, AHeldArrowRepeatsLikeAKeyAndTheDPadAndStickShareIt) {
    ControllerInput pads;
    pads.plugged(1);
    pads.button(1, PadButton::Right, true, 1000);
    EXPECT_EQ(take(pads, 1000), Keys{down(KEYCODE_RIGHT)});
    EXPECT_EQ(pads.nextDueMs(), 1000 + ControllerInput::REPEAT_DELAY_MS);
    EXPECT_EQ(take(pads, 1399), Keys{});
    EXPECT_EQ(take(pads, 1400), Keys{down(KEYCODE_RIGHT)});
    EXPECT_EQ(take(pads, 1509), Keys{});
    EXPECT_EQ(take(pads, 1510), Keys{down(KEYCODE_RIGHT)});
    // A long wait repeats once, then keeps the interval from then.
    EXPECT_EQ(take(pads, 9000), Keys{down(KEYCODE_RIGHT)});
    EXPECT_EQ(pads.nextDueMs(), 9000 + ControllerInput::REPEAT_INTERVAL_MS);
    // The stick on the same arrow adds nothing; the arrow is let go when both are.
    pads.axis(1, PadAxis::LeftX, 30000, 9010);
    pads.button(1, PadButton::Right, false, 9020);
    EXPECT_EQ(take(pads, 9020), Keys{});
    pads.axis(1, PadAxis::LeftX, 0, 9030);
    EXPECT_EQ(take(pads, 9030), Keys{up(KEYCODE_RIGHT)});
    EXPECT_EQ(pads.nextDueMs(), UINT32_MAX);
    // The last arrow pressed repeats; letting it go stops the repeat, as on a keyboard.
    pads.button(1, PadButton::Up, true, 10000);
    pads.button(1, PadButton::Left, true, 10100);
    EXPECT_EQ(take(pads, 10100), (Keys{down(KEYCODE_UP), down(KEYCODE_LEFT)}));
    EXPECT_EQ(take(pads, 10500), Keys{down(KEYCODE_LEFT)});
    // Letting go of the other arrow leaves the last one's repeat as it was.
    pads.button(1, PadButton::Up, false, 10550);
    EXPECT_EQ(take(pads, 10550), Keys{up(KEYCODE_UP)});
    EXPECT_EQ(pads.nextDueMs(), 10610u);
    EXPECT_EQ(take(pads, 10610), Keys{down(KEYCODE_LEFT)});
    pads.button(1, PadButton::Left, false, 10650);
    EXPECT_EQ(take(pads, 12000), Keys{up(KEYCODE_LEFT)});
}

// Arrows held on two controllers each repeat on their own time; the wait for
// the next repeat ends at the earlier of the two, whichever controller it is.
TEST(ControllerInput, TheNextRepeatDueIsTheEarliestOfEveryController) {
    for (const bool firstEarlier : {true, false}) {
        SCOPED_TRACE(firstEarlier ? "the first controller's arrow first" : "the second controller's arrow first");
        ControllerInput pads;
        pads.plugged(1);
        pads.plugged(2);
        pads.button(firstEarlier ? 1 : 2, PadButton::Right, true, 1000);  // due at 1400
        pads.button(firstEarlier ? 2 : 1, PadButton::Up, true, 1100);     // due at 1500
        EXPECT_EQ(take(pads, 1100), (Keys{down(KEYCODE_RIGHT), down(KEYCODE_UP)}));
        EXPECT_EQ(pads.nextDueMs(), 1400u);
        EXPECT_EQ(take(pads, 1400), Keys{down(KEYCODE_RIGHT)});
        EXPECT_EQ(pads.nextDueMs(), 1500u);
        EXPECT_EQ(take(pads, 1500), Keys{down(KEYCODE_UP)});
        EXPECT_EQ(pads.nextDueMs(), 1510u);
    }
}

TEST(ControllerInput, SeveralControllersActAndOneUnpluggedLetsGoOfItsKeys) {
    ControllerInput pads;
    pads.plugged(1);
    pads.plugged(2);
    pads.button(1, PadButton::Left, true, 0);
    pads.button(1, PadButton::X, true, 0);
    pads.axis(1, PadAxis::LeftY, 30000, 0);  // the stick holds Down
    pads.button(2, PadButton::A, true, 0);
    EXPECT_EQ(take(pads, 0), (Keys{down(KEYCODE_LEFT), "used", down(KEYCODE_APP_BUTTON_2), down(KEYCODE_DOWN), "used",
                                   down(KEYCODE_ENTER)}));
    // Every key it holds is let go, the stick's arrow too.
    pads.unplugged(1);
    EXPECT_EQ(take(pads, 10), (Keys{up(KEYCODE_APP_BUTTON_2), up(KEYCODE_DOWN), up(KEYCODE_LEFT), "lost"}));
    EXPECT_EQ(pads.count(), 1);
    EXPECT_EQ(pads.nextDueMs(), UINT32_MAX) << "the unplugged arrow repeats no more";
    pads.unplugged(1);  // once is enough
    pads.unplugged(99);
    EXPECT_EQ(take(pads, 20), Keys{});
    pads.button(2, PadButton::A, false, 30);
    EXPECT_EQ(take(pads, 30), Keys{up(KEYCODE_ENTER)});
    // Room for a fixed number; the one beyond is left alone until another leaves.
    for (int id = 10; id < 10 + ControllerInput::MOST_PADS; ++id) pads.plugged(id);
    EXPECT_EQ(pads.count(), ControllerInput::MOST_PADS);
    pads.button(17, PadButton::B, true, 40);
    EXPECT_EQ(take(pads, 40), Keys{}) << "the ninth controller is not followed";
    pads.unplugged(2);
    pads.button(17, PadButton::B, true, 50);
    EXPECT_EQ(take(pads, 50), (Keys{"lost", "used", down(KEYCODE_CANCEL)}));
}

}  // namespace
}  // namespace br::platform
