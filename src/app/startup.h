// The two fixed sequences that bring the game up: configureGame sets the
// numbers the engine sizes itself by before it starts, loadStartupData reads
// the settings, hints, sprite packages with their cuts, font, sounds and high
// scores once graphics and sound have started, into the sprite slots that
// game/sprite_ids.h names.
#pragma once

#include <cstdint>

#include "game/sprite_ids.h"

namespace br {

enum BallStyle { BALL_STYLE_PLAIN = 0, BALL_STYLE_SHAPES = 1 };

// Bits of uiFlags.
enum : uint8_t {
    UI_ON_SCREEN_KEYBOARD = 1,  // name entry uses the on-screen keyboard (its key caps are cut)
    UI_KEY_NAVIGATION = 2,      // the arrow keys move between the menus' buttons
};
// The game sets the on-screen keyboard and leaves key navigation off.
extern uint8_t uiFlags;
// The title offers the example game (game.firstPlays) on launches before this one.
constexpr int32_t FIRST_PLAYS_LAUNCHES = 5;

void configureGame();
// False abandons the start; startupFailure() (main_loop.h) names what failed.
bool loadStartupData();
void cutBallSprites(int style);

// Where the read-only data files are: by default "data/" below the program's
// folder; another folder (ending in '/') replaces it.
void setDataFolder(const char* folder);
// Where settings, scores and the saved game go (ending in '/').
void setSaveFolder(const char* folder);
const char* saveFolder();

// Registers the screens at start-up; screens of the game's menus and playing
// field put themselves here, tests put screens of their own.
extern void (*registerScreens)();

// The game's exit hook: saves the hint counts and the settings.
void gameExitHook();

}  // namespace br
