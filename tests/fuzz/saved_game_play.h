// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// For the saved-game fuzz targets: a whole image taken as a file of the rule
// set played is, when accepted, restored and played on for a few moves by
// the example player's decisions, with hooks that touch no file. What the
// game then holds must be what the rules can reach.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "base/random.h"
#include "game/board_rules.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "game/pop_particles.h"
#include "game/saved_game.h"

namespace fuzzed_game {

inline void silentSound(int32_t, int32_t) {}
inline void noCrossFade() {}
inline void keepFiles() { br::invalidateSnapshot(); }

// The landing cells free cells of the board, each at most once.
inline void checkLandingCells() {
    for (int i = 0; i < br::MAX_BALLS_PER_TURN; ++i) {
        const int8_t cell = br::game.landing[i];
        if (cell == -1) continue;
        if (cell < 0 || cell >= br::cellCount() || br::game.cells[cell].colour != br::COLOUR_EMPTY) std::abort();
        for (int j = 0; j < i; ++j)
            if (br::game.landing[j] == cell) std::abort();
    }
}

// The image offered to the rule set's reader; answers whether it was taken.
inline bool playSavedGame(uint8_t ruleSet, const uint8_t* image, int32_t length, int32_t seed) {
    br::gameHooks = br::GameHooks{silentSound, noCrossFade, keepFiles};
    br::resetGameState();
    br::game.ruleSet = ruleSet;
    br::clearPopParticles();
    if (!br::acceptSavedGameImage(image, length)) return false;
    if (!br::restoreSnapshot()) std::abort();
    checkLandingCells();
    br::seedRandom(seed);
    for (int move = 0; move < 4 && !br::game.gameEnded; ++move) {
        br::clearPopParticles();
        if (br::chooseBestMove() <= 0) break;
        const br::ExamplePlan plan = br::game.examplePlan;
        br::pickBall(plan.fromCol, plan.fromRow);
        br::actOnCell(plan.toCol, plan.toRow);
        if (br::game.level < 1 || br::game.level > br::MAX_LEVEL) std::abort();
        if (!br::game.gameEnded) checkLandingCells();
    }
    return true;
}

}  // namespace fuzzed_game
