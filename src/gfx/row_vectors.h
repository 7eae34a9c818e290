// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Building blocks of the per-format row functions: vectors of 16-bit pixels
// (GCC/Clang vector extensions), the channel layouts of 5-6-5 and 5-5-5
// pixels, a driver that runs a block of pixels over a row, and the choice of
// instruction set (baseline SSE2, AVX2 or AVX-512) made once from the CPU.
//
// Vectors never cross a function boundary by value: every helper takes
// references and is always inlined into a function compiled for its
// instruction set, so the wide types never meet the baseline calling
// convention.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace br::rows {

enum SimdLevel : uint8_t { SIMD_BASE = 0, SIMD_AVX2 = 1, SIMD_AVX512 = 2 };

// The widest level this CPU runs.
SimdLevel bestSimdLevel();
// The level the row functions use: the best, or less after limitSimdLevel.
SimdLevel simdLevel();
// Caps the level (tests compare every level; a profiler may want baseline).
// Takes effect when the row functions are next installed.
void limitSimdLevel(SimdLevel highest);

// typedef, not using: GCC drops a dependent vector_size from an alias.
template <int N>
struct Lanes {
    typedef uint16_t U16 __attribute__((vector_size(2 * N)));
    typedef int16_t S16 __attribute__((vector_size(2 * N)));
    typedef uint8_t U8 __attribute__((vector_size(N)));
};

#define BR_INLINE [[gnu::always_inline]] inline

template <class V>
BR_INLINE void loadVector(V& v, const void* from) {
    std::memcpy(&v, from, sizeof v);
}
template <class V>
BR_INLINE void storeVector(void* to, const V& v) {
    std::memcpy(to, &v, sizeof v);
}

// Mask bytes widened to 16-bit lanes by interleaving them with zero bytes,
// which compilers turn into one zero-extending load (a conversion of the
// whole vector is split in halves by GCC 12).
static_assert(std::endian::native == std::endian::little, "widening puts the mask byte in the low half");
template <int M, size_t... I>
BR_INLINE void widenBytes(const typename Lanes<M>::U8& bytes, typename Lanes<M>::U16& words,
                          std::index_sequence<I...>) {
    typedef uint8_t Wide __attribute__((vector_size(2 * M)));
    const typename Lanes<M>::U8 zero{};
    const Wide interleaved = __builtin_shufflevector(bytes, zero, (I % 2 ? M + I / 2 : I / 2)...);
    std::memcpy(&words, &interleaved, sizeof words);
}
template <int M>
BR_INLINE void widenBytes(const typename Lanes<M>::U8& bytes, typename Lanes<M>::U16& words) {
    widenBytes<M>(bytes, words, std::make_index_sequence<2 * M>());
}

// Channels are taken out as the unpack rule gives them (the field's bits at
// the top of 8), so that sums of two weighted channels fit in 16 bits
// (252 x 255 < 65536) and give the general formula's results exactly. With
// weights that are the same for a whole row, the bare fields times weights
// pre-multiplied by SCALE give the same sums for fewer operations.
struct Layout565 {
    static constexpr uint16_t RED_SCALE = 8, GREEN_SCALE = 4, BLUE_SCALE = 8;
    template <class V>
    BR_INLINE static void split(const V& p, V& r, V& g, V& b) {
        r = (p >> 8) & 0xF8;
        g = (p >> 3) & 0xFC;
        b = (p << 3) & 0xF8;
    }
    template <class V>
    BR_INLINE static void fields(const V& p, V& r, V& g, V& b) {
        r = p >> 11;
        g = (p >> 5) & 0x3F;
        b = p & 0x1F;
    }
    // From channel sums weighted to 256: the same as (sum >> 8) packed.
    template <class V>
    BR_INLINE static void join(const V& r, const V& g, const V& b, V& p) {
        p = (r & 0xF800) | ((g >> 5) & 0x7E0) | (b >> 11);
    }
    // The same from sums of bare fields with weights to 256, (field sum >> 8)
    // being what the channel sum gives; for weights that vary by pixel.
    template <class V>
    BR_INLINE static void joinFields(const V& r, const V& g, const V& b, V& p) {
        p = ((r << 3) & 0xF800) | ((g >> 3) & 0x7E0) | (b >> 8);
    }
};

