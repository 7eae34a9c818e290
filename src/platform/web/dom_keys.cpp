// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's key map: see dom_keys.h.
#include "platform/web/dom_keys.h"

#include "platform/key_codes.h"

namespace br::platform {

namespace {

// Browser key codes are the desktop system's virtual key codes, the same
// values as the key table's; these pass through unchanged.
constexpr uint32_t SAME_CODES[] = {
    KEYCODE_TAB,           KEYCODE_CLEAR,
    KEYCODE_ENTER,         KEYCODE_SHIFT,
    KEYCODE_CTRL,          KEYCODE_ALT,
    KEYCODE_CAPS_LOCK,     KEYCODE_ESCAPE,
    KEYCODE_PAGE_UP,       KEYCODE_PAGE_DOWN,
    KEYCODE_END,           KEYCODE_HOME,
    KEYCODE_LEFT,          KEYCODE_UP,
    KEYCODE_RIGHT,         KEYCODE_DOWN,
    KEYCODE_INSERT,        KEYCODE_DELETE,
    KEYCODE_LEFT_SYSTEM,   KEYCODE_RIGHT_SYSTEM,
    KEYCODE_MENU,          KEYCODE_KEYPAD_MULTIPLY,
    KEYCODE_KEYPAD_PLUS,   KEYCODE_KEYPAD_MINUS,
    KEYCODE_KEYPAD_PERIOD, KEYCODE_KEYPAD_DIVIDE,
    KEYCODE_NUM_LOCK,      KEYCODE_SCROLL_LOCK,
    KEYCODE_SEMICOLON,     KEYCODE_EQUALS,
    KEYCODE_COMMA,         KEYCODE_MINUS,
    KEYCODE_PERIOD,        KEYCODE_SLASH,
    KEYCODE_BACKQUOTE,     KEYCODE_LEFT_BRACKET,
    KEYCODE_BACKSLASH,     KEYCODE_RIGHT_BRACKET,
    KEYCODE_QUOTE,
};

// Firefox's own codes for three keys that other browsers give the system's values.
constexpr uint32_t DOM_FIREFOX_SEMICOLON = 59;
constexpr uint32_t DOM_FIREFOX_EQUALS = 61;
constexpr uint32_t DOM_FIREFOX_MINUS = 173;
constexpr uint32_t DOM_BACKSPACE = 8;
constexpr uint32_t DOM_SPACE = 32;
constexpr uint32_t DOM_F11 = KEYCODE_F1 + 10;
constexpr uint32_t DOM_F12 = KEYCODE_F1 + 11;

bool isFunctionKey(uint32_t domKeyCode) { return domKeyCode >= KEYCODE_F1 && domKeyCode <= KEYCODE_F24; }

// Ctrl+Z is the game's undo, as on the desktop: the page has no text of its
// own for the browser to undo.
bool isUndoChord(uint32_t domKeyCode, uint32_t modifiers) { return domKeyCode == KEYCODE_Z && modifiers == DOM_CTRL; }

}  // namespace

uint32_t keyCodeOfDomKey(uint32_t domKeyCode) {
    if (domKeyCode == DOM_SPACE) return KEYCODE_SELECT;
    if (domKeyCode == DOM_BACKSPACE) return KEYCODE_APP_BUTTON_2;
    if (domKeyCode == DOM_F11 || domKeyCode == DOM_F12) return 0;
    if (domKeyCode == DOM_FIREFOX_SEMICOLON) return KEYCODE_SEMICOLON;
    if (domKeyCode == DOM_FIREFOX_EQUALS) return KEYCODE_EQUALS;
    if (domKeyCode == DOM_FIREFOX_MINUS) return KEYCODE_MINUS;
    if ((domKeyCode >= KEYCODE_A && domKeyCode <= KEYCODE_Z) || (domKeyCode >= KEYCODE_0 && domKeyCode <= KEYCODE_9) ||
        (domKeyCode >= KEYCODE_KEYPAD_0 && domKeyCode <= KEYCODE_KEYPAD_9) || isFunctionKey(domKeyCode))
        return domKeyCode;
    for (uint32_t code : SAME_CODES)
        if (code == domKeyCode) return code;
    return 0;
}

bool domKeyGoesToGame(uint32_t domKeyCode, uint32_t modifiers, bool down) {
    const uint32_t code = keyCodeOfDomKey(domKeyCode);
    if (!code) return false;
    const bool modifier = code == KEYCODE_SHIFT || code == KEYCODE_CTRL || code == KEYCODE_ALT ||
                          code == KEYCODE_LEFT_SYSTEM || code == KEYCODE_RIGHT_SYSTEM;
    return !down || modifier || !(modifiers & (DOM_CTRL | DOM_META)) || isUndoChord(domKeyCode, modifiers);
}

bool domKeyBelongsToGame(uint32_t domKeyCode, uint32_t modifiers) {
    if (isUndoChord(domKeyCode, modifiers)) return true;
    if (modifiers || isFunctionKey(domKeyCode) || domKeyCode == KEYCODE_TAB) return false;
    return keyCodeOfDomKey(domKeyCode) != 0;
}

}  // namespace br::platform
