// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The MD5 message digest (RFC 1321), used by the trailer that guards the
// game's own files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace br {

constexpr size_t MD5_DIGEST_SIZE = 16;
constexpr size_t MD5_HEX_SIZE = 33;  // 32 lowercase hex characters and a terminator

void md5Digest(const uint8_t* data, size_t length, uint8_t digest[MD5_DIGEST_SIZE]);
// The digest as 32 lowercase hexadecimal characters ("%02x" per byte).
void md5Hex(const uint8_t* data, size_t length, char hex[MD5_HEX_SIZE]);

}  // namespace br