struct Layout555 {
    static constexpr uint16_t RED_SCALE = 8, GREEN_SCALE = 8, BLUE_SCALE = 8;
    template <class V>
    BR_INLINE static void split(const V& p, V& r, V& g, V& b) {
        r = (p >> 7) & 0xF8;
        g = (p >> 2) & 0xF8;
        b = (p << 3) & 0xF8;
    }
    template <class V>
    BR_INLINE static void fields(const V& p, V& r, V& g, V& b) {
        r = (p >> 10) & 0x1F;
        g = (p >> 5) & 0x1F;
        b = p & 0x1F;
    }
    template <class V>
    BR_INLINE static void join(const V& r, const V& g, const V& b, V& p) {
        p = ((r >> 1) & 0x7C00) | ((g >> 6) & 0x3E0) | (b >> 11);
    }
    template <class V>
    BR_INLINE static void joinFields(const V& r, const V& g, const V& b, V& p) {
        p = ((r << 2) & 0x7C00) | ((g >> 3) & 0x3E0) | (b >> 8);
    }
};

// A weight for every channel, pre-multiplied by the layout's scales.
template <class L>
struct ChannelWeights {
    uint16_t r, g, b;
    explicit ChannelWeights(int32_t w)
        : r(uint16_t(w * L::RED_SCALE)), g(uint16_t(w * L::GREEN_SCALE)), b(uint16_t(w * L::BLUE_SCALE)) {}
};

// Runs a block over a row: on long rows, first single steps of narrower
// widths until the destination is aligned to the vector size (a wide access
// that straddles two cache lines costs double), then N pixels at a time, then at most one step
// of each narrower width down to a single pixel, so that every load and store
// has the exact size of the pixels it covers (a padded copy of the last few
// pixels would stall on store forwarding, which costs short rows dearly).
// A block is a struct with "template <int M> void run(d, s, m) const" that
// handles M pixels, and constants SOURCE and MASK saying whether it reads
// src and mask (the pointers it does not read may be null).
template <int M, class Block>
BR_INLINE void runSteps(const Block& block, uint16_t*& dst, const uint16_t*& src, const uint8_t*& mask, int32_t count) {
    if (count >= M) {
        block.template run<M>(dst, src, mask);
        dst += M, count -= M;
        if constexpr (Block::SOURCE) src += M;
        if constexpr (Block::MASK) mask += M;
    }
    if constexpr (M > 1) runSteps<M / 2>(block, dst, src, mask, count);
}

template <int N, class Block>
BR_INLINE void runRow(const Block& block, uint16_t* dst, const uint16_t* src, const uint8_t* mask, int32_t count) {
    // Only rows long enough for wide steps after the lead are worth aligning.
    if (N > 8 && count >= 2 * N) {
        constexpr uintptr_t VECTOR_BYTES = 2 * N;
        const uintptr_t misalignment = reinterpret_cast<uintptr_t>(dst) % VECTOR_BYTES;
        const int32_t lead = int32_t((VECTOR_BYTES - misalignment) % VECTOR_BYTES / 2);
        runSteps<N / 2>(block, dst, src, mask, lead);
        count -= lead;
    }
    for (; count >= N; count -= N) {
        block.template run<N>(dst, src, mask);
        dst += N;
        if constexpr (Block::SOURCE) src += N;
        if constexpr (Block::MASK) mask += N;
    }
    runSteps<N / 2>(block, dst, src, mask, count);
}

// One row function compiled for each instruction set: Kind::row<Layout, N>
// with the arguments of the function type Fn.
template <class Kind, class Layout, class Fn>
struct SimdVariants;

template <class Kind, class Layout, class... A>
struct SimdVariants<Kind, Layout, void (*)(A...)> {
    static void base(A... a) { Kind::template row<Layout, 8>(a...); }
#if defined(__x86_64__) || defined(__i386__)
    __attribute__((target("avx2"))) static void avx2(A... a) { Kind::template row<Layout, 16>(a...); }
    __attribute__((target("avx512bw"))) static void avx512(A... a) { Kind::template row<Layout, 32>(a...); }
#endif

    static auto pick() -> void (*)(A...) {
#if defined(__x86_64__) || defined(__i386__)
        switch (simdLevel()) {
            case SIMD_AVX512: return avx512;
            case SIMD_AVX2: return avx2;
            default: break;
        }
#endif
        return base;
    }
};

}  // namespace br::rows
