// The table of the game's screens: see screens.h. Screens not registered yet
// stay empty slots, and a switch to one changes nothing.
#include "screens/screens.h"

#include "frame/screen_manager.h"
#include "screens/game_screens.h"

namespace br {

void registerGameScreens() {
    registerScreen(SCREEN_IN_GAME, enterGame, gameFrame);
    registerScreen(SCREEN_GAME_INTRO, enterGameIntro, gameIntroFrame);
}

}  // namespace br
