// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of rule sets and the board's layout: see rule_sets.h.
#include "game/rule_sets.h"

#include <cstring>

#include "base/catalog.h"

namespace br {

// Classic is the game as it always was. Small and Large were tuned with the
// example player (beadranks --autoplay 200 --rules NAME, docs/performance.md):
// Small for games of a few minutes on a board of 7 x 7 with runs of four,
// Large for long games with room to build.
// clang-format off
const RuleSet RULE_SETS[RULE_SET_COUNT] = {
    // key, name, columns, rows, run length,
    // each level's {colours, balls per turn},
    // level lines (base, per level, per difficulty), joker odds (base, per difficulty, per level),
    // first balls at Easy, Medium, Hard, landing cells shown
    {"classic", N_("Classic"), 9, 9, 5,
     {{4, 2}, {5, 2}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {9, 3}, {9, 4}, {9, 4}},
     35, 5, 3, 30, 2, 1, {4, 6, 8}, false},
    {"small", N_("Small"), 7, 7, 4,
     {{5, 3}, {6, 3}, {6, 3}, {6, 3}, {7, 3}, {7, 4}, {7, 4}, {7, 4}, {7, 4}, {7, 4}},
     20, 3, 2, 30, 2, 1, {4, 5, 6}, true},
    {"large", N_("Large"), 11, 11, 5,
     {{5, 3}, {6, 3}, {6, 3}, {7, 3}, {7, 4}, {8, 4}, {8, 4}, {9, 4}, {9, 5}, {9, 5}},
     45, 6, 3, 30, 2, 1, {6, 8, 10}, true},
};
// clang-format on

int findRuleSet(const char* key) {
    if (!key) return -1;
    for (int i = 0; i < RULE_SET_COUNT; ++i)
        if (std::strcmp(RULE_SETS[i].key, key) == 0) return i;
    return -1;
}

BoardLayout boardLayoutOf(const RuleSet& rules) {
    const int32_t across = BOARD_AREA.w / rules.columns, down = BOARD_AREA.h / rules.rows;
    const int32_t cell = across < down ? across : down;
    BoardLayout layout{};
    layout.columns = rules.columns;
    layout.rows = rules.rows;
    layout.cell = cell;
    layout.ball = cell + BALL_MARGIN;
    layout.left = BOARD_AREA.x + (BOARD_AREA.w - cell * rules.columns) / 2;
    layout.top = BOARD_AREA.y + (BOARD_AREA.h - cell * rules.rows) / 2;
    return layout;
}

}  // namespace br
