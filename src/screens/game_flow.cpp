// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared steps of the game's flow: see game_flow.h.
#include "screens/game_flow.h"

#include "game/example_player.h"
#include "game/game_state.h"
#include "screens/game_screens.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"

namespace br {

void startExampleGame(uint8_t returnScreen) {
    game.difficulty = 1;
    switchScreen(SCREEN_GAME_INTRO, GAME_START_EXAMPLE);
    prepareExampleGame(returnScreen);
}

void watchExampleGame(uint8_t returnScreen) {
    beginTransition();
    startExampleGame(returnScreen);
    playEffect(GAME_SOUND_WOBBLE_1, 0);
}

}  // namespace br
