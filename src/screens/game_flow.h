// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps of the game's flow that several screens take: the example game
// started from a menu. The screens call these instead of one another, so each
// step is written once.
#pragma once

#include <cstdint>

namespace br {

// Starts an Easy example game through its countdown that comes back to
// returnScreen afterwards (an ExampleReturn, game/example_player.h): no fade,
// no sound (the tests start it so).
void startExampleGame(uint8_t returnScreen);
// A menu's "Watch Example": the cross-fade, the example game, the choice's sound.
void watchExampleGame(uint8_t returnScreen);

}  // namespace br
