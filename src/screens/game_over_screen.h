// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The GameOver screen, after every finished game: the end message and the
// result; a score above the fifteenth of the high-score table asks for the
// player's name (on-screen keyboard or typed characters; a character beyond
// Latin-1's is refused with a notice) and enters it into the table of the
// game's rule set and its file; then "Restart" (a new game at the same
// difficulty), "End" (the Title) or "Look Back" (the game's costliest
// moves). A game in which the coach gave hints says how many. A game left
// by Save passes straight through to the Title.
#pragma once

#include <cstdint>
#include <string>

#include "base/catalog.h"

namespace br {

constexpr int GAME_OVER_NAME_FIELD = 1;  // widget slots
constexpr int GAME_OVER_END = 0;
constexpr int GAME_OVER_RESTART = 2;
constexpr int GAME_OVER_LOOK_BACK = 3;
// enterGameOver's argument: coming back from the look back, the result
// already entered.
constexpr uint8_t GAME_OVER_AGAIN = 1;

// The notice that answers a refused character.
constexpr char NAME_CHARACTER_REFUSED_NOTICE[] = N_("Only letters of Western European\nlanguages can be typed.");

// The result of this visit beats the fifteenth rank and the name is not yet
// confirmed.
extern bool newHighScore;

bool enterGameOver(uint8_t argument);
void runGameOver();
// Its key in the state dump: "newHighScore".
void dumpGameOver(std::string& json);

// The program closes: a result that would have entered the table (during the
// end message or the name entry) goes in now, under the name typed so far
// (the stored last name when none is). True when it was entered.
bool recordResultOnClose();

}  // namespace br
