// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform key codes: the values a back end puts in KeyDown and KeyUp
// messages, the values of the game's key table (frame/input.cpp) and of the
// input scripts' key messages (docs/input-script.md). A back end maps its
// own keys to these; a key without a name here is not passed on.
#pragma once

#include <cstdint>

namespace br::platform {

constexpr uint32_t KEYCODE_POINTER_1 = 1;  // pointer buttons as keys
constexpr uint32_t KEYCODE_POINTER_2 = 2;
constexpr uint32_t KEYCODE_CANCEL = 3;
constexpr uint32_t KEYCODE_POINTER_3 = 4;
constexpr uint32_t KEYCODE_TAB = 9;
constexpr uint32_t KEYCODE_CLEAR = 12;
constexpr uint32_t KEYCODE_ENTER = 13;
constexpr uint32_t KEYCODE_SHIFT = 16;  // either Shift
constexpr uint32_t KEYCODE_CTRL = 17;   // either Ctrl
constexpr uint32_t KEYCODE_ALT = 18;    // either Alt
constexpr uint32_t KEYCODE_CAPS_LOCK = 20;
constexpr uint32_t KEYCODE_ESCAPE = 27;
constexpr uint32_t KEYCODE_PAGE_UP = 33;
constexpr uint32_t KEYCODE_PAGE_DOWN = 34;
constexpr uint32_t KEYCODE_END = 35;
constexpr uint32_t KEYCODE_HOME = 36;
constexpr uint32_t KEYCODE_LEFT = 37;
constexpr uint32_t KEYCODE_UP = 38;
constexpr uint32_t KEYCODE_RIGHT = 39;
constexpr uint32_t KEYCODE_DOWN = 40;
constexpr uint32_t KEYCODE_SELECT = 41;
constexpr uint32_t KEYCODE_INSERT = 45;
constexpr uint32_t KEYCODE_DELETE = 46;
constexpr uint32_t KEYCODE_0 = 48;  // digits 0-9: KEYCODE_0 + digit
constexpr uint32_t KEYCODE_9 = 57;
constexpr uint32_t KEYCODE_A = 65;  // letters A-Z: KEYCODE_A + letter
constexpr uint32_t KEYCODE_Z = 90;
constexpr uint32_t KEYCODE_LEFT_SYSTEM = 91;
constexpr uint32_t KEYCODE_RIGHT_SYSTEM = 92;
constexpr uint32_t KEYCODE_MENU = 93;
constexpr uint32_t KEYCODE_KEYPAD_0 = 96;  // keypad digits: KEYCODE_KEYPAD_0 + digit
constexpr uint32_t KEYCODE_KEYPAD_9 = 105;
constexpr uint32_t KEYCODE_KEYPAD_MULTIPLY = 106;
constexpr uint32_t KEYCODE_KEYPAD_PLUS = 107;
constexpr uint32_t KEYCODE_KEYPAD_MINUS = 109;
constexpr uint32_t KEYCODE_KEYPAD_PERIOD = 110;
constexpr uint32_t KEYCODE_KEYPAD_DIVIDE = 111;
constexpr uint32_t KEYCODE_F1 = 112;  // F1-F24: KEYCODE_F1 + number - 1
constexpr uint32_t KEYCODE_F13 = 124;
constexpr uint32_t KEYCODE_F24 = 135;
constexpr uint32_t KEYCODE_NUM_LOCK = 144;
constexpr uint32_t KEYCODE_SCROLL_LOCK = 145;
constexpr uint32_t KEYCODE_LEFT_SHIFT = 160;
constexpr uint32_t KEYCODE_RIGHT_SHIFT = 161;
constexpr uint32_t KEYCODE_LEFT_CTRL = 162;
constexpr uint32_t KEYCODE_RIGHT_CTRL = 163;
constexpr uint32_t KEYCODE_LEFT_ALT = 164;
constexpr uint32_t KEYCODE_RIGHT_ALT = 165;
constexpr uint32_t KEYCODE_SEMICOLON = 186;
constexpr uint32_t KEYCODE_EQUALS = 187;
constexpr uint32_t KEYCODE_COMMA = 188;
constexpr uint32_t KEYCODE_MINUS = 189;
constexpr uint32_t KEYCODE_PERIOD = 190;
constexpr uint32_t KEYCODE_SLASH = 191;
constexpr uint32_t KEYCODE_BACKQUOTE = 192;
// The handheld's application buttons; on the desktop Backspace is button 2,
// the game's undo.
constexpr uint32_t KEYCODE_APP_BUTTON_1 = 0xC1;
constexpr uint32_t KEYCODE_APP_BUTTON_2 = 0xC2;
constexpr uint32_t KEYCODE_APP_BUTTON_3 = 0xC3;
constexpr uint32_t KEYCODE_APP_BUTTON_4 = 0xC4;
constexpr uint32_t KEYCODE_APP_BUTTON_5 = 0xC5;
constexpr uint32_t KEYCODE_LEFT_BRACKET = 219;
constexpr uint32_t KEYCODE_BACKSLASH = 220;
constexpr uint32_t KEYCODE_RIGHT_BRACKET = 221;
constexpr uint32_t KEYCODE_QUOTE = 222;

}  // namespace br::platform
