// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Game controllers become the keys of keyboard play, so that every screen
// answers a controller exactly as it answers the keyboard: the D-pad and the
// left stick are the arrows (the stick past a dead zone, and both repeat while
// held as a held arrow key does), A chooses (Enter), B goes back (Cancel), X
// undoes, Y and Back open the in-game menu, Start pauses. Each back end hands
// its controllers' buttons, stick positions, arrivals and departures to one of
// these and takes the messages it makes. A button's key comes after a
// ControllerUsed message, which starts keyboard play as an arrow key does; a
// controller unplugged says so with a ControllerLost message after letting
// its keys go.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace br::platform {

enum class PadButton : uint8_t { A, B, X, Y, Back, Start, Up, Down, Left, Right, Count };
enum class PadAxis : uint8_t { LeftX, LeftY };

// The key code (key_codes.h) each button sends.
uint32_t keyCodeOfPadButton(PadButton button);

class ControllerInput {
public:
    // Controllers followed at once; a further one is ignored until one leaves.
    static constexpr int MOST_PADS = 8;
    // Stick positions run from -32768 to 32767. Past PRESS an arrow is held,
    // and held until the stick comes back under LET_GO; between them the stick
    // keeps what it has, so that a thumb resting near the edge does not flicker.
    static constexpr int32_t STICK_PRESS = 16000;
    static constexpr int32_t STICK_LET_GO = 12000;
    // A held arrow repeats after this delay and then at this interval.
    static constexpr uint32_t REPEAT_DELAY_MS = 400;
    static constexpr uint32_t REPEAT_INTERVAL_MS = 110;

    // id: the back end's own number for a controller, unique while it is plugged in.
    void plugged(int32_t id);
    void unplugged(int32_t id);
    void button(int32_t id, PadButton button, bool down, uint32_t nowMs);
    void axis(int32_t id, PadAxis axis, int32_t value, uint32_t nowMs);
    // Forgets every controller and message (the window closed).
    void clear();

    // The next message, the repeats due by nowMs included; false when none.
    bool next(uint32_t nowMs, Message& out);
    // When the next repeat is due, or UINT32_MAX when no arrow is held.
    uint32_t nextDueMs() const;
    int count() const;

private:
    struct Pad {
        int32_t id;
        bool used;
        bool buttons[int(PadButton::Count)];  // from the controller's own buttons
        int32_t stickX, stickY;
        int stickArrow;  // the arrow the stick holds (PadButton value), or -1
        int arrowsHeld;  // bit per arrow: pressed as a key now
        int repeating;   // the arrow that repeats (the last one pressed), or -1
        uint32_t repeatAt;
    };
    Pad* find(int32_t id);
    void press(Pad& pad, PadButton button, bool down, uint32_t nowMs);
    // Brings the arrows held as keys in line with the D-pad and the stick.
    void updateArrows(Pad& pad, uint32_t nowMs);

    Pad pads_[MOST_PADS] = {};
    MessageQueue<32> out_;
};

}  // namespace br::platform
