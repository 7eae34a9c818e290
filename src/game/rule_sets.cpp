// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of rule sets and the board's layout: see rule_sets.h.
#include "game/rule_sets.h"

#include <cstring>

namespace br {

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
