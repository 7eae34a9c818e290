// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Game controllers as the keys of keyboard play: see controller_input.h.
#include "platform/controller_input.h"

#include "platform/key_codes.h"

namespace br::platform {

namespace {

constexpr uint32_t BUTTON_KEYS[int(PadButton::Count)] = {
    KEYCODE_ENTER,         // A: chooses
    KEYCODE_CANCEL,        // B: goes back, or puts a picked ball back
    KEYCODE_APP_BUTTON_2,  // X: the undo key
    KEYCODE_APP_BUTTON_1,  // Y: the coach's hint
    KEYCODE_APP_BUTTON_4,  // Back: the in-game menu
    KEYCODE_APP_BUTTON_3,  // Start: the pause key
    KEYCODE_UP,           KEYCODE_DOWN, KEYCODE_LEFT, KEYCODE_RIGHT,
};

bool isArrow(int button) { return button >= int(PadButton::Up) && button <= int(PadButton::Right); }

int32_t magnitude(int32_t v) { return v < 0 ? -v : v; }

// The arrow the stick points to: past the press line on its longer axis, or
// (below it) the arrow already held while its axis stays past the let-go line.
int stickArrowOf(int32_t x, int32_t y, int held) {
    const int32_t ax = magnitude(x), ay = magnitude(y);
    if (ax >= ControllerInput::STICK_PRESS || ay >= ControllerInput::STICK_PRESS) {
        if (ax >= ay) return int(x < 0 ? PadButton::Left : PadButton::Right);
        return int(y < 0 ? PadButton::Up : PadButton::Down);  // up is negative
    }
    const int32_t along = held == int(PadButton::Left)    ? -x
                          : held == int(PadButton::Right) ? x
                          : held == int(PadButton::Up)    ? -y
                          : held == int(PadButton::Down)  ? y
                                                          : 0;
    return along > ControllerInput::STICK_LET_GO ? held : -1;
}

// Whether time a is at or after time b on the wrapping millisecond clock.
bool atOrAfter(uint32_t a, uint32_t b) { return int32_t(a - b) >= 0; }

}  // namespace

uint32_t keyCodeOfPadButton(PadButton button) {
    return int(button) < int(PadButton::Count) ? BUTTON_KEYS[int(button)] : 0;
}

ControllerInput::Pad* ControllerInput::find(int32_t id) {
    for (Pad& p : pads_)
        if (p.used && p.id == id) return &p;
    return nullptr;
}

void ControllerInput::plugged(int32_t id) {
    if (find(id)) return;
    for (Pad& p : pads_) {
        if (p.used) continue;
        p = {};
        p.id = id;
        p.used = true;
        p.stickArrow = -1;
        p.repeating = -1;
        return;
    }
}

void ControllerInput::unplugged(int32_t id) {
    Pad* pad = find(id);
    if (!pad) return;
    // Its keys are let go, so that none stays down for ever.
    for (int b = 0; b < int(PadButton::Count); ++b) {
        const bool held = isArrow(b) ? (pad->arrowsHeld >> b) & 1 : pad->buttons[b];
        if (held) out_.push({MessageType::KeyUp, BUTTON_KEYS[b], 0, 0});
    }
    out_.push({MessageType::ControllerLost, 0, 0, 0});
    pad->used = false;
}

void ControllerInput::button(int32_t id, PadButton button, bool down, uint32_t nowMs) {
    if (int(button) >= int(PadButton::Count)) return;
    plugged(id);  // a controller known only by its input is taken in all the same
    if (Pad* pad = find(id)) press(*pad, button, down, nowMs);
}

void ControllerInput::press(Pad& pad, PadButton button, bool down, uint32_t nowMs) {
    const int b = int(button);
    if (pad.buttons[b] == down) return;
    pad.buttons[b] = down;
    if (isArrow(b)) {
        updateArrows(pad, nowMs);
        return;
    }
    // Any button starts keyboard play, as an arrow key does (so that a first A shows the focus
    // instead of doing nothing).
    if (down) out_.push({MessageType::ControllerUsed, 0, 0, 0});
    out_.push({down ? MessageType::KeyDown : MessageType::KeyUp, BUTTON_KEYS[b], 0, 0});
}

void ControllerInput::axis(int32_t id, PadAxis axis, int32_t value, uint32_t nowMs) {
    plugged(id);
    Pad* pad = find(id);
    if (!pad) return;
    (axis == PadAxis::LeftX ? pad->stickX : pad->stickY) = value;
    pad->stickArrow = stickArrowOf(pad->stickX, pad->stickY, pad->stickArrow);
    updateArrows(*pad, nowMs);
}

void ControllerInput::updateArrows(Pad& pad, uint32_t nowMs) {
    // Arrows let go first, then those pressed: a stick swung round lets go before it presses.
    for (const bool pressing : {false, true}) {
        for (int a = int(PadButton::Up); a <= int(PadButton::Right); ++a) {
            const bool want = pad.buttons[a] || pad.stickArrow == a;
            const bool held = (pad.arrowsHeld >> a) & 1;
            if (want == held || want != pressing) continue;
            pad.arrowsHeld ^= 1 << a;
            out_.push({want ? MessageType::KeyDown : MessageType::KeyUp, BUTTON_KEYS[a], 0, 0});
            if (want) {
                pad.repeating = a;  // the last arrow pressed repeats, as on a keyboard
                pad.repeatAt = nowMs + REPEAT_DELAY_MS;
            } else if (pad.repeating == a) {
                pad.repeating = -1;
            }
        }
    }
}

bool ControllerInput::next(uint32_t nowMs, Message& out) {
    if (out_.pop(out)) return true;
    for (Pad& p : pads_) {
        if (!p.used || p.repeating < 0 || !atOrAfter(nowMs, p.repeatAt)) continue;
        // A wait far past the due time repeats once, not once per interval missed.
        p.repeatAt = atOrAfter(nowMs, p.repeatAt + REPEAT_INTERVAL_MS) ? nowMs + REPEAT_INTERVAL_MS
                                                                       : p.repeatAt + REPEAT_INTERVAL_MS;
        out_.push({MessageType::KeyDown, BUTTON_KEYS[p.repeating], 0, 0});
    }
    return out_.pop(out);
}

uint32_t ControllerInput::nextDueMs() const {
    uint32_t due = UINT32_MAX;
    bool any = false;
    for (const Pad& p : pads_) {
        if (!p.used || p.repeating < 0) continue;
        if (!any || !atOrAfter(p.repeatAt, due)) due = p.repeatAt;
        any = true;
    }
    return due;
}

int ControllerInput::count() const {
    int n = 0;
    for (const Pad& p : pads_) n += p.used;
    return n;
}

void ControllerInput::clear() {
    for (Pad& p : pads_) p.used = false;
    out_.clear();
}

}  // namespace br::platform
