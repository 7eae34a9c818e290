// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's art for the rule set in play: see board_art.h.
#include "game/board_art.h"

#include "content/page_cuts.h"
#include "game/game_state.h"
#include "stage/settings.h"

namespace br {

bool useBoardArt() { return cutBoardArt(boardLayout().cell, optionValue[OPTION_BALLS]); }

}  // namespace br
