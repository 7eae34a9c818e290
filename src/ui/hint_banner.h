// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hints shown to the player: during a real game a pending hint of the
// registry (frame/hints.h) appears as a short banner over the top of the
// board, one at a time, for three seconds, without stopping play or input.
// Showing a hint clears its pending mark, counts it and marks it for the rest
// of the game (a hint shows at most once a game), so that its limit and the
// Game Hints option hold across runs.
#pragma once

#include <cstdint>

namespace br {

constexpr uint32_t HINT_BANNER_MS = 3000;

// Once per frame of a real game, over the board: draws the hint on show and,
// when none is, takes the first pending one (the lowest slot).
void drawHintBanner();
// Takes the banner away (the game ended, or an example is playing); the hint
// stays counted.
void dropHintBanner();
// The slot on show, -1 for none.
int hintOnShow();

}  // namespace br
