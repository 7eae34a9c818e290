// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The boards as the menus offer them: the rule sets in the order of their
// size, smallest first (Small, Classic, Large), the one chosen for new games
// (kept by its key in config.xml, stage/settings.h), and the words that
// describe a board.
#pragma once

#include <cstddef>

namespace br {

// The rule set (a RuleSetIndex) at a place in the order of size, 0 for the
// smallest, or -1 past either end.
int boardAtPlace(int place);
// The rule set step places away from ruleSet in the order of size, or -1 past either end.
int boardBySize(int ruleSet, int step);
// The rule set after ruleSet in the order of size, the smallest after the largest.
int nextBoardBySize(int ruleSet);
// The rule set chosen for new games: the one config.xml names (its key in any
// case), Classic when it names none or one this game does not know.
int chosenBoard();
// Chooses the rule set for new games and writes config.xml; nothing when it is chosen already.
void chooseBoard(int ruleSet);
// Out of a game: the chosen board becomes the one in play (game.ruleSet), with
// its high-score table, so that its saved game is the one Continue offers,
// its best score the one shown, and the example plays on it.
void playChosenBoard();
// "Board: Large", in the language shown.
void formatBoardLabel(char* text, size_t size, int ruleSet);
// "11 x 11, lines of 5", in the language shown.
void formatBoardSize(char* text, size_t size, int ruleSet);

}  // namespace br
