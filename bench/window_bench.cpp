// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of showing one whole changed picture in a desktop window: the 240 x 320
// 5-6-5 picture converted and scaled into an 8-8-8 window (the usual X11 and
// Wayland format) at scale 1 to 3, and into a 16-bit window through the table.
// The window is as large as the scaled picture (scale 3: 1920 x 1080, letterboxed),
// a fresh band of every row each time, as the title's scrolling backdrop asks.
// Figures and the command are in docs/performance.md.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "base/screen_size.h"
#include "platform/sdl/window_picture.h"

namespace {

using namespace br;
using namespace br::platform;

void convertWholePicture(benchmark::State& state, const PixelFormat& format) {
    const int scale = int(state.range(0));
    std::vector<uint16_t> picture(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT);
    std::mt19937 random(7);
    for (uint16_t& p : picture) p = uint16_t(random());
    const int width = scale == 3 ? 1920 : SCREEN_WIDTH * scale, height = scale == 3 ? 1080 : SCREEN_HEIGHT * scale;
    const size_t pitch = size_t(width) * size_t(format.bytesPerPixel);
    std::vector<uint8_t> window(pitch * size_t(height));
    PixelTable table;
    table.build(format);
    const Placement placement = placePicture(width, height, SCREEN_WIDTH, SCREEN_HEIGHT);
    const WindowPixels target{window.data(), pitch, width, height};
    for (auto _ : state) {
        const RowBand written = convertRows565(picture.data(), SCREEN_WIDTH * 2, SCREEN_WIDTH, {0, SCREEN_HEIGHT - 1},
                                               placement, table, target);
        benchmark::DoNotOptimize(written);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * SCREEN_WIDTH * SCREEN_HEIGHT * scale * scale *
                            format.bytesPerPixel);
}

void BM_ConvertPictureXrgb8888(benchmark::State& state) { convertWholePicture(state, PixelFormat{}); }
BENCHMARK(BM_ConvertPictureXrgb8888)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

void BM_ConvertPicture565Window(benchmark::State& state) {
    convertWholePicture(state, PixelFormat{2, 0xF800, 0x07E0, 0x001F});
}
BENCHMARK(BM_ConvertPicture565Window)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
