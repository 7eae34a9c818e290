// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two screens that lie over a running game: Paused Mode, a dim panel with
// "Game Paused...", and the In-Game Menu (Continue, Save, Options, Restart,
// Quit). Both keep drawing the board underneath and both are toggles: asking
// for either of them while one of them is shown resumes the game. Leaving the
// game for them takes a snapshot of it and resuming restores it, on the buffer
// that also serves undo. Restart and Quit drop the game, so the menu asks
// first (Yes, or No and Escape, which leave the menu as it was).
#pragma once

#include <cstdint>

namespace br {

// The widget slots of the In-Game Menu.
enum InGameMenuSlot : int {
    MENU_SLOT_QUIT = 0,
    MENU_SLOT_CONTINUE = 1,
    MENU_SLOT_SAVE = 2,
    MENU_SLOT_OPTIONS = 3,
    MENU_SLOT_RESTART = 4,
    // The answers to "Restart this game?" and "Quit this game?", shown while asked.
    MENU_SLOT_YES = 5,
    MENU_SLOT_NO = 6,
    MENU_SLOT_HINT = 7,
    MENU_SLOT_LOOK_BACK = 8,
};

// Enter handlers (the argument is ignored): true when the screen is entered
// from the game or from Options; asked for from either of the two screens
// they resume the game and answer false.
bool enterPaused(uint8_t argument);
bool enterInGameMenu(uint8_t argument);
void runPaused();
void runInGameMenu();

}  // namespace br
