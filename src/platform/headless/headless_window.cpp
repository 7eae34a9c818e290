// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless back end's window system: see headless_window.h.
#include "platform/headless/headless_window.h"

#include "platform/instance.h"

namespace br::platform {

void HeadlessWindowSystem::destroyWindow() {
    if (!open_) return;
    open_ = false;
    postMessage({MessageType::Destroy, 0, 0, 0});
}

void HeadlessWindowSystem::waitForMessage(uint32_t timeoutMs, uint32_t stepMs) {
    if (player_.replaying()) return;
    if (stepMs == 0) stepMs = 1;
    uint32_t waited = 0;
    do {
        player_.sleep(stepMs);
        waited += stepMs;
    } while (waited < timeoutMs && !player_.messageDue() && !player_.finished());
}

bool HeadlessWindowSystem::pollOutside(Message& out) {
    if (closeSignalled()) {
        out = {MessageType::Close, 0, 0, 0};
        return true;
    }
    // A recording's releases were held back already when it was made.
    if (player_.replaying() ? player_.nextMessage(out)
                            : keyReleases_.next(out, [this](Message& m) { return player_.nextMessage(m); }))
        return true;
    // A recording that has run out (or gone its own way) ends the replay; a
    // script whose cell the board does not have ends its run.
    if ((player_.replayEnded() || player_.refused()) && open_ && !closeSent_) {
        closeSent_ = true;
        out = {MessageType::Close, 0, 0, 0};
        return true;
    }
    return false;
}

}  // namespace br::platform
