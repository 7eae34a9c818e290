// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Per-pixel cost of each way of drawing a sprite, through drawSprite as the
// game calls it, on a full 240 x 320 target and on a 28 x 28 sprite, next to
// memcpy of the same bytes. Full-screen rows run at every instruction-set
// level the CPU has (0 baseline SSE2, 1 AVX2, 2 AVX-512); sprites at the best.
// Figures and the command are in docs/performance.md.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/row_vectors.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprites.h"
#include "platform/display.h"
#include "platform/memory/memory_display.h"

namespace {

using namespace br;

constexpr SpriteId SCREEN_KEYED = 10, SCREEN_OPAQUE = 11, BALL_KEYED = 12, BALL_OPAQUE = 13;
constexpr int BALL_SIDE = 28;

// Random pixels, a tenth of them the colour key, and a random mask.
void makePicture(SpriteId id, uint16_t w, uint16_t h, bool keyed, std::mt19937& random) {
    createSprite(id, w, h, 16);
    createMask(id, w, h);
    Sprite* s = spriteRecord(id);
    auto* p = reinterpret_cast<uint16_t*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        p[i] = uint16_t(random());
        if (p[i] == colourKey() || (keyed && random() % 10 == 0)) p[i] = keyed ? colourKey() : 0;
        s->mask[i] = uint8_t(random());
    }
    scanColourKey(id);
}

// Graphics on a memory display, started once for the whole program.
void startOnce() {
    static platform::MemoryDisplay display({240, 320, 2, 480, 16, platform::DISPLAY_FORMAT_565});
    // Another benchmark may have reset the engine since.
    if (graphicsStarted() && isSpriteValid(BALL_OPAQUE)) return;
    platform::Backend backend = platform::standInBackend();
    backend.display = &display;
    platform::installBackend(backend);
    setScreenMode(240, 320, 16, 1);
    startGraphics();
    setColourKey(128, 0, 168);
    std::mt19937 random(7);
    makePicture(SCREEN_KEYED, 240, 320, true, random);
    makePicture(SCREEN_OPAQUE, 240, 320, false, random);
    makePicture(BALL_KEYED, BALL_SIDE, BALL_SIDE, true, random);
    makePicture(BALL_OPAQUE, BALL_SIDE, BALL_SIDE, false, random);
    auto* back = reinterpret_cast<uint16_t*>(spritePixels(0));
    for (int i = 0; i < 240 * 320; ++i) back[i] = uint16_t(random());
}

struct Case {
    const char* name;
    uint8_t flags;
    int16_t alpha;
    bool keyed;
};

constexpr Case CASES[] = {
    {"opaque_copy", 0, -1, false},
    {"keyed_copy", 0, -1, true},
    {"solid", DRAW_SOLID, -1, true},
    {"tint_30", DRAW_TINT, 30, true},
    {"blend_30", DRAW_BLEND, 30, true},
    {"blend_50", DRAW_BLEND, 50, true},
    {"tinted_copy_30", DRAW_TINTED_COPY, 30, true},
    {"mask_colour", DRAW_MASK | DRAW_SOLID, -1, true},
    {"mask_copy", DRAW_MASK, -1, true},
};

void perPixel(benchmark::State& state, int64_t pixels) {
    state.SetItemsProcessed(state.iterations() * pixels);
    state.counters["time/px"] =
        benchmark::Counter(double(pixels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void fullScreen(benchmark::State& state, const Case& c) {
    startOnce();
    rows::limitSimdLevel(rows::SimdLevel(state.range(0)));
    if (state.range(0) > rows::bestSimdLevel()) {
        state.SkipWithError("level not available on this CPU");
        return;
    }
    const SpriteId id = c.keyed ? SCREEN_KEYED : SCREEN_OPAQUE;
    for (auto _ : state) {
        drawSprite(id, 0, 0, c.flags, makeColour(255, 0, 0), c.alpha);
        benchmark::ClobberMemory();
    }
    perPixel(state, 240 * 320);
    rows::limitSimdLevel(rows::SIMD_AVX512);
}

void ball(benchmark::State& state, const Case& c) {
    startOnce();
    const SpriteId id = c.keyed ? BALL_KEYED : BALL_OPAQUE;
    int x = 0;
    for (auto _ : state) {
        drawSprite(id, 12 + x, 67 + x, c.flags, makeColour(255, 0, 0), c.alpha);
        x = (x + 24) % 192;
        benchmark::ClobberMemory();
    }
    perPixel(state, BALL_SIDE * BALL_SIDE);
}

void copyBytes(benchmark::State& state, int64_t pixels) {
    std::vector<uint16_t> from(size_t(pixels), 0x1234);
    std::vector<uint16_t> to(size_t(pixels), 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size_t(pixels) * 2);
        benchmark::ClobberMemory();
    }
    perPixel(state, pixels);
}

[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("full/memcpy", copyBytes, int64_t(240 * 320));
    for (const Case& c : CASES)
        benchmark::RegisterBenchmark((std::string("full/") + c.name).c_str(), fullScreen, c)
            ->ArgName("simd")
            ->DenseRange(0, 2);
    benchmark::RegisterBenchmark("ball/memcpy", copyBytes, int64_t(BALL_SIDE * BALL_SIDE));
    for (const Case& c : CASES) benchmark::RegisterBenchmark((std::string("ball/") + c.name).c_str(), ball, c);
    return true;
}();

}  // namespace
