// The table of the game's screens: see screens.h. Screens not registered yet
// stay empty slots, and a switch to one changes nothing.
#include "screens/screens.h"

#include "frame/screen_manager.h"

namespace br {

void registerGameScreens() {}

}  // namespace br
