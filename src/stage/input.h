// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input: window messages become events in three ten-slot queues (keys, stylus,
// typed characters) that the screens take once per frame, plus the current
// stylus position. Keys are named by their index in the 126-entry key table,
// not by the platform's key codes.
#pragma once

#include <cstdint>

namespace br {

constexpr int KEY_COUNT = 126;
constexpr int EVENT_QUEUE_SIZE = 10;
constexpr int POINTER_BUTTONS = 7;
// Pointer buttons: the stylus (the mouse's left button) and the mouse's right button.
enum PointerButton : int { POINTER_STYLUS = 0, POINTER_SECONDARY = 1 };

enum EventType : int16_t { EVENT_NONE = 0, EVENT_PRESS = 1, EVENT_RELEASE = 2 };
enum Modifier : int16_t { MOD_SHIFT = 1, MOD_CTRL = 4 };

// Key indices the game names.
enum KeyIndex : int {
    KEY_CANCEL = 2,  // a controller's B button
    KEY_APP_BUTTON_2 = 4,
    KEY_ENTER_FIRST = 7,  // the table's first Enter entry; the key reports KEY_ENTER
    KEY_SHIFT = 8,
    KEY_CTRL = 9,
    KEY_ESCAPE = 13,
    KEY_LEFT = 19,
    KEY_UP = 20,
    KEY_RIGHT = 21,
    KEY_DOWN = 22,
    KEY_SELECT = 23,  // the space bar on the desktop
    KEY_DIGIT_0 = 27,
    KEY_LETTER_A = 37,
    KEY_ENTER = 78,
    KEY_F1 = 82,
    KEY_LEFT_SHIFT = 108,
    KEY_RIGHT_SHIFT = 109,
    KEY_LEFT_CTRL = 110,
    KEY_RIGHT_CTRL = 111,
};

// In the character queue: a character was typed that the program's text
// (Latin-1) cannot hold; the back end refused it (platform/typed_text.h).
constexpr int32_t CHAR_REFUSED = 0x100;

struct InputEvent {
    int32_t code;      // key index, button number, character byte or CHAR_REFUSED
    int32_t duration;  // milliseconds held, for releases
    int16_t type;      // EventType
    int16_t modifiers;
    int16_t x;
    int16_t y;
};

struct EventQueue {
    InputEvent slots[EVENT_QUEUE_SIZE];
    int writeIndex;
    int readIndex;
};

// The key code at each key index.
extern const int32_t KEY_TABLE[KEY_COUNT];
// The last key index whose code matches, or -1.
int keyIndexOfCode(int32_t code);

// Fed by the window procedure.
void onKeyDown(int32_t code);
void onKeyUp(int32_t code);
void onChar(uint8_t byte);
void onCharRefused();
void updateStylus(int32_t x, int32_t y);
void onPointerDown(int button);
void onPointerUp(int button);
// A game controller was unplugged: the game being played pauses. The word is
// kept until the screen shown takes it or the next screen switch drops it.
void onControllerLost();
// A game controller's button was pressed: keyboard play starts, as with an arrow key.
void onControllerUsed();

// Taken by the screens.
InputEvent popKeyEvent();
InputEvent popStylusEvent();
InputEvent popCharEvent();
InputEvent peekKeyEvent();
bool takeControllerLost();
void clearKeyQueue();
void clearStylusQueue();
void clearCharQueue();
void injectClick(int button, int16_t x, int16_t y);
// Edits text (room for maxLength characters and the terminator) from the
// character queue: printable Latin-1 goes in, Backspace, '=' and '\\' take
// the last character out; false when Enter ended the entry. refused, when
// given, is set when a refused character was among those taken.
bool readTypedText(char* text, int maxLength, bool* refused = nullptr);
int16_t stylusX();
int16_t stylusY();
bool isKeyDown(int keyIndex);
// Keyboard play: on from the first arrow key pressed, off again at the next
// stylus press. The menus then move a focus, the board a cell cursor and the
// name entry a key cursor; a stylus player never sees either.
bool keyboardPlay();
// Left, Up, Right or Down: the keys that start keyboard play.
bool isArrowKey(int keyIndex);
// Takes the first queued typed character equal to byte out of the queue;
// false when there is none.
bool dropTypedCharacter(uint8_t byte);

// Sets the area the stylus is clamped to (the screen mode's size).
void setStylusArea(int16_t width, int16_t height);
// Everything back to its state at program start.
void resetInput();

}  // namespace br
