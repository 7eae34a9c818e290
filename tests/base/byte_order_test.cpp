// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/byte_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace br {
namespace {

// Each value against its bytes in both orders: a swapped pair or a lost top
// bit (sign extension of a byte) shows here.
TEST(ByteOrder, ValuesLoadAndStoreInTheirByteOrder) {
    // The bytes are listed in big-endian order only; the loop derives the little-endian ones by
    // reversing them.
    struct Case {
        uint32_t value;
        uint8_t big[4];
    } cases[] = {
        {0x00000000, {0x00, 0x00, 0x00, 0x00}},
        {0x12345678, {0x12, 0x34, 0x56, 0x78}},
        {0x80FF017F, {0x80, 0xFF, 0x01, 0x7F}},
        {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        const uint8_t little[4] = {c.big[3], c.big[2], c.big[1], c.big[0]};
        EXPECT_EQ(loadBE32(c.big), c.value);
        EXPECT_EQ(loadLE32(little), c.value);
        // The low half of the value is the last two bytes in big-endian order but the first two in
        // little-endian, hence the offset here and none below.
        EXPECT_EQ(loadBE16(c.big + 2), uint16_t(c.value));
        EXPECT_EQ(loadLE16(little), uint16_t(c.value));

        // The 0xAA at either end must survive each four-byte store between them.
        uint8_t out[6] = {0xAA, 0, 0, 0, 0, 0xAA};
        storeBE32(out + 1, c.value);
        EXPECT_EQ(std::vector<uint8_t>(out, out + 6),
                  (std::vector<uint8_t>{0xAA, c.big[0], c.big[1], c.big[2], c.big[3], 0xAA}));
        storeLE32(out + 1, c.value);
        EXPECT_EQ(std::vector<uint8_t>(out, out + 6),
                  (std::vector<uint8_t>{0xAA, little[0], little[1], little[2], little[3], 0xAA}));
        // Relies on the storeLE32 before it: for 0x12345678 the bytes after the guard were 78 56
        // 34 12 and become 56 78 34, the 34 being little[2] left untouched.
        storeBE16(out + 1, uint16_t(c.value));
        EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{0xAA, c.big[2], c.big[3], little[2]}))
            << "two bytes written, no more";
        storeLE16(out + 1, uint16_t(c.value));
        EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{0xAA, little[0], little[1], little[2]}));

        // Appending must keep what the vector holds: 0xAA stays in front, and 4 + 2 + 2 + 4 bytes
        // follow in call order, 13 in all.
        std::vector<uint8_t> grown = {0xAA};
        appendBE32(grown, c.value);
        appendLE16(grown, uint16_t(c.value));
        appendBE16(grown, uint16_t(c.value));
        appendLE32(grown, c.value);
        EXPECT_EQ(grown, (std::vector<uint8_t>{0xAA, c.big[0], c.big[1], c.big[2], c.big[3], little[0], little[1],
                                               c.big[2], c.big[3], little[0], little[1], little[2], little[3]}));
    }
}

}  // namespace
}  // namespace br
