// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game record and the rules' hooks: see game_state.h.
#include "game/game_state.h"

#include "base/run_reset.h"
#include "game/saved_game.h"

namespace br {

namespace {

void silentSound(int32_t, int32_t) {}
void noCrossFade() {}

GameState startState() {
    GameState s{};
    for (BoardCell& cell : s.cells) {
        cell.colour = 0;
        cell.alpha = 100;
    }
    s.selectedCol = -1;
    s.selectedRow = -1;
    s.boardCursorCol = int8_t(RULE_SETS[RULES_CLASSIC].columns / 2);
    s.boardCursorRow = int8_t(RULE_SETS[RULES_CLASSIC].rows / 2);
    for (int8_t& cell : s.landing) cell = -1;
    s.humanPlaying = 1;
    return s;
}

}  // namespace

GameState game = startState();

void resetGameState() {
    uint8_t* kept = game.snapshot;  // the buffer lives for the whole run
    game = startState();
    game.snapshot = kept;
}

GameHooks defaultGameHooks() { return GameHooks{silentSound, noCrossFade, deleteSavedGame}; }

GameHooks gameHooks = defaultGameHooks();

namespace {
const ResetHook moduleReset([] {
    game = startState();  // the snapshot block goes with the memory table
    gameHooks = defaultGameHooks();
});
}  // namespace

}  // namespace br
