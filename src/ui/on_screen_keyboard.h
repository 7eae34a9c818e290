// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The on-screen keyboard of the name entry: four rows of key caps at the foot
// of the screen, a shift that turns on after a space or OK (so words come out
// capitalised), a pressed key that sinks for a few frames, and a click for
// every tap, heard whatever the Sound option says. A tapped key's character
// goes into the typed-character queue, as a character from the real keyboard
// does, so the name is edited in one place (readTypedText, frame/input.h).
#pragma once

#include <cstdint>

namespace br {

constexpr int KEY_ROWS = 4;
constexpr int KEY_ROW_LENGTH = 14;
// Row by row, 14 positions each. '~' is an empty position (only at a row's
// end), '<' delete, '@' OK, '_' shift, ' ' the space bar.
constexpr char KEY_LAYOUT[KEY_ROWS * KEY_ROW_LENGTH + 1] = "1234567890-=<~qwertyuiop()'~asdfghjkl;.@~~_zxcvbnm /~~~~";
constexpr char KEY_EMPTY = '~';
constexpr char KEY_DELETE = '<';
constexpr char KEY_OK = '@';
constexpr char KEY_SHIFT_KEY = '_';
constexpr char KEY_SPACE = ' ';

constexpr int32_t KEYBOARD_TOP = 230;  // screen pixels, not scaled
constexpr int32_t KEY_ROW_STEP = 19;
constexpr int32_t KEY_TOUCH_HEIGHT = 17;  // a tap counts strictly inside this height
constexpr int32_t KEY_MIN_WIDTH = 15;
constexpr int32_t KEY_MAX_WIDTH = 39;  // also the space bar's
constexpr int32_t KEY_LABEL_MARGIN = 6;
constexpr int32_t KEY_SHADOW_OFFSET = 3;
constexpr int32_t KEY_PRESS_FRAMES = 5;
constexpr int32_t KEY_CLICK_VOLUME = 100;

// Characters a tap queues.
constexpr uint8_t CHAR_DELETE = 8;
constexpr uint8_t CHAR_OK = 13;

// The keyboard's sounds: indices into screenManager.uiSounds.
enum KeySound { KEY_SOUND_SHIFT = 0, KEY_SOUND_DELETE, KEY_SOUND_OK, KEY_SOUND_SPACE, KEY_SOUND_CHARACTER };

struct OnScreenKeyboard {
    bool keyShift;          // the next letter comes out in upper case; on at start-up
    int32_t keyPressTimer;  // frames left of the pressed-key animation, 0 ... KEY_PRESS_FRAMES
    int32_t pressedKey;     // layout index (KEY_ROW_LENGTH x row + position) of the last key tapped
    int32_t cursorKey;      // layout index of the key under the cursor of keyboard play
};

// The layout index of the first key showing c (the OK key for KEY_OK), or -1.
constexpr int32_t layoutIndexOf(char c) {
    for (int32_t i = 0; i < KEY_ROWS * KEY_ROW_LENGTH; ++i)
        if (KEY_LAYOUT[i] == c) return i;
    return -1;
}

extern OnScreenKeyboard onScreenKeyboard;

struct KeyLabel {
    char text[4];
    int32_t width;  // of the key cap, in pixels
};

// What the key at position k of row r shows and how wide its cap is; a
// letter shows the case the next tap types.
KeyLabel keyLabel(int position, int row);
// Draws the keyboard and, when tapped, acts on a key strictly under the
// stylus position. Nothing unless uiFlags has UI_ON_SCREEN_KEYBOARD.
void drawKeyboard(bool tapped);
// A click of the keyboard (KeySound) at full volume, when its slot is loaded.
void playKeySound(int index);
// Keyboard play: the cursor is drawn on its key while keyboardPlay() (input.h)
// lasts. It moves across a row to the next key (stopping at the row's ends),
// and up or down to the key of the next row nearest below or above it.
void moveKeyCursor(int dx, int dy);
void placeKeyCursor(char key);
// The key under the cursor, pressed as a tap would press it.
void pressCursorKey();
// The keyboard as the program starts: shift on, nothing pressed, the cursor on OK.
void resetKeyboard();

}  // namespace br
