#include <gtest/gtest.h>

#include "frame/input.h"
#include "platform/web/dom_keys.h"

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
        {"unknown", 255, -1, false},
    };
    for (const Case& c : cases) {
        const uint32_t code = keyCodeOfDomKey(c.domKeyCode);
        EXPECT_EQ(code ? keyIndexOfCode(int32_t(code)) : -1, c.keyIndex) << c.name;
        EXPECT_EQ(domKeyBelongsToGame(c.domKeyCode, false), c.keptFromPage) << c.name;
    }
    // Anything held with Ctrl or Meta stays the browser's (reload, copy, its menus).
    EXPECT_FALSE(domKeyBelongsToGame(82, true));
    EXPECT_FALSE(domKeyBelongsToGame(37, true));
}

}  // namespace
}  // namespace br::platform
