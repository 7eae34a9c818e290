// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's bitmap font: hand-drawn glyphs for "!" to "~" and for the
// Latin-1 letters and signs from 0xA1 to 0xFF, on a nine-pixel cap height,
// drawn light with a dark edge on their right and lower side so that they
// read on the dark backdrop, on the tinted panels and on the board. The same
// glyphs label the pictures of the other pages.
#pragma once

#include <string>

#include "canvas.h"
#include "content/page_layout.h"

namespace assetgen {

using br::FONT_CELL_HEIGHT;
using br::FONT_CELL_WIDTH;
using br::FONT_CELLS_PER_ROW;
using br::FONT_FIRST_CHAR;
using br::FONT_LAST_CHAR;
// Glyph row 0 starts this far below the top of its cell; row 0 is the top of
// the capitals, row 8 stands on the baseline, rows 9-11 hold descenders and
// rows -3 to -1, above the capitals, hold their accents.
constexpr int FONT_TOP_ROW = 3;
constexpr int GLYPH_FIRST_ROW = -FONT_TOP_ROW;
constexpr int GLYPH_LAST_ROW = 11;
constexpr int GLYPH_ROWS = GLYPH_LAST_ROW - GLYPH_FIRST_ROW + 1;

// The font's own colours: ink from top to baseline, and its edge.
constexpr Colour FONT_TOP = rgb(255, 255, 255);
constexpr Colour FONT_BOTTOM = rgb(192, 212, 250);
constexpr Colour FONT_EDGE = rgb(14, 14, 40);

struct Glyph {
    int width = 0;
    // '#' ink, '.' empty; each row width characters; rows[0] is GLYPH_FIRST_ROW.
    const char* rows[GLYPH_ROWS] = {};
};

// The glyph of a Latin-1 character, or nullptr for characters the font lacks
// (the space, the no-break space and the control codes).
const Glyph* findGlyph(char c);

// The font page: 18 cells of 14 × 16 per row from FONT_FIRST_CHAR to
// FONT_LAST_CHAR, the colour key around the glyphs and in the empty cells.
Image renderFontPage();

// Width of a text as the game measures it: each glyph advances by its drawn
// width (ink and edge) plus one; a space by half the advance of "A".
int labelWidth(const std::string& text);
// Draws a text on a picture in the font's look, the top of the cells at y;
// ink runs from top to bottom colour, edge pixels take the edge colour.
void drawLabel(Image& img, int x, int y, const std::string& text, Colour top, Colour bottom, Colour edge);
// Raises a mask to value under the ink of a text (no edge).
void drawLabelMask(Grey& mask, int x, int y, const std::string& text, float value);

}  // namespace assetgen
