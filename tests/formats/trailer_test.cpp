// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The digest trailer that guards "scores.vhs" and "back.dat", pinned by known
// bytes, and the guarded-file reader's checks, each reached by a file that
// breaks only it.
#include <string>

#include "base/guarded_file.h"
#include "base/tracked_memory.h"
#include "formats/twin_cases.h"
#include "support/test_services.h"

namespace br::test {
namespace {

// The trailer is the body's MD5 as 32 lowercase hex characters, stored last
// character first, each character c as (0xB7 - c) modulo 256. The digests are
// those of RFC 1321's test suite: "" d41d8cd98f00b204e9800998ecf8427e and "a"
// 0cc175b9c0f1b6a831c399e269772661 (the bytes printed by
// tests/formats/derive_bytes.py with Python's hashlib).
const Bytes EMPTY_BODY_TRAILER = {0x52, 0x80, 0x85, 0x83, 0x7F, 0x51, 0x54, 0x52, 0x7F, 0x7E, 0x7E,
                                  0x87, 0x87, 0x7F, 0x7E, 0x52, 0x83, 0x87, 0x85, 0x55, 0x87, 0x87,
                                  0x51, 0x7F, 0x7E, 0x53, 0x54, 0x7F, 0x53, 0x86, 0x83, 0x53};
const Bytes FILE_OF_A = {'a',  0x86, 0x81, 0x81, 0x85, 0x80, 0x80, 0x7E, 0x81, 0x85, 0x52,
                         0x7E, 0x7E, 0x84, 0x54, 0x86, 0x84, 0x7F, 0x56, 0x81, 0x55, 0x86,
                         0x51, 0x87, 0x54, 0x7E, 0x55, 0x82, 0x80, 0x86, 0x54, 0x54, 0x87};

using GuardedFileFormat = FileFixture;

TEST_F(GuardedFileFormat, TheTrailerIsTheKnownBytes) {
    uint8_t trailer[TRAILER_SIZE];
    const uint8_t none = 0;
    makeIntegrityTrailer(&none, 0, trailer);
    EXPECT_EQ(Bytes(trailer, trailer + TRAILER_SIZE), EMPTY_BODY_TRAILER);

    uint8_t image[1 + TRAILER_SIZE] = {'a'};
    ASSERT_TRUE(writeGuardedFile("a.bin", image, 1));
    const std::string written = readText("data/a.bin");
    EXPECT_EQ(Bytes(written.begin(), written.end()), FILE_OF_A);
}

TEST_F(GuardedFileFormat, EachCheckOfTheReaderIsReachedByItsOwnDamage) {
    int32_t limit = 0;
    auto accepted = [&](const Bytes& file) {
        writeBytes("data/guarded.bin", file);
        int32_t length = 0;
        uint8_t* data = loadGuardedFile("guarded.bin", limit, &length);
        const bool taken = data != nullptr;
        EXPECT_EQ(length, taken ? int32_t(file.size()) : 0);
        freeMemory(data);
        return taken;
    };
    // At most maxLength bytes: the same file under a limit of its size, and of one byte less.
    limit = int32_t(FILE_OF_A.size());
    EXPECT_TRUE(accepted(FILE_OF_A));
    limit = int32_t(FILE_OF_A.size()) - 1;
    EXPECT_FALSE(accepted(FILE_OF_A));

    limit = GUARDED_FILE_LIMIT;
    expectTwins(
        {
            // A trailer alone matches an empty body; the reader wants at least one body byte.
            {"a body of at least one byte", [](bool damaged) { return damaged ? EMPTY_BODY_TRAILER : FILE_OF_A; }},
            {"the trailer matches the body",
             [](bool damaged) { return damaged ? withBytes(FILE_OF_A, 0, {'b'}) : FILE_OF_A; }},
            {"the trailer matches, to its last byte",
             [](bool damaged) { return damaged ? withBytes(FILE_OF_A, 32, {0x88}) : FILE_OF_A; }},
        },
        accepted);
}

}  // namespace
}  // namespace br::test
