// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed characters as window messages: see typed_text.h.
#include "platform/typed_text.h"

namespace br::platform {

bool isPrintableLatin1(uint32_t codePoint) {
    return (codePoint >= 0x20 && codePoint <= 0x7E) || (codePoint >= 0xA0 && codePoint <= 0xFF);
}

Message typedCharacter(uint32_t codePoint) {
    if (isPrintableLatin1(codePoint)) return {MessageType::Char, codePoint, 0, 0};
    // C0 and C1 controls and Delete: keys, not text.
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) return {MessageType::None, 0, 0, 0};
    return {MessageType::CharRefused, 0, 0, 0};
}

}  // namespace br::platform
