// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The furniture every menu screen shares: the scrolling backdrop with its
// border, the title logo, the version text, centred text lines and the
// tinted, half-transparent panel behind pause text, menus and results.
// Positions follow the layout's size and scale in screenManager.
#pragma once

#include <cstdint>

namespace br {

constexpr int32_t BACKDROP_TILE_SIZE = 80;  // the scroll runs 1 ... 80, then 0
constexpr int32_t CENTRED_LINE_STEP = 14;   // drawCentredLine's line spacing, in scaled pixels

// A panel of cols x (rows x 1.4) pieces centred on the screen, raised by
// lift x 1.4 pieces' worth of scaled pixels, in the tint colour at half strength.
void drawPanel(int32_t cols, int32_t rows, uint16_t tint, int32_t lift);
// The same panel of cols x rows pieces with its top left corner at (x, y).
void drawPanelPieces(int32_t x, int32_t y, int32_t cols, int32_t rows, uint16_t tint);
constexpr int32_t PANEL_PIECE_SIZE = 16;  // in scaled pixels
// The tiled backdrop, one pixel further up than last time, and the border.
void drawBackdrop();
// How far the backdrop has crept up (0 ... 80).
int32_t backdropScroll();
void drawLogo();
// "v" and the version in the version glyphs, from (x, y) to the right.
void drawVersion(int32_t x, int32_t y);
// A question that must be answered before anything else happens (Reset
// Scores, the in-game menu's Restart and Quit): a reddish panel in the middle
// of the screen with the question and a second line, and the place of its
// Yes and No buttons below them, side by side.
void drawQuestion(const char* question, const char* detail);
constexpr int32_t QUESTION_ANSWER_Y = 160;     // the buttons' top, scaled by the layout
constexpr int32_t QUESTION_ANSWER_SHIFT = 45;  // Yes this far left of the middle, No as far right
constexpr int16_t QUESTION_ANSWER_PIECES = 4;
// One line of text centred on the screen at y; y moves to the next line.
void drawCentredLine(int32_t& y, const char* text);

}  // namespace br
