// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The boards of the menus: see board_choice.h.
#include "screens/board_choice.h"

#include "base/catalog.h"
#include "base/strings.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/rule_sets.h"
#include "stage/settings.h"

namespace br {

namespace {

int cellsOf(int ruleSet) { return RULE_SETS[ruleSet].columns * RULE_SETS[ruleSet].rows; }

// Before in the order of size: fewer cells, or as many and earlier in the table.
bool before(int a, int b) { return cellsOf(a) < cellsOf(b) || (cellsOf(a) == cellsOf(b) && a < b); }

// The place of a rule set in the order of size, 0 for the smallest.
int placeOf(int ruleSet) {
    int place = 0;
    for (int other = 0; other < RULE_SET_COUNT; ++other) place += before(other, ruleSet) ? 1 : 0;
    return place;
}

}  // namespace

int boardAtPlace(int place) {
    for (int ruleSet = 0; ruleSet < RULE_SET_COUNT; ++ruleSet)
        if (placeOf(ruleSet) == place) return ruleSet;
    return -1;
}

int boardBySize(int ruleSet, int step) { return boardAtPlace(placeOf(ruleSet) + step); }

int nextBoardBySize(int ruleSet) {
    const int next = boardBySize(ruleSet, 1);
    return next >= 0 ? next : boardAtPlace(0);
}

int chosenBoard() {
    const char* key = storedBoard();
    for (int ruleSet = 0; ruleSet < RULE_SET_COUNT; ++ruleSet)
        if (strEqual(key, RULE_SETS[ruleSet].key, false)) return ruleSet;
    return RULES_CLASSIC;
}

void chooseBoard(int ruleSet) {
    if (ruleSet < 0 || ruleSet >= RULE_SET_COUNT || ruleSet == chosenBoard()) return;
    storeBoard(RULE_SETS[ruleSet].key);
    saveSettings();
}

void formatBoardLabel(char* text, size_t size, int ruleSet) {
    formatText(text, size, tr("Board: %s"), tr(RULE_SETS[ruleSet].name));
}

void formatBoardSize(char* text, size_t size, int ruleSet) {
    const RuleSet& rules = RULE_SETS[ruleSet];
    // TRANSLATORS: under the Board button of the level choice: the board's columns and rows, and the shortest line
    // that is removed.
    formatText(text, size, tr("%d x %d, lines of %d"), int(rules.columns), int(rules.rows), int(rules.runLength));
}

void playChosenBoard() {
    game.ruleSet = uint8_t(chosenBoard());
    switchHighScoresTo(game.ruleSet);
}

}  // namespace br
