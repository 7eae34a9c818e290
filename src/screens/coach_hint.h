// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coach's hint on the playing screen: asked for with H, a controller's Y
// or the game menu's Hint, thought out a slice a frame (the board keeps its
// pace; the web page has one thread), then shown as the player's own path
// preview is shown, the ball and its target framed, until the board changes.
// Each hint shown counts in game.hintsUsed, once for a position.
#pragma once

#include <cstdint>
#include <string>

namespace br {

enum CoachHintState : uint8_t {
    COACH_HINT_NONE = 0,
    COACH_HINT_THINKING = 1,
    COACH_HINT_SHOWN = 2,
    COACH_HINT_NO_MOVE = 3,  // nothing can move: said until the board changes
};

// Asks the coach about the position on the board; nothing in the example
// game, in an ended game or while the same position's hint thinks or shows.
void askForCoachHint();
// Once a frame on the playing screen: a slice of thought, and a hint dropped
// once the board is no longer the one it was asked for.
void runCoachHint();
// The hint as the last run left it (draws only).
void drawCoachHint();
CoachHintState coachHintState();
// Forgets any hint (a new game, the end of one).
void dropCoachHint();
// `,"coachHint":{...}` for the state dump.
void dumpCoachHint(std::string& json);

}  // namespace br
