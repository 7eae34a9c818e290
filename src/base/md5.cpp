// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MD5 as RFC 1321 defines it: see md5.h.
#include "base/md5.h"

#include "base/byte_order.h"

namespace br {

namespace {

// One constant is added in each of the 64 steps. Changing an entry changes the digests, and
// trailers already stored would no longer match.
constexpr uint32_t SINES[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// The row is the round and the column is i % 4: step 17 takes row 1, column 1, a rotation by 9.
constexpr int SHIFTS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n must be 1 to 31, since a shift by 32 is undefined; SHIFTS holds 4 to 23.
uint32_t rotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void transform(uint32_t state[4], const uint8_t block[64]) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) x[i] = loadLE32(block + 4 * i);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        uint32_t f;
        int k;
        switch (round) {
            case 0:
                f = (b & c) | (~b & d);
                k = i;
                break;
            case 1:
                f = (b & d) | (c & ~d);
                // Steps 16, 17 and 18 read words 1, 6 and 11. The factors 5, 3 and 7 are odd, so
                // each round still reads all 16 words once.
                k = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                k = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                k = (7 * i) % 16;
                break;
        }
        // Computed before the four variables move along, because it needs the old a and b. The
        // unsigned sums wrap modulo 2^32, as MD5 requires.
        const uint32_t rotated = rotateLeft(a + f + x[k] + SINES[i], SHIFTS[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    // Adding to the incoming state, not replacing it, chains each block to those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

// Takes the whole message in one call and keeps no state between calls.
void md5Digest(const uint8_t* data, size_t length, uint8_t digest[MD5_DIGEST_SIZE]) {
    uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    size_t done = 0;
    for (; length - done >= 64; done += 64) transform(state, data + done);

    // The tail, the 0x80 pad byte, zeros and the bit length fill one or two blocks.
    uint8_t tail[128] = {};
    const size_t rest = length - done;
    for (size_t i = 0; i < rest; ++i) tail[i] = data[done + i];
    tail[rest] = 0x80;
    // The pad byte and the 8 length bytes need 9 bytes after the rest: 55 + 9 fills one block
    // exactly, while a rest of 56 needs a second.
    const size_t tailLength = rest < 56 ? 64 : 128;
    // Widened before multiplying, so a 32-bit size_t cannot lose the top bits.
    const uint64_t bits = uint64_t(length) * 8u;
    storeLE32(tail + tailLength - 8, uint32_t(bits));
    storeLE32(tail + tailLength - 4, uint32_t(bits >> 32));
    for (size_t at = 0; at < tailLength; at += 64) transform(state, tail + at);

    for (int i = 0; i < 4; ++i) storeLE32(digest + 4 * i, state[i]);
}

void md5Hex(const uint8_t* data, size_t length, char hex[MD5_HEX_SIZE]) {
    static const char DIGITS[] = "0123456789abcdef";
    uint8_t digest[MD5_DIGEST_SIZE];
    md5Digest(data, length, digest);
    for (size_t i = 0; i < MD5_DIGEST_SIZE; ++i) {
        // The high half comes first and zeros are kept, so 0x0A gives "0a" and the text always has
        // 32 characters.
        hex[2 * i] = DIGITS[digest[i] >> 4];
        hex[2 * i + 1] = DIGITS[digest[i] & 15];
    }
    hex[32] = 0;
}

}  // namespace br
