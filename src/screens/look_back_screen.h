// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Look Back screen: the game's costliest moves by the coach's reckoning
// (game/look_back.h), one page each: the board before the move, the move
// made framed in red and the coach's in yellow, and the points the coach's
// move could have been worth over the moves after it. Entered from the game
// over screen (Back returns there) or from the game menu (Back returns to the
// menu, the game still in progress).
#pragma once

#include <cstdint>
#include <string>

namespace br {

enum LookBackFrom : uint8_t { LOOK_BACK_FROM_GAME_OVER = 0, LOOK_BACK_FROM_MENU = 1 };

enum LookBackSlot : int { LOOK_BACK_SLOT_BACK = 0, LOOK_BACK_SLOT_PREVIOUS = 1, LOOK_BACK_SLOT_NEXT = 2 };

bool enterLookBack(uint8_t from);
void runLookBack();
// Entered from the game menu: the game is still in progress under it.
bool lookBackOverGame();
// `,"lookBack":{...}` for the state dump.
void dumpLookBack(std::string& json);

}  // namespace br
