// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random generator: see random.h.
#include "base/random.h"
#include "base/run_reset.h"

namespace br {

namespace {

// i97 and j97 step down together and wrap from 0 to 96, which keeps their starting distance of 64
// around the table u.
struct Ranmar {
    float u[97];
    float c, cd, cm;
    int32_t i97, j97;
};

Ranmar generator;

struct SeedAtStart {
    SeedAtStart() { resetRandom(); }
} seedAtStart;

}  // namespace

// Folds any seed into 0 to 32000 in 64-bit arithmetic: -1 becomes 31999, and 32001 becomes 1 and
// so repeats the sequence of seed 1.
void seedRandom(int32_t seed) {
    int64_t s = seed;
    if (s < 0) {
        uint32_t q = (uint32_t(-1) - uint32_t(seed)) / 32000u;  // (-1 - s) / 32000, unsigned
        s += 32000 * (int64_t(q) + 1);
    } else if (s > 32000) {
        uint32_t q = uint32_t(seed - 32001) / 32000u;
        s -= 32000 * (int64_t(q) + 1);
    }
    seedRandomPair(int32_t(s), int32_t(32000 - s));
}

void seedRandomPair(int32_t ij, int32_t kl) {
    int32_t i = (ij / 177) % 177 + 2;
    int32_t j = ij % 177 + 2;
    int32_t k = (kl / 169) % 178 + 1;
    int32_t l = kl % 169;
    for (float& un : generator.u) {
        float sum = 0.0f, t = 0.5f;
        // Each entry is built from 24 bits, which a float holds exactly, so it lies from 0 up to
        // but not including 1.
        for (int bit = 0; bit < 24; ++bit) {
            int32_t m = (((i * j) % 179) * k) % 179;
            i = j;
            j = k;
            k = m;
            l = (53 * l + 1) % 169;
            if ((l * m) % 64 >= 32) sum += t;
            t *= 0.5f;
        }
        un = sum;
    }
    generator.c = 362436.0f / 16777216.0f;
    generator.cd = 7654321.0f / 16777216.0f;
    generator.cm = 16777213.0f / 16777216.0f;
    generator.i97 = 96;
    generator.j97 = 32;
}

float randomUnit() {
    Ranmar& g = generator;
    float uni = g.u[g.i97] - g.u[g.j97];
    if (uni < 0.0f) uni += 1.0f;
    // Stored before c is subtracted; later draws read this value, so moving the line would change
    // the sequence.
    g.u[g.i97] = uni;
    if (--g.i97 < 0) g.i97 = 96;
    if (--g.j97 < 0) g.j97 = 96;
    g.c -= g.cd;
    if (g.c < 0.0f) g.c += g.cm;
    uni -= g.c;
    if (uni < 0.0f) uni += 1.0f;
    return uni;
}

int32_t randomRange(int32_t a, int32_t b) {
    float v = randomUnit() * float((b - a) + 1) + float(a);
    // For 1 to 6, a draw of 0.5 gives 4, and 0.95 gives 6.7, which is answered as 6.
    if (v > float(b)) return b;
    return int32_t(v);
}

// n must be at least 1, since 0 would answer -1. A product that comes out as n is brought back to
// n - 1.
int32_t randomBelow(int32_t n) {
    uint32_t v = uint32_t(randomUnit() * float(uint32_t(n)));
    if (v == uint32_t(n)) return n - 1;
    return int32_t(v);
}

void resetRandom() { seedRandom(1); }

int32_t clampValue(int32_t value, int32_t low, int32_t high) {
    if (value > high) return high;
    if (value < low) return low;
    return value;
}

namespace {
const ResetHook moduleReset(resetRandom);
}  // namespace

}  // namespace br
