// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two fixed sequences that bring the game up: configureGame sets the
// numbers the engine sizes itself by before it starts and reads the settings
// (the window opens in the Display option's mode), loadStartupData reads the
// hints, sprite packages with their cuts, font, sounds and high scores once
// graphics and sound have started. The sprites it cuts are named in
// content/sprite_slots.h.
#pragma once

#include <cstdint>

#include "content/sprite_slots.h"

namespace br {

// The title offers the example game (game.firstPlays) on launches before this one.
constexpr int32_t FIRST_PLAYS_LAUNCHES = 5;

void configureGame();
// False abandons the start; startupFailure() (main_loop.h) names what failed.
bool loadStartupData();

// Where the read-only data files are: another folder (ending in '/') when
// given; by default "data/" below the program's folder (the build tree), or
// when that folder is not there, the installed data folder at its place
// relative to the program's folder.
void setDataFolder(const char* folder);
// Where settings, scores and the saved game go (ending in '/').
void setSaveFolder(const char* folder);
// The languages the player asked the desktop or the browser for ("de_DE.UTF-8:fr",
// "pt-BR,en"), read at start-up: the Options screen's "Automatic".
void setPreferredLanguages(const char* list);
const char* saveFolder();

// Registers the screens at start-up: the game's own (registerGameScreens,
// screens/screens.h) unless a test puts screens of its own here.
extern void (*registerScreens)();

// The game's exit hook: saves the hint counts and the settings, with the
// Display option taken from the window's mode.
void gameExitHook();

}  // namespace br
