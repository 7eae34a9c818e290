// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hold on a key's release: see key_release_hold.h.
#include "platform/key_release_hold.h"

namespace br::platform {

bool KeyReleaseHold::mayGoNow(const Message& m) {
    if (m.param >= KEY_CODE_LIMIT) return true;
    if (m.type == MessageType::KeyDown) pressed_.set(m.param);
    return m.type != MessageType::KeyUp || !pressed_.test(m.param);
}

void KeyReleaseHold::clear() {
    pressed_.reset();
    holding_ = false;
}

}  // namespace br::platform
