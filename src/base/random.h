// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one random generator of the game (Marsaglia and Zaman's universal
// generator, in single precision) and the ranges drawn from it. Every draw that
// decides a game or a file comes from here, so a seed replays a whole run.
#pragma once

#include <cstdint>

namespace br {

void seedRandom(int32_t seed);
// Initialises the generator from its two seed values (0 <= ij <= 31328,
// 0 <= kl <= 30081), as seedRandom does after folding its seed.
void seedRandomPair(int32_t ij, int32_t kl);
// How many values each of the two takes: every pair gives its own sequence.
constexpr int32_t RANDOM_IJ_COUNT = 177 * 177;  // 31329
constexpr int32_t RANDOM_KL_COUNT = 169 * 178;  // 30082
float randomUnit();
// a ... b inclusive.
int32_t randomRange(int32_t a, int32_t b);
// 0 ... n - 1.
int32_t randomBelow(int32_t n);

// The generator as it is at program start (seeded with 1).
void resetRandom();

int32_t clampValue(int32_t value, int32_t low, int32_t high);

}  // namespace br
