// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Byte order: 16- and 32-bit values loaded from and stored to byte pointers,
// big-endian (the engine's sprite packages and sound archive) and
// little-endian (the game's own files, WAV images). The caller has checked
// that the bytes are there; these never look past the 2 or 4 they name.
// Also appending to a growing byte buffer, for the writers in the tools and
// tests.
#pragma once

#include <cstdint>

namespace br {

inline uint16_t loadBE16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
inline uint32_t loadBE32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
inline uint16_t loadLE16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t loadLE32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void storeBE16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
inline void storeBE32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
inline void storeLE16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void storeLE32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// Bytes: any container of uint8_t with insert at end (std::vector).
template <class Bytes>
void appendBE16(Bytes& out, uint16_t v) {
    uint8_t b[2];
    storeBE16(b, v);
    out.insert(out.end(), b, b + 2);
}
template <class Bytes>
void appendBE32(Bytes& out, uint32_t v) {
    uint8_t b[4];
    storeBE32(b, v);
    out.insert(out.end(), b, b + 4);
}
template <class Bytes>
void appendLE16(Bytes& out, uint16_t v) {
    uint8_t b[2];
    storeLE16(b, v);
    out.insert(out.end(), b, b + 2);
}
template <class Bytes>
void appendLE32(Bytes& out, uint32_t v) {
    uint8_t b[4];
    storeLE32(b, v);
    out.insert(out.end(), b, b + 4);
}

}  // namespace br
