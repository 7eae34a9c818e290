// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed characters as window messages. Text inside the program is ISO 8859-1
// (Latin-1), one byte a character, so a Char message carries the byte of a
// printable Latin-1 character (32 ... 126 and 0xA0 ... 0xFF: the letters of
// the Western European languages among them). Any other character a player
// can type ("ł", "€", a Chinese character, an emoji) and bytes that are not
// UTF-8 become a CharRefused message instead, so that the name entry can say
// so; control characters are not text and make nothing (Backspace and Enter
// come with their keys). Every back end turns its typed text into messages
// here, and the input scripts' "text" does the same, so a script types as
// the window does.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/utf8.h"
#include "platform/window.h"

namespace br::platform {

bool isPrintableLatin1(uint32_t codePoint);
// The message one typed code point makes: Char with its byte, CharRefused,
// or a message of type None for a control character.
Message typedCharacter(uint32_t codePoint);
// Hands each message typed UTF-8 text makes to take, in order. A run of
// refused characters makes one CharRefused: one answer to one attempt.
template <typename Take>
void typedTextMessages(const char* utf8, Take take) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8);
    size_t left = std::strlen(utf8);
    bool refusing = false;  // the last message made is a refusal
    while (left > 0) {
        uint32_t codePoint = 0;
        const size_t taken = decodeUtf8(bytes, left, codePoint);
        bytes += taken;
        left -= taken;
        const Message m =
            codePoint == NOT_UTF8 ? Message{MessageType::CharRefused, 0, 0, 0} : typedCharacter(codePoint);
        // (Not MessageType::None by name here: X11's headers, included with SDL's, make that a macro.)
        const bool refusal = m.type == MessageType::CharRefused;
        if ((m.type != MessageType::Char && !refusal) || (refusal && refusing)) continue;
        refusing = refusal;
        take(m);
    }
}

}  // namespace br::platform
