// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as the snapshot in "back.dat", given a correct
// digest trailer so that the reader gets past it. A game that is accepted is
// restored and played on for a few moves by the example player's decisions.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/guarded_file.h"
#include "base/random.h"
#include "game/board_rules.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "game/pop_particles.h"
#include "game/saved_game.h"

namespace {

void silentSound(int32_t, int32_t) {}
void noCrossFade() {}
void keepFiles() { br::invalidateSnapshot(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    br::gameHooks = br::GameHooks{silentSound, noCrossFade, keepFiles};
    std::vector<uint8_t> image(data, data + size);
    image.resize(size + br::TRAILER_SIZE);
    br::makeIntegrityTrailer(image.data(), int32_t(size), image.data() + size);
    br::resetGameState();
    br::clearPopParticles();
    if (!br::acceptSavedGameImage(image.data(), int32_t(image.size()))) return 0;
    if (!br::restoreSnapshot()) std::abort();

    br::seedRandom(int32_t(size));
    for (int move = 0; move < 4 && !br::game.gameEnded; ++move) {
        br::clearPopParticles();
        if (br::chooseBestMove() <= 0) break;
        const br::ExamplePlan plan = br::game.examplePlan;
        br::pickBall(plan.fromCol, plan.fromRow);
        br::actOnCell(plan.toCol, plan.toRow);
        if (br::game.level < 1 || br::game.level > br::MAX_LEVEL) std::abort();
    }
    return 0;
}
