// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's art follows the rule set in play: its balls, strips, links and
// tiles are cut at the board's cell size into the board's slots
// (content/sprite_slots.h SPRITE_BOARD_*), which the board drawing draws.
#pragma once

namespace br {

// Cuts the board's art for the rule set in play (game.ruleSet, at its
// layout's cell size) in the look the Balls option chooses; a game's start
// calls it, so a game of any rule set is drawn with art of its size. False
// when that size's page was not loaded.
bool useBoardArt();

}  // namespace br
