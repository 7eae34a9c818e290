// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Options screen: the Sound, Balls and Language options as buttons, and
// Back to whichever screen opened it (the Title or the In-Game Menu), which
// writes the settings. Sound turns between Normal and Off here; Balls flips
// between the plain and the shaped balls, cut again at once; Language steps
// through Automatic and each language, every text changing at once.
#pragma once

#include <cstdint>

#include "stage/settings.h"

namespace br {

constexpr int OPTION_TEXT_SIZE = 64;

// The widget slots of the screen.
enum OptionsSlot : int {
    OPTIONS_SLOT_BACK = 0,
    OPTIONS_SLOT_SOUND = 2,
    OPTIONS_SLOT_BALLS = 4,
    OPTIONS_SLOT_LANGUAGE = 6
};

// The labels "Display: %s" ... "Game Hints: %s" with the current value names.
extern char optionTexts[OPTION_COUNT][OPTION_TEXT_SIZE];
// "Language: Automatic", "Language: Deutsch"...
extern char languageText[OPTION_TEXT_SIZE];

void formatOptionTexts();
// Formats the labels, puts them on their buttons and plays the confirmation
// at the volume just chosen.
void refreshOptionButtons();

bool enterOptions(uint8_t argument);
void runOptions();

}  // namespace br
