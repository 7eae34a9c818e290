// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless back end's window system: no window, its messages from a
// script player (input_script.h), whose simulated clock makes a run
// deterministic and much faster than real time; a recording's messages come
// exactly where they were taken.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/backend.h"
#include "platform/input_script.h"
#include "platform/key_release_hold.h"
#include "platform/window.h"

namespace br::platform {

class HeadlessWindowSystem : public WindowSystem {
public:
    // rest: a timed script's run rests while nothing moves, as a window does
    // (a recording rests where it was made resting).
    explicit HeadlessWindowSystem(ScriptPlayer& player, bool rest = false) : player_(player), rest_(rest) {}
    bool createWindow(const char*, int, int) override {
        open_ = true;
        return true;
    }
    void destroyWindow() override;
    bool mayRest() const override { return player_.replaying() ? player_.recordingRests() : rest_; }
    // The simulated clock moves on a frame's period at a time until a
    // message is due or the time is up; a recording's replay does not wait.
    void waitForMessage(uint32_t timeoutMs, uint32_t stepMs) override;

protected:
    bool pollOutside(Message& out) override;

private:
    ScriptPlayer& player_;
    bool rest_;
    // A timed script's "key" (down and up at once) is a one-frame tap, as on the desktop.
    KeyReleaseHold keyReleases_;
    bool open_ = false;
    bool closeSent_ = false;
};

}  // namespace br::platform
