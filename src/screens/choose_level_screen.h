// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Choose Level screen: continue the saved game, start a new one at one of
// the three difficulties on the board chosen with the Board button (each tap
// the next board by size, kept in config.xml), or watch the example game.
#pragma once

#include <cstdint>

namespace br {

// The widget slots of the screen.
enum ChooseLevelSlot : int {
    CHOOSE_SLOT_EASY = 0,
    CHOOSE_SLOT_MEDIUM = 1,
    CHOOSE_SLOT_HARD = 2,
    CHOOSE_SLOT_BACK = 3,
    CHOOSE_SLOT_CONTINUE = 4,
    CHOOSE_SLOT_EXAMPLE = 5,
    CHOOSE_SLOT_BOARD = 6,
};

bool enterChooseLevel(uint8_t argument);
void runChooseLevel();

}  // namespace br
