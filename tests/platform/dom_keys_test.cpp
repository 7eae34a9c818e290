// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "platform/web/dom_keys.h"
#include "stage/input.h"

namespace br::platform {
namespace {

// Browser key codes (KeyboardEvent.keyCode) as the game's keys, and which the page keeps from the browser.
TEST(DomKeys, BrowserKeysReachTheGamesKeyTableAndKeepTheBrowsersOwn) {
    struct Case {
        const char* name;
        uint32_t domKeyCode;
        int keyIndex;       // -1: the game is not given the key
        bool keptFromPage;  // the page stops the browser acting on it
    } cases[] = {
        {"A", 65, KEY_LETTER_A, true},
        {"Z", 90, KEY_LETTER_A + 25, true},
        {"0", 48, KEY_DIGIT_0, true},
        {"Enter", 13, KEY_ENTER, true},
        {"Escape", 27, KEY_ESCAPE, true},
        {"ArrowLeft", 37, KEY_LEFT, true},
        {"ArrowDown", 40, KEY_DOWN, true},
        {"Space", 32, KEY_SELECT, true},           // would scroll the page
        {"Backspace", 8, KEY_APP_BUTTON_2, true},  // the game's undo, not the browser's back
        {"Slash", 191, 123, true},                 // a browser's quick find
        {"Shift", 16, KEY_SHIFT, true},
        {"F1", 112, KEY_F1, false},
        {"F10", 121, KEY_F1 + 9, false},
        {"F11", 122, -1, false},  // the browser's whole screen
        {"F12", 123, -1, false},  // the browser's tools
        {"Tab", 9, 5, false},     // moves the focus out of the page
        {"Numpad0", 96, 66, true},
        {"Semicolon (Firefox)", 59, keyIndexOfCode(KEYCODE_SEMICOLON), true},
        {"Equals (Firefox)", 61, keyIndexOfCode(KEYCODE_EQUALS), true},
        {"Minus (Firefox)", 173, keyIndexOfCode(KEYCODE_MINUS), true},
        {"unknown", 255, -1, false},
    };
    for (const Case& c : cases) {
        const uint32_t code = keyCodeOfDomKey(c.domKeyCode);
        EXPECT_EQ(code ? keyIndexOfCode(int32_t(code)) : -1, c.keyIndex) << c.name;
        EXPECT_EQ(domKeyBelongsToGame(c.domKeyCode, 0), c.keptFromPage) << c.name;
    }
}

TEST(DomKeys, EachDigitOfTheRowAndOfTheKeypadIsAKeyOfItsOwnAndTheGames) {
    // The browser's codes: "Digit0" ... "Digit9" are 48 ... 57, "Numpad0" ... "Numpad9" 96 ... 105.
    const int rowIndices[10] = {27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
    const int keypadIndices[10] = {66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
    for (uint32_t d = 0; d < 10; ++d) {
        EXPECT_EQ(keyIndexOfCode(int32_t(keyCodeOfDomKey(48 + d))), rowIndices[d]) << "Digit" << d;
        EXPECT_EQ(keyIndexOfCode(int32_t(keyCodeOfDomKey(96 + d))), keypadIndices[d]) << "Numpad" << d;
        EXPECT_TRUE(domKeyBelongsToGame(48 + d, 0)) << "Digit" << d;
        EXPECT_TRUE(domKeyBelongsToGame(96 + d, 0)) << "Numpad" << d;
    }
}

// With Ctrl or Meta held a key press is the browser's (Ctrl+P prints, it must not also pause the
// game) but for Ctrl+Z, the game's undo; releases always reach the game, and Alt leaves the key to
// the game but not the page.
TEST(DomKeys, KeysHeldWithModifiersStayTheBrowsers) {
    constexpr uint32_t P = 80, LEFT = 37, CTRL = 17, SHIFT = 16;
    struct Case {
        const char* name;
        uint32_t domKeyCode;
        uint32_t modifiers;
        bool down;
        bool goesToGame;
        bool keptFromPage;
    } cases[] = {
        {"P", P, 0, true, true, true},
        {"Ctrl+P", P, DOM_CTRL, true, false, false},
        {"Meta+P", P, DOM_META, true, false, false},
        {"Ctrl+P released", P, DOM_CTRL, false, true, false},
        {"Ctrl+Z, the game's undo", 'Z', DOM_CTRL, true, true, true},
        {"Meta+Z", 'Z', DOM_META, true, false, false},
        {"Ctrl+Alt+Z", 'Z', DOM_CTRL | DOM_ALT, true, false, false},
        {"Ctrl itself", CTRL, DOM_CTRL, true, true, false},
        {"Shift with Ctrl", SHIFT, DOM_CTRL, true, true, false},
        {"Alt+Left (the browser's back)", LEFT, DOM_ALT, true, true, false},
        {"an unknown key released", 255, 0, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(domKeyGoesToGame(c.domKeyCode, c.modifiers, c.down), c.goesToGame) << c.name;
        EXPECT_EQ(domKeyBelongsToGame(c.domKeyCode, c.modifiers), c.keptFromPage) << c.name;
    }
}

}  // namespace
}  // namespace br::platform
