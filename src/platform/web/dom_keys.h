// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The modifier keys held with a key, as the page reports them.
enum DomModifiers : uint32_t { DOM_CTRL = 1, DOM_META = 2, DOM_ALT = 4 };

// True when the game is given the key's press or release: a key pressed with
// Ctrl or Meta held is the browser's (Ctrl+P prints, it does not pause the
// game), unless it is a modifier itself or Ctrl+Z, the game's undo (the page
// keeps it from the browser too); releases always go, so that no key
// stays down in the game.
bool domKeyGoesToGame(uint32_t domKeyCode, uint32_t modifiers, bool down);

// True when the page should keep the browser from acting on a key the game
// took: arrows and Space would scroll the page, Backspace and '/' have
// browser meanings. Function keys, Tab and anything held with Ctrl, Meta or
// Alt stay the browser's too (reload, find, back, its menus).
bool domKeyBelongsToGame(uint32_t domKeyCode, uint32_t modifiers);

}  // namespace br::platform
