// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The messages a window hands out now, for tests of the SDL window.
#pragma once

#include <vector>

#include "platform/window.h"

namespace br::platform {

// Every message the window has now, over as many polls as the hold on key releases needs.
inline std::vector<Message> messagesNow(WindowSystem& window) {
    std::vector<Message> out;
    Message m;
    for (int emptyPolls = 0; emptyPolls < 3;) {
        if (window.pollMessage(m))
            out.push_back(m);
        else
            ++emptyPolls;
    }
    return out;
}

}  // namespace br::platform
