// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage/input.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/clock.h"
#include "support/test_services.h"

namespace br {
namespace {

class Input : public test::FileFixture {
protected:
    void SetUp() override {
        FileFixture::SetUp();
        clock.now = 1000;
        setStartTick(0);
        resetInput();
        setStylusArea(240, 320);
    }
    void TearDown() override {
        resetInput();
        FileFixture::TearDown();
    }
};

TEST_F(Input, KeyTableLookups) {
    EXPECT_EQ(keyIndexOfCode(13), KEY_ENTER);  // the second Enter entry wins
    EXPECT_EQ(keyIndexOfCode(8), -1);          // desktop Backspace is not in the table
    EXPECT_EQ(keyIndexOfCode(0xC2), KEY_APP_BUTTON_2);
    EXPECT_EQ(keyIndexOfCode('A'), KEY_LETTER_A);
    EXPECT_EQ(keyIndexOfCode('0'), KEY_DIGIT_0);
    EXPECT_EQ(keyIndexOfCode(112), KEY_F1);
    EXPECT_EQ(keyIndexOfCode(220), 125);
    EXPECT_EQ(keyIndexOfCode(27), KEY_ESCAPE);
}

TEST_F(Input, HeldKeysRepeatPressesAndReportTheWholeHold) {
    onKeyDown('P');
    clock.now += 400;
    onKeyDown('P');  // auto-repeat
    clock.now += 100;
    onKeyUp('P');
    InputEvent a = popKeyEvent(), b = popKeyEvent(), c = popKeyEvent();
    EXPECT_EQ(a.type, EVENT_PRESS);
    EXPECT_EQ(b.type, EVENT_PRESS);
    EXPECT_EQ(c.type, EVENT_RELEASE);
    EXPECT_EQ(c.code, keyIndexOfCode('P'));
    EXPECT_EQ(c.duration, 500);
    EXPECT_EQ(popKeyEvent().type, EVENT_NONE);

    onKeyUp('Q');  // its press was never seen
    onKeyDown(8);  // not in the table
    EXPECT_EQ(popKeyEvent().type, EVENT_NONE);
}

TEST_F(Input, ModifiersAreRecordedWithEachEvent) {
    onKeyDown(160);  // left Shift
    onKeyDown(17);   // Ctrl
    onKeyDown('A');
    popKeyEvent();
    popKeyEvent();
    EXPECT_EQ(popKeyEvent().modifiers, MOD_SHIFT | MOD_CTRL);
    onKeyUp(160);
    onPointerDown(0);
    EXPECT_EQ(popStylusEvent().modifiers, MOD_CTRL);
}

// A modifier key's own events carry the modifiers of the moment before it
// changes: a lone Shift press is not shifted, its release still is.
TEST_F(Input, AModifierKeysOwnEventsCarryTheModifiersBeforeTheChange) {
    struct Case {
        const char* what;
        int32_t held;  // a key already down, or 0
        int32_t code;
        int16_t pressModifiers;
        int16_t releaseModifiers;
    } cases[] = {
        {"left Shift alone", 0, 160, 0, MOD_SHIFT},
        {"right Ctrl alone", 0, 163, 0, MOD_CTRL},
        {"Shift", 0, 16, 0, MOD_SHIFT},
        {"Shift under Ctrl", 17, 161, MOD_CTRL, MOD_SHIFT | MOD_CTRL},
        {"a letter under Shift", 16, 'A', MOD_SHIFT, MOD_SHIFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetInput();
        if (c.held) {
            onKeyDown(c.held);
            popKeyEvent();
        }
        onKeyDown(c.code);
        const InputEvent press = popKeyEvent();
        EXPECT_EQ(press.type, EVENT_PRESS);
        EXPECT_EQ(press.modifiers, c.pressModifiers);
        onKeyUp(c.code);
        const InputEvent release = popKeyEvent();
        EXPECT_EQ(release.type, EVENT_RELEASE);
        EXPECT_EQ(release.modifiers, c.releaseModifiers);
    }
}

TEST_F(Input, SixthTapBetweenFramesIsDropped) {
    for (int tap = 0; tap < 6; ++tap) {
        updateStylus(10 * tap, 20);
        onPointerDown(0);
        clock.now += 30;
        onPointerUp(0);
    }
    for (int tap = 0; tap < 5; ++tap) {
        InputEvent press = popStylusEvent(), release = popStylusEvent();
        EXPECT_EQ(press.type, EVENT_PRESS);
        EXPECT_EQ(press.x, 10 * tap);
        EXPECT_EQ(release.type, EVENT_RELEASE);
        EXPECT_EQ(release.duration, 30);
    }
    EXPECT_EQ(popStylusEvent().type, EVENT_NONE);
}

TEST_F(Input, StylusIsClampedToTheScreen) {
    updateStylus(300, 40);
    EXPECT_EQ(stylusX(), 239);
    updateStylus(-5, 65535);  // a negative y read as unsigned
    EXPECT_EQ(stylusX(), 0);
    EXPECT_EQ(stylusY(), 319);
}

TEST_F(Input, PointerPressesAndReleases) {
    onPointerUp(0);  // no press seen
    EXPECT_EQ(popStylusEvent().type, EVENT_NONE);
    onPointerDown(7);  // only buttons 0-6
    EXPECT_EQ(popStylusEvent().type, EVENT_NONE);
    onPointerDown(1);
    clock.now += 50;
    onPointerDown(1);  // a second down keeps the first time
    clock.now += 50;
    onPointerUp(1);
    popStylusEvent();
    popStylusEvent();
    EXPECT_EQ(popStylusEvent().duration, 100);

    injectClick(0, 12, 34);
    InputEvent press = popStylusEvent(), release = popStylusEvent();
    EXPECT_EQ(press.type, EVENT_PRESS);
    EXPECT_EQ(release.type, EVENT_RELEASE);
    EXPECT_EQ(release.duration, 1);
    EXPECT_EQ(release.x, 12);
    EXPECT_EQ(release.y, 34);
}

TEST_F(Input, PeekAndClear) {
    onKeyDown('A');
    EXPECT_EQ(peekKeyEvent().type, EVENT_PRESS);
    EXPECT_EQ(peekKeyEvent().code, KEY_LETTER_A);
    clearKeyQueue();
    EXPECT_EQ(peekKeyEvent().type, EVENT_NONE);
    onChar('x');
    clearStylusQueue();
    EXPECT_EQ(popCharEvent().code, 'x');
}

TEST_F(Input, TypedTextEditing) {
    char name[8] = "abc";
    for (uint8_t c : {uint8_t(8), uint8_t('d'), uint8_t(13), uint8_t('z')}) onChar(c);
    EXPECT_FALSE(readTypedText(name, 7));
    EXPECT_STREQ(name, "abd");
    EXPECT_TRUE(readTypedText(name, 7));  // 'z' stayed queued behind the Enter
    EXPECT_STREQ(name, "abdz");
    EXPECT_TRUE(readTypedText(name, 7));

    for (uint8_t c : {uint8_t('='), uint8_t('\\'), uint8_t(9), uint8_t(0xE9), uint8_t('q'), uint8_t('r'), uint8_t('s'),
                      uint8_t('t')})
        onChar(c);
    EXPECT_TRUE(readTypedText(name, 7));
    EXPECT_STREQ(name, "ab\xE9qrst");  // two deletions, tab ignored, cut at seven
}

// Latin-1's printable characters go into a name, its controls do not, and a
// refused character leaves the name as it was and is reported, wherever it
// stands among the others.
TEST_F(Input, TypedTextTakesPrintableLatinOneAndReportsARefusal) {
    char name[24] = "";
    for (uint8_t c : {uint8_t('Z'), uint8_t('o'), uint8_t(0xEB), uint8_t(0x7F), uint8_t(0x80), uint8_t(0x9F),
                      uint8_t(0xA0), uint8_t(0xC0), uint8_t(0xFF)})
        onChar(c);
    bool refused = false;
    EXPECT_TRUE(readTypedText(name, 20, &refused));
    EXPECT_STREQ(name, "Zo\xEB\xA0\xC0\xFF");
    EXPECT_FALSE(refused);

    name[0] = 0;
    onChar('J');
    onCharRefused();
    onChar('o');
    onCharRefused();
    EXPECT_FALSE(dropTypedCharacter(0)) << "a refusal is no character";
    EXPECT_TRUE(readTypedText(name, 20, &refused));
    EXPECT_STREQ(name, "Jo");
    EXPECT_TRUE(refused);
    refused = false;
    EXPECT_TRUE(readTypedText(name, 20, &refused));
    EXPECT_FALSE(refused) << "each refusal is reported once";

    // Behind an Enter, a refusal waits for the next reading; a screen switch drops it.
    onChar(13);
    onCharRefused();
    EXPECT_FALSE(readTypedText(name, 20, &refused));
    EXPECT_FALSE(refused);
    clearCharQueue();
    EXPECT_TRUE(readTypedText(name, 20, &refused));
    EXPECT_FALSE(refused);
    // Taken without a report asked for, it still leaves the queue.
    onCharRefused();
    EXPECT_TRUE(readTypedText(name, 20));
    EXPECT_EQ(popCharEvent().type, EVENT_NONE);
}

}  // namespace
}  // namespace br
