// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MD5 against RFC 1321's test suite, and the digest trailer of the game's files.
#include <cstring>

#include "base/guarded_file.h"
#include "base/md5.h"
#include "base/tracked_memory.h"
#include "support/test_services.h"

namespace br::test {
namespace {

// The digest is compared as text, so md5Hex has to write lower-case digits and a closing zero: 33
// characters for the 16 bytes.
TEST(Md5, MatchesTheTestSuiteOfRfc1321) {
    const std::pair<const char*, const char*> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite) {
        char hex[MD5_HEX_SIZE];
        md5Hex(reinterpret_cast<const uint8_t*>(text), std::strlen(text), hex);
        EXPECT_STREQ(hex, digest) << '"' << text << '"';
    }
}

// Padding adds one marker byte and an 8-byte length to blocks of 64. With 55 bytes that makes
// exactly 64; with 56 it makes 65 and spills into a second block; 64 bytes fill a block, and the
// padding gets one of its own.
TEST(Md5, HandlesEveryLengthAroundTheBlockPadding) {
    // 55, 56 and 64 bytes put the length into the first, a second and a new block.
    const std::pair<size_t, const char*> cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},
        {56, "3b0c8ac703f828b04c6c197006d17218"},
        {64, "014842d480b571495a4a0363793f7367"},
    };
    for (const auto& [length, digest] : cases) {
        const std::string text(length, 'a');
        char hex[MD5_HEX_SIZE];
        md5Hex(reinterpret_cast<const uint8_t*>(text.data()), length, hex);
        EXPECT_STREQ(hex, digest) << length;
    }
}

using GuardedFile = FileFixture;

// The trailer covers the body and is itself compared, so a change in either is noticed. The buffer
// has TRAILER_SIZE bytes of room behind the body, while the length passed counts the body alone.
TEST_F(GuardedFile, AnyChangeBreaksTheTrailer) {
    uint8_t image[10 + TRAILER_SIZE] = "0123456789";
    ASSERT_TRUE(writeGuardedFile("guarded.bin", image, 10));
    const std::string written = readText("data/guarded.bin");
    ASSERT_EQ(written.size(), 10u + TRAILER_SIZE);
    EXPECT_TRUE(verifyIntegrityTrailer("guarded.bin"));
    // The first and last byte of the body, then the first and last of the trailer.
    for (size_t at : {size_t(0), size_t(9), size_t(10), written.size() - 1}) {
        std::string changed = written;
        changed[at] = char(changed[at] ^ 1);
        writeText("data/guarded.bin", changed);
        EXPECT_FALSE(verifyIntegrityTrailer("guarded.bin")) << at;
    }
    writeText("data/guarded.bin", written + "x");
    EXPECT_FALSE(verifyIntegrityTrailer("guarded.bin"));
    // Exactly as long as a trailer, but made of the body's first bytes: the size alone must not
    // pass.
    writeText("data/guarded.bin", written.substr(0, TRAILER_SIZE));
    EXPECT_FALSE(verifyIntegrityTrailer("guarded.bin"));
    EXPECT_FALSE(verifyIntegrityTrailer("missing.bin"));

    writeText("data/plain.bin", "0123456789");
    ASSERT_TRUE(appendIntegrityTrailer("plain.bin"));
    // Both ways of adding a trailer have to give the same bytes, so either kind of file can be
    // verified alike.
    EXPECT_EQ(readText("data/plain.bin"), written);
}

TEST_F(GuardedFile, AFailedWriteLeavesTheOldFileWhole) {
    uint8_t image[4 + TRAILER_SIZE] = "old!";
    ASSERT_TRUE(writeGuardedFile("guarded.bin", image, 4));
    const std::string before = readText("data/guarded.bin");
    uint8_t newer[8 + TRAILER_SIZE] = "newer!!!";
    // Five of the eight body bytes fit, so the trailer is never reached.
    fake.writeBudget = 5;  // the medium fills up inside the body
    EXPECT_FALSE(writeGuardedFile("guarded.bin", newer, 8));
    // With room again, the second attempt writes everything and fails only at replacing the old
    // file.
    fake.writeBudget = -1;
    fake.failRename = true;
    EXPECT_FALSE(writeGuardedFile("guarded.bin", newer, 8));
    EXPECT_EQ(readText("data/guarded.bin"), before);
    EXPECT_TRUE(verifyIntegrityTrailer("guarded.bin"));
    EXPECT_FALSE(exists("data/guarded.bin.tmp"));
}

}  // namespace
}  // namespace br::test
