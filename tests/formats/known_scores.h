// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The known five-rank table of the format tests, written out field by field:
// "scores.vhs" as a whole, and the body the other rule sets' files hold after
// their header.
#pragma once

#include <string>

#include "formats/twin_cases.h"
#include "game/high_scores.h"

namespace br::test {

// Numbers are little-endian. A string is coded: its byte i, the terminator
// included, is stored as (byte + 0x4B + i) modulo 256, so "Zo\xEB" wraps past
// 255. The coded strings and the trailer (see trailer_test.cpp) were computed
// by tests/formats/derive_bytes.py with Python's hashlib, not by the game.
inline const Bytes NO_VALUE_LE = {0xFF, 0xFF, 0xFF, 0x7F};
inline const Bytes MARKER = {0xAD, 0xB1, 0xAE, 0xB2, 0xC1, 0xB1, 0xBF, 0xBD,
                             0xC6, 0x8E, 0xBA, 0xC4, 0xCB, 0xCA, 0xD2, 0x5A};  // "beadranks:entry"
inline const Bytes FOUR_EMPTY_TEXTS = {0x4B, 0x4B, 0x4B, 0x4B};
inline const Bytes ENTRY_END = {0x01, 0, 0, 0, 0, 0, 0, 0, 0};  // the byte 1, no blob, no extra block

// An empty slot: id NO_VALUE, reserved 0, no marker, five empty strings, five
// absent values.
inline const Bytes EMPTY_SLOT = join({NO_VALUE_LE,
                                      {0, 0, 0, 0, 0x4B, 0x05, 0x4B},
                                      FOUR_EMPTY_TEXTS,
                                      {0x05},
                                      NO_VALUE_LE,
                                      NO_VALUE_LE,
                                      NO_VALUE_LE,
                                      NO_VALUE_LE,
                                      NO_VALUE_LE,
                                      ENTRY_END});

// Everything but the trailer; Classic's file, and the body of the other rule sets'.
inline const Bytes KNOWN_SCORES_BODY = join({
    {'V', 'G', 'R', 'S'},
    {0x57, 0x25, 0x00, 0x00},  // a random word the reader skips: 9559, the first randomRange(0, 32767) after seed 2024
    {0x01},                    // format version
    {0x8D, 0x91, 0x8E, 0x92, 0xA1, 0x91, 0x9F, 0x9D, 0xA6, 0x85, 0x55},  // "BEADRANKS1"
    {0x01, 'V', 'H', 'S', 'B', 0x00},
    {0x05, 0, 0, 0},  // five entries
    {0x00, 0, 0, 0},  // no extra header block
    // Rank 0: id 4321, reserved 0, the marker, five strings, five values.
    {0xE1, 0x10, 0, 0, 0, 0, 0, 0},
    MARKER,
    {0x05, 0x98, 0xB5, 0xBF, 0xAF, 0x4F},  // "Mira"
    FOUR_EMPTY_TEXTS,
    {0x05, 0x84, 0x03, 0, 0, 0x03, 0, 0, 0, 0x0C, 0, 0, 0},  // 900 points, level 3, 12 lines
    NO_VALUE_LE,
    NO_VALUE_LE,
    ENTRY_END,
    // Rank 1: a default result (id 0).
    {0, 0, 0, 0, 0, 0, 0, 0},
    MARKER,
    {0x05, 0x9F, 0xB5, 0xB9, 0xB2, 0xB0, 0x70, 0x93, 0xC4, 0xC2, 0xC3, 0xC0, 0x56},  // "Tilda Brook"
    FOUR_EMPTY_TEXTS,
    {0x05, 0xF4, 0x01, 0, 0},  // 500 points
    NO_VALUE_LE,
    NO_VALUE_LE,
    NO_VALUE_LE,
    NO_VALUE_LE,
    ENTRY_END,
    // Rank 2: id 17, a name with a byte above 127.
    {0x11, 0, 0, 0, 0, 0, 0, 0},
    MARKER,
    {0x05, 0xA5, 0xBB, 0x38, 0x4E},  // "Zo\xEB"
    FOUR_EMPTY_TEXTS,
    {0x05, 0xE0, 0x01, 0, 0, 0x02, 0, 0, 0, 0x07, 0, 0, 0},  // 480 points, level 2, 7 lines
    NO_VALUE_LE,
    NO_VALUE_LE,
    ENTRY_END,
    // Ranks 3 and 4.
    EMPTY_SLOT,
    EMPTY_SLOT,
    {'B', 'I', 'N', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'B', 'O', 'N', 'G'},
});
inline const Bytes KNOWN_SCORES = join({
    KNOWN_SCORES_BODY,
    // The trailer: the MD5 of everything above.
    {0x51, 0x53, 0x86, 0x83, 0x51, 0x86, 0x7E, 0x53, 0x82, 0x84, 0x56, 0x80, 0x52, 0x56, 0x55, 0x80,
     0x80, 0x86, 0x51, 0x87, 0x56, 0x80, 0x7F, 0x7F, 0x51, 0x86, 0x80, 0x80, 0x53, 0x82, 0x86, 0x55},
});

struct Rank {
    std::string name;
    int32_t id;
    int32_t values[ENTRY_VALUES];
};

inline const Rank KNOWN_RANKS[] = {
    {"Mira", 4321, {900, 3, 12, NO_VALUE, NO_VALUE}},
    {"Tilda Brook", 0, {500, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE}},
    {"Zo\xEB", 17, {480, 2, 7, NO_VALUE, NO_VALUE}},
    {"", NO_VALUE, {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE}},
    {"", NO_VALUE, {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE}},
};

}  // namespace br::test
