// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The instruction set of the row functions: see row_vectors.h.
#include "gfx/row_vectors.h"

namespace br::rows {

namespace {

SimdLevel limit = SIMD_AVX512;

}  // namespace

SimdLevel bestSimdLevel() {
#if defined(__x86_64__) || defined(__i386__)
    // The static runs the CPU probe on the first call only; the widest set is tested first because
    // the first match wins.
    static const SimdLevel best = __builtin_cpu_supports("avx512bw") ? SIMD_AVX512
                                  : __builtin_cpu_supports("avx2")   ? SIMD_AVX2
                                                                     : SIMD_BASE;
    return best;
#else
    return SIMD_BASE;
#endif
}

// Levels are ordered by width, so the smaller wins: a cap above the CPU's best changes nothing.
SimdLevel simdLevel() { return bestSimdLevel() < limit ? bestSimdLevel() : limit; }

void limitSimdLevel(SimdLevel highest) { limit = highest; }

}  // namespace br::rows
