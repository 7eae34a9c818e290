// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The on-screen keyboard: see on_screen_keyboard.h.
#include "ui/on_screen_keyboard.h"

#include "base/random.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "gfx/draw_flags.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprites.h"
#include "sound/sound_playback.h"
#include "sound/sound_slots.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "ui/widgets.h"

namespace br {

// Turns stylus taps and cursor presses into characters passed to onChar, and draws the key caps
// that show the result. Both routes, drawKeyboard for a tap and pressCursorKey for the cursor,
// record the key and its timer here, then call pressKey. The shift kept here picks the case typed
// and shown, and so the widths that placeRow works out afresh for each drawing, tap test and
// vertical cursor move. Key indices run row by row: OK, at position 11 of row 2, is 2 * 14 + 11 =
// 39.
OnScreenKeyboard onScreenKeyboard = {true, 0, 0, layoutIndexOf(KEY_OK)};

namespace {

char layoutAt(int position, int row) {
    if (position < 0 || position >= KEY_ROW_LENGTH || row < 0 || row >= KEY_ROWS) return KEY_EMPTY;
    return KEY_LAYOUT[KEY_ROW_LENGTH * row + position];
}

// What a tap on the key with layout character c does.
void pressKey(char c) {
    OnScreenKeyboard& k = onScreenKeyboard;
    switch (c) {
        case KEY_SPACE:
            playKeySound(KEY_SOUND_SPACE);
            onChar(uint8_t(' '));
            k.keyShift = true;
            break;
        case KEY_DELETE:
            playKeySound(KEY_SOUND_DELETE);
            onChar(CHAR_DELETE);
            break;
        case KEY_OK:
            playKeySound(KEY_SOUND_OK);
            onChar(CHAR_OK);
            k.keyShift = true;
            break;
        case KEY_SHIFT_KEY:
            playKeySound(KEY_SOUND_SHIFT);
            k.keyShift = !k.keyShift;
            break;
        default:
            playKeySound(KEY_SOUND_CHARACTER);
            // Whatever key lands here uses up the shift, a digit or bracket as much as a letter.
            if (k.keyShift) {
                onChar(uint8_t(toUpperAscii(c)));
                k.keyShift = false;
            } else {
                onChar(uint8_t(c));
            }
            break;
    }
}

// Where the keys of a row stand: each cap's left edge and label (the labels
// follow the shift, so the widths do too), centred on the screen.
struct RowPlaces {
    KeyLabel labels[KEY_ROW_LENGTH];
    int32_t left[KEY_ROW_LENGTH];
};

// Empty positions get a label and a left edge too but take no room, so callers must skip them by
// asking layoutAt. Each key counts its width plus a one-pixel gap: 13 keys of 15 make 208, and on
// a layout 320 wide the first starts at 56.
RowPlaces placeRow(int row) {
    RowPlaces places{};
    int32_t total = 0;
    for (int position = 0; position < KEY_ROW_LENGTH; ++position) {
        places.labels[position] = keyLabel(position, row);
        if (layoutAt(position, row) != KEY_EMPTY) total += places.labels[position].width + 1;
    }
    int32_t x = (screenManager.layoutWidth - total) / 2;
    for (int position = 0; position < KEY_ROW_LENGTH; ++position) {
        places.left[position] = x;
        if (layoutAt(position, row) != KEY_EMPTY) x += places.labels[position].width + 1;
    }
    return places;
}

// One key cap of three pieces at (x, y), w wide: left cap, the middle piece
// once when the key is wider than two caps, right cap.
void drawCap(int32_t capId, int32_t capWidth, int32_t x, int32_t y, int32_t w, uint8_t flags, uint16_t colour,
             int16_t alpha) {
    // Without cap sprites the keys still work and show their labels, since only the caps are
    // skipped.
    if (capId < 0) return;
    const SpriteId left = SpriteId(capId);
    drawSprite(left, x, y, flags, colour, alpha);
    if (w > 2 * capWidth) drawSprite(left + 1, x + capWidth, y, flags, colour, alpha);
    drawSprite(left + 2, x + w - capWidth, y, flags, colour, alpha);
}

}  // namespace

// The zeroed label ends a single character's text. Widths are clamped: text 5 pixels wide gives
// 11, raised to 15, while 12 gives 18.
KeyLabel keyLabel(int position, int row) {
    KeyLabel label{};
    const char c = layoutAt(position, row);
    if (c == KEY_SPACE) {
        strCopy(label.text, sizeof label.text, " ");
        label.width = KEY_MAX_WIDTH;
        return label;
    }
    if (c == KEY_DELETE)
        strCopy(label.text, sizeof label.text, "<<");
    else if (c == KEY_OK)
        strCopy(label.text, sizeof label.text, "OK");
    else if (c == KEY_SHIFT_KEY)
        strCopy(label.text, sizeof label.text, "Sh");
    else
        label.text[0] = onScreenKeyboard.keyShift ? toUpperAscii(c) : toLowerAscii(c);
    label.width = clampValue(int32_t(textWidth(label.text, 0)) + KEY_LABEL_MARGIN, KEY_MIN_WIDTH, KEY_MAX_WIDTH);
    return label;
}

void playKeySound(int index) {
    if (index < 0 || index >= UI_SOUND_COUNT) return;
    const int32_t slot = screenManager.uiSounds[index];
    // The clicks are the keyboard's own feedback: the Sound option does not silence them.
    if (isSoundLoaded(slot)) playSound(slot, 0, KEY_CLICK_VOLUME);
}

void drawKeyboard(bool tapped) {
    if (!(uiFlags & UI_ON_SCREEN_KEYBOARD)) return;
    OnScreenKeyboard& k = onScreenKeyboard;
    // Counting down before the taps lets a key tapped in this frame be drawn at the full count.
    if (k.keyPressTimer > 0) --k.keyPressTimer;

    int32_t capId = screenManager.uiSprites[UI_SPRITE_KEY_CAPS];
    if (capId >= 0 && !isSpriteValid(SpriteId(capId))) capId = -1;
    const int32_t capWidth = capId >= 0 ? spriteWidth(SpriteId(capId)) : 0;
    const int32_t px = stylusX(), py = stylusY();

    for (int row = 0; row < KEY_ROWS; ++row) {
        const int32_t top = KEYBOARD_TOP + KEY_ROW_STEP * row;
        // A row's labels are taken before its taps, so a key's label and width agree.
        const RowPlaces places = placeRow(row);
        const KeyLabel* labels = places.labels;
        for (int position = 0; position < KEY_ROW_LENGTH; ++position) {
            const char c = layoutAt(position, row);
            if (c == KEY_EMPTY) continue;
            const int32_t x = places.left[position];
            const int32_t keyWidth = labels[position].width;
            const int32_t index = KEY_ROW_LENGTH * row + position;
            // Strict bounds keep neighbouring keys apart, so one tap presses at most one key. Row
            // 0 takes y 231 to 246 and row 1 takes 250 to 265.
            if (tapped && x < px && px < x + keyWidth && top < py && py < top + KEY_TOUCH_HEIGHT) {
                k.keyPressTimer = KEY_PRESS_FRAMES;
                k.pressedKey = index;
                // This may flip the shift: rows below show the new case in this frame, this row
                // and those above in the next.
                pressKey(c);
            }
            // After a tap the timer runs 5, 4, 3, 2, 1, so the face sinks by 2, 2, 1, 1, 0. At
            // rest pressedKey still names a key, and only the zero timer keeps that one raised.
            const int32_t d = index == k.pressedKey ? k.keyPressTimer / 2 : 0;
            const int32_t shadow = KEY_SHADOW_OFFSET - d;
            drawCap(capId, capWidth, x + shadow, top + shadow, keyWidth, DRAW_TINT, colourBlack(), -1);
            drawCap(capId, capWidth, x + d, top + d, keyWidth, 0, colourWhite(), -1);
            if (index == k.cursorKey && keyboardPlay())  // lit as a focused button is
                drawCap(capId, capWidth, x + d, top + d, keyWidth, DRAW_TINT, colourWhite(), 45);
            drawText(x + d + keyWidth / 2, top + d + 1, labels[position].text, TEXT_CENTRE, colourWhite(), -1);
        }
    }
}

void moveKeyCursor(int dx, int dy) {
    OnScreenKeyboard& k = onScreenKeyboard;
    int row = k.cursorKey / KEY_ROW_LENGTH, position = k.cursorKey % KEY_ROW_LENGTH;
    if (dx != 0) {
        // Empty positions are stepped over; if no key is left that way, position stays as it was.
        for (int p = position + dx; p >= 0 && p < KEY_ROW_LENGTH; p += dx)
            if (layoutAt(p, row) != KEY_EMPTY) {
                position = p;
                break;
            }
    } else if (dy != 0 && row + dy >= 0 && row + dy < KEY_ROWS) {
        const RowPlaces from = placeRow(row), to = placeRow(row + dy);
        const int32_t centre = from.left[position] + from.labels[position].width / 2;
        int best = -1;
        int32_t bestDistance = 0;
        for (int p = 0; p < KEY_ROW_LENGTH; ++p) {
            if (layoutAt(p, row + dy) == KEY_EMPTY) continue;
            const int32_t d = to.left[p] + to.labels[p].width / 2 - centre;
            // Strictly nearer wins, so a tie goes to the left key: from centre 100, keys centred
            // on 92 and 108 are both 8 away and 92 is kept.
            if (best < 0 || (d < 0 ? -d : d) < bestDistance) {
                best = p;
                bestDistance = d < 0 ? -d : d;
            }
        }
        row += dy;
        position = best;
    }
    k.cursorKey = KEY_ROW_LENGTH * row + position;
}

// The match is exact and the layout holds lower-case letters, so 'A' leaves the cursor where it
// is.
void placeKeyCursor(char key) {
    const int32_t index = layoutIndexOf(key);
    if (index >= 0) onScreenKeyboard.cursorKey = index;
}

// Checks neither uiFlags nor keyboardPlay(), so the caller decides when a press counts. Index 39
// splits back into position 11, row 2.
void pressCursorKey() {
    OnScreenKeyboard& k = onScreenKeyboard;
    const char c = layoutAt(k.cursorKey % KEY_ROW_LENGTH, k.cursorKey / KEY_ROW_LENGTH);
    if (c == KEY_EMPTY) return;
    k.keyPressTimer = KEY_PRESS_FRAMES;
    k.pressedKey = k.cursorKey;
    pressKey(c);
}

// Must match the initial values at the top, so that a reset equals a fresh start.
void resetKeyboard() { onScreenKeyboard = OnScreenKeyboard{true, 0, 0, layoutIndexOf(KEY_OK)}; }

namespace {
const ResetHook moduleReset(resetKeyboard);
}  // namespace

}  // namespace br
