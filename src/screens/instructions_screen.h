// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Instructions screen: five pages of how to play, most with a small
// picture drawn from the game's own sprites and one of what each board
// brings, turned with the arrow buttons under a cross-fade; it can also start
// the example game, which comes back here on the first page.
#pragma once

#include <cstdint>
#include <string>

namespace br {

constexpr int INSTRUCTION_PAGES = 6;

// The widget slots of the screen.
enum InstructionsSlot : int {
    INSTRUCTIONS_SLOT_PREVIOUS = 0,
    INSTRUCTIONS_SLOT_BACK = 1,
    INSTRUCTIONS_SLOT_NEXT = 2,
    INSTRUCTIONS_SLOT_EXAMPLE = 3,
};

// The page shown, 0 ... INSTRUCTION_PAGES - 1.
extern int instructionPage;

// The enter handler (argument ignored; always accepts) opens the first page.
bool enterInstructions(uint8_t argument);
void runInstructions();
// Its key in the state dump: "instructionPage".
void dumpInstructions(std::string& json);

}  // namespace br
