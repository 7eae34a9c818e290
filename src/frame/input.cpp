// Input queues, key table and stylus state: see input.h.
#include "frame/input.h"

#include "base/clock.h"

namespace br {

// Turns key, character and pointer callbacks into events that the program takes out later. Three
// ring queues hold them, while separate arrays record what is down now and since when, so a
// release can report how long it was held. Keys are known by their position in this table, which
// also indexes keyDownTime; reordering it changes the meaning of the key indices. Pointer events
// carry the last position given to updateStylus, so a move has to be reported before its press.
const int32_t KEY_TABLE[KEY_COUNT] = {
    1,    2,    3,    4,    0xC2, 9,    12,   13,   16,   17,   18,   0xC3, 20,   27,   0xC1, 33,
    34,   35,   36,   37,   38,   39,   40,   41,   45,   46,   0xC4, 48,   49,   50,   51,   52,
    53,   54,   55,   56,   57,   65,   66,   67,   68,   69,   70,   71,   72,   73,   74,   75,
    76,   77,   78,   79,   80,   81,   82,   83,   84,   85,   86,   87,   88,   89,   90,   91,
    92,   93,   96,   97,   98,   99,   100,  101,  102,  103,  104,  105,  106,  107,  13,   109,
    110,  111,  112,  113,  114,  115,  116,  117,  118,  119,  120,  121,  122,  123,  124,  125,
    126,  127,  128,  129,  130,  131,  132,  133,  134,  135,  144,  145,  160,  161,  162,  163,
    164,  165,  189,  187,  219,  221,  186,  192,  0xC5, 188,  190,  191,  222,  220,
};

namespace {

EventQueue keyQueue, stylusQueue, charQueue;
uint32_t keyDownTime[KEY_COUNT];
bool buttonDown[POINTER_BUTTONS];
uint32_t buttonDownTime[POINTER_BUTTONS];
int16_t stylusPosX = 0, stylusPosY = 0;
int16_t areaWidth = 240, areaHeight = 320;

// A slot's type tells whether it is in use, so no count is kept and all slots can be filled. An
// EVENT_NONE event is refused because it would advance writeIndex over a slot that looks empty,
// and pop would stop there.
void push(EventQueue& q, const InputEvent& e) {
    if (e.type == EVENT_NONE || q.slots[q.writeIndex].type != EVENT_NONE) return;  // full: dropped
    q.slots[q.writeIndex] = e;
    q.writeIndex = (q.writeIndex + 1) % EVENT_QUEUE_SIZE;
}

InputEvent pop(EventQueue& q) {
    InputEvent e = q.slots[q.readIndex];
    if (e.type != EVENT_NONE) {
        // Emptying the slot is what lets push use it again. On an empty queue the index stays put
        // and the EVENT_NONE slot itself is the answer.
        q.slots[q.readIndex] = InputEvent{};
        q.readIndex = (q.readIndex + 1) % EVENT_QUEUE_SIZE;
    }
    return e;
}

void clear(EventQueue& q) { q = EventQueue{}; }

// Read from the live key state, not from the queue, so an event holds the modifiers of the moment
// it was queued.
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
    // A repeated press keeps the first time, so the held time counts from the real start, yet each
    // repeat still queues a press.
    if (keyDownTime[index] == 0) keyDownTime[index] = downStamp();
    push(keyQueue, InputEvent{index, 0, EVENT_PRESS, modifiers, 0, 0});
}

void onKeyUp(int32_t code) {
    const int index = keyIndexOfCode(code);
    if (index < 0 || keyDownTime[index] == 0) return;
    // Unsigned subtraction survives the clock's wrap: down at 0xFFFFFFF0 and up at 0x10 gives 32.
    const int32_t held = int32_t(millisecondsSinceStart() - keyDownTime[index]);
    // ... and its release the modifiers held while it was still down.
    const int16_t modifiers = currentModifiers();
    keyDownTime[index] = 0;
    push(keyQueue, InputEvent{index, held, EVENT_RELEASE, modifiers, 0, 0});
}

void onChar(uint8_t byte) { push(charQueue, InputEvent{byte, 0, EVENT_PRESS, 0, 0, 0}); }

void updateStylus(int32_t x, int32_t y) {
    // Clamped into the area: with a width of 240, x = 300 becomes 239 and x = -5 becomes 0.
    stylusPosX = int16_t(x < 0 ? 0 : x > areaWidth - 1 ? areaWidth - 1 : x);
    stylusPosY = int16_t(y < 0 ? 0 : y > areaHeight - 1 ? areaHeight - 1 : y);
}

void onPointerDown(int button) {
    if (button < 0 || button >= POINTER_BUTTONS) return;
    if (!buttonDown[button]) {
        buttonDown[button] = true;
        buttonDownTime[button] = millisecondsSinceStart();
    }
    push(stylusQueue, InputEvent{button, 0, EVENT_PRESS, currentModifiers(), stylusPosX, stylusPosY});
}

void onPointerUp(int button) {
    // A release without a recorded press, such as one arriving after resetInput, is dropped.
    if (button < 0 || button >= POINTER_BUTTONS || !buttonDown[button]) return;
    buttonDown[button] = false;
    const int32_t held = int32_t(millisecondsSinceStart() - buttonDownTime[button]);
    push(stylusQueue, InputEvent{button, held, EVENT_RELEASE, currentModifiers(), stylusPosX, stylusPosY});
}

InputEvent popKeyEvent() { return pop(keyQueue); }
InputEvent popStylusEvent() { return pop(stylusQueue); }
InputEvent popCharEvent() { return pop(charQueue); }
InputEvent peekKeyEvent() { return keyQueue.slots[keyQueue.readIndex]; }
void clearKeyQueue() { clear(keyQueue); }
void clearStylusQueue() { clear(stylusQueue); }
void clearCharQueue() { clear(charQueue); }

// Goes straight to the queue: the button state and the stylus position stay as they were, and x
// and y are not clamped.
void injectClick(int button, int16_t x, int16_t y) {
    push(stylusQueue, InputEvent{button, 0, EVENT_PRESS, 0, x, y});
    push(stylusQueue, InputEvent{button, 1, EVENT_RELEASE, 0, x, y});
}

// Applies the queued characters to text, which must be zero-terminated and have room for maxLength
// + 1 bytes. Answers false on Enter, leaving later characters queued, and true once the queue is
// empty or a zero code is met. With "ab" and maxLength 3, typing "cd" gives "abc"; the d is
// dropped.
bool readTypedText(char* text, int maxLength) {
    int length = 0;
    while (text[length]) ++length;
    for (;;) {
        const InputEvent e = popCharEvent();
        if (e.type == EVENT_NONE || e.code == 0) break;
        const int c = e.code & 0xFF;
        // Besides backspace, '=' and '\\' erase too, so neither can be typed into the text.
        if (c == 8 || c == '=' || c == '\\') {
            if (length > 0) text[--length] = 0;
        } else if (c == 13) {
            return false;
        } else if (c >= 32 && length < maxLength) {
            text[length++] = char(c);
            text[length] = 0;
        }
    }
    return true;
}

int16_t stylusX() { return stylusPosX; }
int16_t stylusY() { return stylusPosY; }
bool isKeyDown(int keyIndex) { return keyIndex >= 0 && keyIndex < KEY_COUNT && keyDownTime[keyIndex] != 0; }

void setStylusArea(int16_t width, int16_t height) {
    // At least 1, so that the clamp's upper bound never falls below 0. The stored position is
    // clamped anew at the next updateStylus.
    areaWidth = width > 0 ? width : 1;
    areaHeight = height > 0 ? height : 1;
}

// Keys still held count as up from here on. The stylus area is kept.
void resetInput() {
    clear(keyQueue);
    clear(stylusQueue);
    clear(charQueue);
    for (uint32_t& t : keyDownTime) t = 0;
    for (bool& d : buttonDown) d = false;
    for (uint32_t& t : buttonDownTime) t = 0;
    stylusPosX = stylusPosY = 0;
}

}  // namespace br
