// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The High Scores screen: the first fifteen ranks of a board's high-score
// table with name and score, the arrows that turn to the table of the next
// smaller or larger board (it opens on the board chosen for new games), Back
// to the Title, which puts the table of the board in play back, and Reset
// Scores, which asks first and on Yes puts the made-up default table into
// the file of the table on show.
#pragma once

#include <cstdint>
#include <string>

namespace br {

// The widget slots of the screen.
enum HighScoresSlot : int {
    HIGH_SCORES_SLOT_BACK = 0,
    HIGH_SCORES_SLOT_RESET = 2,
    HIGH_SCORES_SLOT_YES = 3,
    HIGH_SCORES_SLOT_NO = 4,
    HIGH_SCORES_SLOT_PREVIOUS = 5,
    HIGH_SCORES_SLOT_NEXT = 6,
};
constexpr int32_t HIGH_SCORES_SHOWN = 15;  // lines in the list, whatever the table holds

// The reset is asking "Are you sure?"; false on entering the screen.
extern bool confirmReset;
// The rule set whose table the screen had highScores take last (useHighScoresOf):
// the table on show, and once the screen is left, the rule set in play again.
extern int scoresShown;

bool enterHighScores(uint8_t argument);
void runHighScores();
// Its key in the state dump: "confirmReset".
void dumpHighScores(std::string& json);

}  // namespace br
