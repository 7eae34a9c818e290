// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// UTF-8, as the system hands typed text over and as "config.xml" is written:
// one code point decoded from the bytes at hand, refusing what is not
// well-formed, and one code point encoded. Text inside the program is Latin-1
// (one byte a character); the back ends and the settings file change between
// the two with these.
#pragma once

#include <cstddef>
#include <cstdint>

namespace br::platform {

// What decodeUtf8 answers for bytes that are not UTF-8.
constexpr uint32_t NOT_UTF8 = 0xFFFFFFFF;
constexpr size_t UTF8_MOST_BYTES = 4;

// Decodes the sequence at the start of bytes (available > 0) into codePoint
// and answers the bytes it took, at least one. Bytes that are not a
// well-formed sequence (a stray continuation byte, an overlong form, a
// surrogate, a value past U+10FFFF, a sequence cut short) give NOT_UTF8 and
// take the longest start of a sequence there is, so that the next decode
// begins at the first byte that may start one. Nothing past available is read.
size_t decodeUtf8(const uint8_t* bytes, size_t available, uint32_t& codePoint);
// Writes the code point (at most U+10FFFF) as UTF-8 into out; answers the
// bytes written, 0 for a value that has none.
size_t encodeUtf8(uint32_t codePoint, uint8_t out[UTF8_MOST_BYTES]);

}  // namespace br::platform
