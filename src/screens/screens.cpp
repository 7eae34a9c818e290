// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the game's screens: see screens.h. Screens not registered yet
// stay empty slots, and a switch to one changes nothing.
#include "screens/screens.h"

#include "screens/choose_level_screen.h"
#include "screens/coach_hint.h"
#include "screens/game_over_screen.h"
#include "screens/game_screens.h"
#include "screens/high_scores_screen.h"
#include "screens/instructions_screen.h"
#include "screens/look_back_screen.h"
#include "screens/options_screen.h"
#include "screens/pause_screens.h"
#include "screens/title_screen.h"
#include "stage/screen_manager.h"

namespace br {

void registerGameScreens() {
    registerScreen(SCREEN_IN_GAME, enterGame, gameFrame);
    registerScreen(SCREEN_GAME_INTRO, enterGameIntro, gameIntroFrame);
    registerScreen(SCREEN_TITLE, enterTitle, runTitle);
    registerScreen(SCREEN_CHOOSE_LEVEL, enterChooseLevel, runChooseLevel);
    registerScreen(SCREEN_GAME_OVER, enterGameOver, runGameOver);
    registerScreen(SCREEN_INSTRUCTIONS, enterInstructions, runInstructions);
    registerScreen(SCREEN_HI_SCORES, enterHighScores, runHighScores);
    registerScreen(SCREEN_OPTIONS, enterOptions, runOptions);
    registerScreen(SCREEN_PAUSED, enterPaused, runPaused);
    registerScreen(SCREEN_IN_GAME_MENU, enterInGameMenu, runInGameMenu);
    registerScreen(SCREEN_LOOK_BACK, enterLookBack, runLookBack);
    // What the screens add to the state dump, after the game record.
    registerStateDump(SCREEN_HI_SCORES, dumpHighScores);
    registerStateDump(SCREEN_GAME_OVER, dumpGameOver);
    registerStateDump(SCREEN_INSTRUCTIONS, dumpInstructions);
    registerStateDump(SCREEN_IN_GAME, dumpCoachHint);
    registerStateDump(SCREEN_LOOK_BACK, dumpLookBack);
}

}  // namespace br
