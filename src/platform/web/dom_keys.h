// The web page's keys: a browser's key codes (KeyboardEvent.keyCode) as the
// platform key codes of key_codes.h, and which of them the page leaves to the
// browser. Plain code, so that the desktop build tests it too.
#pragma once

#include <cstdint>

namespace br::platform {

// The platform key code of a browser key code, or 0 for a key the game is not
// given. Space is the Select key and Backspace the undo button, as on the
// desktop; F11 and F12 stay the browser's (its whole screen, its tools).
uint32_t keyCodeOfDomKey(uint32_t domKeyCode);

// True when the page should keep the browser from acting on a key the game
// took: arrows and Space would scroll the page, Backspace and '/' have
// browser meanings. Function keys and anything held with Ctrl or Meta stay
// the browser's (reload, find, its menus).
bool domKeyBelongsToGame(uint32_t domKeyCode, bool ctrlOrMeta);

}  // namespace br::platform
