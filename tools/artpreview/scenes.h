// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The composed pictures of the art preview, drawn into the back buffer with
// the engine's sprite and text drawing, following the screens' own drawing
// steps: the playing screen (board, links, edge strips, tray, display), the
// title menu, the game-over screen with its panel and keyboard, the first
// page of the instructions, and the font's Latin-1 letters in words of the
// game's languages; and a game's board of any rule set drawn by the game's
// own board drawing.
#pragma once

#include <cstdint>

namespace artpreview {

// The balls must have been cut in the wanted look; showHand adds the example
// player's hand and a picked ball with its path.
void drawPlayingScreen(int level, bool showHand);
void drawTitleScreen();
void drawGameOverScreen();
void drawInstructionsScreen();
void drawLettersScreen();
// A game of the rule set (game/rule_sets.h) at a level, the board's art cut
// for it in the look (0 plain, 1 shapes) as a game's start cuts it: runs with
// their links, neighbours with their strips, a joker and balls in the corners.
void drawRuleSetBoard(uint8_t ruleSet, int level, int style);

}  // namespace artpreview
