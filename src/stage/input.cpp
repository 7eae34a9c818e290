// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input queues, key table and stylus state: see input.h.
#include "stage/input.h"

#include "base/clock.h"
#include "base/run_reset.h"
#include "base/screen_size.h"
#include "platform/key_codes.h"
#include "platform/typed_text.h"

namespace br {

using namespace platform;

// Entries 7 and 78 are both Enter; the later one is the key index it reports.
const int32_t KEY_TABLE[KEY_COUNT] = {
    KEYCODE_POINTER_1,
    KEYCODE_POINTER_2,
    KEYCODE_CANCEL,
    KEYCODE_POINTER_3,  // 0
    KEYCODE_APP_BUTTON_2,
    KEYCODE_TAB,
    KEYCODE_CLEAR,
    KEYCODE_ENTER,
    KEYCODE_SHIFT,
    KEYCODE_CTRL,
    KEYCODE_ALT,
    KEYCODE_APP_BUTTON_3,  // 8
    KEYCODE_CAPS_LOCK,
    KEYCODE_ESCAPE,
    KEYCODE_APP_BUTTON_1,
    KEYCODE_PAGE_UP,
    KEYCODE_PAGE_DOWN,
    KEYCODE_END,
    KEYCODE_HOME,
    KEYCODE_LEFT,  // 16
    KEYCODE_UP,
    KEYCODE_RIGHT,
    KEYCODE_DOWN,
    KEYCODE_SELECT,
    KEYCODE_INSERT,
    KEYCODE_DELETE,
    KEYCODE_APP_BUTTON_4,
    KEYCODE_0,  // 24
    KEYCODE_0 + 1,
    KEYCODE_0 + 2,
    KEYCODE_0 + 3,
    KEYCODE_0 + 4,
    KEYCODE_0 + 5,
    KEYCODE_0 + 6,
    KEYCODE_0 + 7,
    KEYCODE_0 + 8,  // 32
    KEYCODE_0 + 9,
    KEYCODE_A,
    KEYCODE_A + 1,
    KEYCODE_A + 2,
    KEYCODE_A + 3,
    KEYCODE_A + 4,
    KEYCODE_A + 5,
    KEYCODE_A + 6,  // 40
    KEYCODE_A + 7,
    KEYCODE_A + 8,
    KEYCODE_A + 9,
    KEYCODE_A + 10,
    KEYCODE_A + 11,
    KEYCODE_A + 12,
    KEYCODE_A + 13,
    KEYCODE_A + 14,  // 48
    KEYCODE_A + 15,
    KEYCODE_A + 16,
    KEYCODE_A + 17,
    KEYCODE_A + 18,
    KEYCODE_A + 19,
    KEYCODE_A + 20,
    KEYCODE_A + 21,
    KEYCODE_A + 22,  // 56
    KEYCODE_A + 23,
    KEYCODE_A + 24,
    KEYCODE_A + 25,
    KEYCODE_LEFT_SYSTEM,
    KEYCODE_RIGHT_SYSTEM,
    KEYCODE_MENU,
    KEYCODE_KEYPAD_0,
    KEYCODE_KEYPAD_0 + 1,  // 64
    KEYCODE_KEYPAD_0 + 2,
    KEYCODE_KEYPAD_0 + 3,
    KEYCODE_KEYPAD_0 + 4,
    KEYCODE_KEYPAD_0 + 5,
    KEYCODE_KEYPAD_0 + 6,
    KEYCODE_KEYPAD_0 + 7,
    KEYCODE_KEYPAD_0 + 8,
    KEYCODE_KEYPAD_0 + 9,  // 72
    KEYCODE_KEYPAD_MULTIPLY,
    KEYCODE_KEYPAD_PLUS,
    KEYCODE_ENTER,
    KEYCODE_KEYPAD_MINUS,
    KEYCODE_KEYPAD_PERIOD,
    KEYCODE_KEYPAD_DIVIDE,
    KEYCODE_F1,
    KEYCODE_F1 + 1,  // 80
    KEYCODE_F1 + 2,
    KEYCODE_F1 + 3,
    KEYCODE_F1 + 4,
    KEYCODE_F1 + 5,
    KEYCODE_F1 + 6,
    KEYCODE_F1 + 7,
    KEYCODE_F1 + 8,
    KEYCODE_F1 + 9,  // 88
    KEYCODE_F1 + 10,
    KEYCODE_F1 + 11,
    KEYCODE_F1 + 12,
    KEYCODE_F1 + 13,
    KEYCODE_F1 + 14,
    KEYCODE_F1 + 15,
    KEYCODE_F1 + 16,
    KEYCODE_F1 + 17,  // 96
    KEYCODE_F1 + 18,
    KEYCODE_F1 + 19,
    KEYCODE_F1 + 20,
    KEYCODE_F1 + 21,
    KEYCODE_F1 + 22,
    KEYCODE_F1 + 23,
    KEYCODE_NUM_LOCK,
    KEYCODE_SCROLL_LOCK,  // 104
    KEYCODE_LEFT_SHIFT,
    KEYCODE_RIGHT_SHIFT,
    KEYCODE_LEFT_CTRL,
    KEYCODE_RIGHT_CTRL,
    KEYCODE_LEFT_ALT,
    KEYCODE_RIGHT_ALT,
    KEYCODE_MINUS,
    KEYCODE_EQUALS,  // 112
    KEYCODE_LEFT_BRACKET,
    KEYCODE_RIGHT_BRACKET,
    KEYCODE_SEMICOLON,
    KEYCODE_BACKQUOTE,
    KEYCODE_APP_BUTTON_5,
    KEYCODE_COMMA,
    KEYCODE_PERIOD,
    KEYCODE_SLASH,  // 120
    KEYCODE_QUOTE,
    KEYCODE_BACKSLASH,
};

namespace {

// Rings in which an empty slot is marked by EVENT_NONE. No separate fill count is needed, and
// every slot can be used.
EventQueue keyQueue, stylusQueue, charQueue;
uint32_t keyDownTime[KEY_COUNT];
// Kept apart from the time, so unlike a key's, a button's down time may be 0.
bool buttonDown[POINTER_BUTTONS];
uint32_t buttonDownTime[POINTER_BUTTONS];
int16_t stylusPosX = 0, stylusPosY = 0;
int16_t areaWidth = SCREEN_WIDTH, areaHeight = SCREEN_HEIGHT;
// Set by an arrow key or a controller, cleared by a pointer press.
bool keyboardMode = false;
bool controllerLost = false;

// When the reader falls behind, the newest event is lost and the older ones keep their order.
void push(EventQueue& q, const InputEvent& e) {
    if (e.type == EVENT_NONE || q.slots[q.writeIndex].type != EVENT_NONE) return;  // full: dropped
    q.slots[q.writeIndex] = e;
    q.writeIndex = (q.writeIndex + 1) % EVENT_QUEUE_SIZE;
}

// On an empty queue this returns an EVENT_NONE event and the read index stays put. Blanking the
// slot is what lets push use it again.
InputEvent pop(EventQueue& q) {
    InputEvent e = q.slots[q.readIndex];
    if (e.type != EVENT_NONE) {
        q.slots[q.readIndex] = InputEvent{};
        q.readIndex = (q.readIndex + 1) % EVENT_QUEUE_SIZE;
    }
    return e;
}

void clear(EventQueue& q) { q = EventQueue{}; }

// A modifier counts as held when either its left, right or general key is down.
int16_t currentModifiers() {
    int16_t m = 0;
    if (keyDownTime[KEY_LEFT_SHIFT] || keyDownTime[KEY_RIGHT_SHIFT] || keyDownTime[KEY_SHIFT]) m |= MOD_SHIFT;
    if (keyDownTime[KEY_LEFT_CTRL] || keyDownTime[KEY_RIGHT_CTRL] || keyDownTime[KEY_CTRL]) m |= MOD_CTRL;
    return m;
}

// A down time of 0 means "up"; a key pressed at clock 0 must still count as down.
uint32_t downStamp() {
    uint32_t now = millisecondsSinceStart();
    return now ? now : 1;
}

}  // namespace

// The scan deliberately runs to the end of the table, so the last match wins; stopping at the
// first would change the index reported for a code listed twice. An unlisted code gives -1.
int keyIndexOfCode(int32_t code) {
    int found = -1;
    for (int i = 0; i < KEY_COUNT; ++i)
        if (KEY_TABLE[i] == code) found = i;
    return found;
}

void onKeyDown(int32_t code) {
    const int index = keyIndexOfCode(code);
    if (index < 0) return;
    // A Shift or Ctrl press carries the modifiers held before it went down.
    const int16_t modifiers = currentModifiers();
    // A repeated press without a release keeps the first time, so the hold is measured from the
    // start, but each repeat still queues its own press event.
    if (keyDownTime[index] == 0) keyDownTime[index] = downStamp();
    if (isArrowKey(index)) keyboardMode = true;
    push(keyQueue, InputEvent{index, 0, EVENT_PRESS, modifiers, 0, 0});
}

void onKeyUp(int32_t code) {
    const int index = keyIndexOfCode(code);
    if (index < 0 || keyDownTime[index] == 0) return;
    // The unsigned subtraction stays right when the clock wraps: pressed at 1000 and released at
    // 1250 gives 250.
    const int32_t held = int32_t(millisecondsSinceStart() - keyDownTime[index]);
    // ... and its release the modifiers held while it was still down.
    const int16_t modifiers = currentModifiers();
    keyDownTime[index] = 0;
    push(keyQueue, InputEvent{index, held, EVENT_RELEASE, modifiers, 0, 0});
}

void onChar(uint8_t byte) { push(charQueue, InputEvent{byte, 0, EVENT_PRESS, 0, 0, 0}); }

// The refusal travels through the character queue and so keeps its place among the typed bytes.
void onCharRefused() { push(charQueue, InputEvent{CHAR_REFUSED, 0, EVENT_PRESS, 0, 0, 0}); }

// Clamping comes before narrowing to 16 bits, so a large coordinate cannot wrap. In an area 800
// wide, -5 becomes 0 and 900 becomes 799.
void updateStylus(int32_t x, int32_t y) {
    stylusPosX = int16_t(x < 0 ? 0 : x > areaWidth - 1 ? areaWidth - 1 : x);
    stylusPosY = int16_t(y < 0 ? 0 : y > areaHeight - 1 ? areaHeight - 1 : y);
}

// The event carries the position last given to updateStylus, so a caller has to update that first.
void onPointerDown(int button) {
    if (button < 0 || button >= POINTER_BUTTONS) return;
    keyboardMode = false;
    if (!buttonDown[button]) {
        buttonDown[button] = true;
        buttonDownTime[button] = millisecondsSinceStart();
    }
    push(stylusQueue, InputEvent{button, 0, EVENT_PRESS, currentModifiers(), stylusPosX, stylusPosY});
}

// A release without a recorded press, for example after resetInput, queues nothing.
void onPointerUp(int button) {
    if (button < 0 || button >= POINTER_BUTTONS || !buttonDown[button]) return;
    buttonDown[button] = false;
    const int32_t held = int32_t(millisecondsSinceStart() - buttonDownTime[button]);
    push(stylusQueue, InputEvent{button, held, EVENT_RELEASE, currentModifiers(), stylusPosX, stylusPosY});
}

InputEvent popKeyEvent() { return pop(keyQueue); }
InputEvent popStylusEvent() { return pop(stylusQueue); }
InputEvent popCharEvent() { return pop(charQueue); }
// Leaves the event in the queue; the type is EVENT_NONE when there is none.
InputEvent peekKeyEvent() { return keyQueue.slots[keyQueue.readIndex]; }
// A controller loss not yet taken is forgotten along with the keys.
void clearKeyQueue() {
    clear(keyQueue);
    controllerLost = false;
}

void onControllerLost() { controllerLost = true; }

void onControllerUsed() { keyboardMode = true; }

// Reading clears the mark, so one loss is reported once.
bool takeControllerLost() {
    const bool lost = controllerLost;
    controllerLost = false;
    return lost;
}
void clearStylusQueue() { clear(stylusQueue); }
void clearCharQueue() { clear(charQueue); }

// Writes straight to the queue: the button state, the stylus position and keyboard mode stay as
// they are. The release reports a hold of 1 ms.
void injectClick(int button, int16_t x, int16_t y) {
    push(stylusQueue, InputEvent{button, 0, EVENT_PRESS, 0, x, y});
    push(stylusQueue, InputEvent{button, 1, EVENT_RELEASE, 0, x, y});
}

bool isArrowKey(int index) { return index == KEY_LEFT || index == KEY_UP || index == KEY_RIGHT || index == KEY_DOWN; }

bool keyboardPlay() { return keyboardMode; }

// Removes one occurrence only: dropping 'a' from "aba" leaves "ba". The answer tells whether one
// was found.
bool dropTypedCharacter(uint8_t byte) {
    // The queue is rebuilt without the first match, in order.
    EventQueue kept{};
    bool dropped = false;
    for (InputEvent e = pop(charQueue); e.type != EVENT_NONE; e = pop(charQueue)) {
        if (!dropped && e.code == byte) {
            dropped = true;
            continue;
        }
        push(kept, e);
    }
    charQueue = kept;
    return dropped;
}

// Edits text in place; it must be terminated on entry and have room for maxLength characters plus
// the terminator. False means Enter was read, and what was typed after it stays queued; true means
// the queue ran out or a zero code ended the reading. With "AB" in text, the input C, backspace,
// backspace, D, Enter leaves "AD" and answers false.
bool readTypedText(char* text, int maxLength, bool* refused) {
    int length = 0;
    while (text[length]) ++length;
    for (;;) {
        const InputEvent e = popCharEvent();
        if (e.type == EVENT_NONE || e.code == 0) break;
        if (e.code == CHAR_REFUSED) {
            // Only ever set to true here, so the caller has to clear it beforehand.
            if (refused) *refused = true;
            continue;
        }
        const int c = e.code & 0xFF;
        // Code 8 is backspace; '=' and the backslash erase too and can therefore never be typed
        // into the text.
        if (c == 8 || c == '=' || c == '\\') {
            if (length > 0) text[--length] = 0;
        } else if (c == 13) {
            return false;
        } else if (platform::isPrintableLatin1(uint32_t(c)) && length < maxLength) {
            text[length++] = char(c);
            text[length] = 0;
        }
    }
    return true;
}

int16_t stylusX() { return stylusPosX; }
int16_t stylusY() { return stylusPosY; }
// The range check also covers the -1 that keyIndexOfCode gives for an unknown code.
bool isKeyDown(int keyIndex) { return keyIndex >= 0 && keyIndex < KEY_COUNT && keyDownTime[keyIndex] != 0; }

// At least 1 each way, so that the largest position in updateStylus is never negative. The current
// position is not clamped again until the next update.
void setStylusArea(int16_t width, int16_t height) {
    areaWidth = width > 0 ? width : 1;
    areaHeight = height > 0 ? height : 1;
}

// The stylus area keeps its size; only queues, held keys and buttons, position and the two marks
// go back to their starting values.
void resetInput() {
    clear(keyQueue);
    clear(stylusQueue);
    clear(charQueue);
    for (uint32_t& t : keyDownTime) t = 0;
    for (bool& d : buttonDown) d = false;
    for (uint32_t& t : buttonDownTime) t = 0;
    stylusPosX = stylusPosY = 0;
    keyboardMode = false;
    controllerLost = false;
}

namespace {
const ResetHook moduleReset(resetInput);
}  // namespace

}  // namespace br
