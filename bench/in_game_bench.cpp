// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One frame of the In Game screen as the game runs it (drawing and logic,
// without the presentation), in its busiest state for each rule set: a full
// board but for a lane, one ball picked and the stylus far away, so the path preview shimmers along a
// long path, and all 40 flying balls in the air. The real artwork and font
// come from the generated data files, loaded by the game's own start-up.
// Figures and the command are in docs/performance.md.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "base/random.h"
#include "base/run_reset.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "game/pop_particles.h"
#include "gfx/graphics.h"
#include "platform/backend.h"
#include "platform/memory/memory_display.h"
#include "screens/game_screens.h"
#include "stage/input.h"
#include "stage/screen_manager.h"

namespace {

using namespace br;

// The clock the frames read; the benchmark moves it one frame period per frame.
struct BenchClock : platform::Clock {
    uint32_t now = 0;
    uint32_t tickCount() override { return now; }
    void sleep(uint32_t ms) override { now += ms; }
};

void launchAll() {
    for (int i = 0; i < POP_PARTICLE_COUNT; ++i) {
        PopParticle& p = popParticles[i];
        p = PopParticle{
            1,     int16_t(12 + 5 * i), int16_t(67 + 4 * i), 0, int16_t(i % 9 - 4), int16_t(-8 - i % 5), int8_t(i % 9),
            POP_UP};
    }
}

void BM_InGameFrame(benchmark::State& state) {
    static platform::MemoryDisplay display({240, 320, 2, 480, 16, platform::DISPLAY_FORMAT_565});
    static BenchClock clock;
    resetAllModules();
    platform::Backend backend = platform::standInBackend();
    backend.display = &display;
    backend.clock = &clock;
    platform::installBackend(backend);
    char saves[] = "/tmp/beadranks-bench-XXXXXX";
    if (!mkdtemp(saves)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string saveFolder = std::string(saves) + "/";
    setSaveFolder(saveFolder.c_str());
    setDataFolder(BEADRANKS_BENCH_DATA_DIR "/");
    configureGame();
    if (!startGraphics() || !loadStartupData()) {
        state.SkipWithError("the game's data files did not load");
        return;
    }
    game.difficulty = 2;
    game.ruleSet = uint8_t(state.range(0));
    enterGame(GAME_START_NEW);
    screenManager.currentScreen = SCREEN_IN_GAME;
    // The board full of balls in a fixed pattern without runs, but for a
    // lane of free cells along the second row and down the last column: the
    // picked ball at the top left, the stylus over the bottom right cell.
    const int lastCol = boardColumns() - 1, lastRow = boardRows() - 1;
    for (int col = 0; col <= lastCol; ++col)
        for (int row = 0; row <= lastRow; ++row)
            cellAt(col, row).colour =
                row == 1 || (col == lastCol && row > 1) ? COLOUR_EMPTY : int8_t((col + 2 * row) % 7);
    pickBall(0, 0);
    const BoardLayout layout = boardLayout();
    updateStylus(int16_t(cellCentreX(layout, lastCol)), int16_t(cellCentreY(layout, lastRow)));
    if (!hasSelection() || findPath(0, 0, lastCol, lastRow) != lastCol + lastRow) {
        state.SkipWithError("the board is not as laid out");
        return;
    }
    for (auto _ : state) {
        launchAll();
        clock.now += 31;
        gameFrame();
    }
    int flying = 0;
    for (const PopParticle& p : popParticles) flying += p.flying;
    state.counters["flying"] = flying;  // still in the air after the last frame
    resetAllModules();
    std::filesystem::remove_all(saves);
}
BENCHMARK(BM_InGameFrame)->Arg(RULES_CLASSIC)->Arg(RULES_SMALL)->Arg(RULES_LARGE)->Unit(benchmark::kMicrosecond);

}  // namespace
