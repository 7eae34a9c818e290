// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A key pressed and let go between two frames (a fast typist, key repeat, a
// tool that sends both at once) reaches the program as a slower press does:
// its release is held back until a frame has run, so that every screen sees
// the press in one frame and the release in a later one. Each back end hands
// the messages of its own source out through one of these, so the hold comes
// before the recorder: a recording holds the messages as they were taken and
// replays unchanged without a hold of its own.
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/window.h"

namespace br::platform {

class KeyReleaseHold {
public:
    // The next message for the program: the release held back from the last
    // frame first, then what pull(out) gives. False ends this frame's messages
    // (the main loop then runs a frame): the source has nothing more, or a
    // release has to wait for that frame, and what comes after it with it.
    template <typename Pull>
    bool next(Message& out, Pull&& pull) {
        if (holding_) {
            out = held_;
            holding_ = false;
            return true;
        }
        if (!pull(out)) {
            frameEnds();
            return false;
        }
        if (!mayGoNow(out)) {
            held_ = out;
            holding_ = true;
            frameEnds();
            return false;
        }
        return true;
    }
    // Forgets the held release and the keys pressed (a window opened anew).
    void clear();

private:
    // Notes a key pressed; false for the release of a key pressed this frame.
    bool mayGoNow(const Message& m);
    void frameEnds() { pressed_.reset(); }

    // The key codes of key_codes.h are all below this; the program takes no other.
    static constexpr uint32_t KEY_CODE_LIMIT = 256;
    std::bitset<KEY_CODE_LIMIT> pressed_;  // the keys pressed since the last frame
    Message held_{};
    bool holding_ = false;
};

}  // namespace br::platform
