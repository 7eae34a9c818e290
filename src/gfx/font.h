// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Bitmap fonts and text: a grid of equal cells on a page is cut into one
// trimmed glyph sprite per character, whose width plus one is its advance (an
// empty cell gives none and advances by nothing); one line is drawn with
// optional centring and drop shadow, measured, or a paragraph is wrapped to a
// width. Text is single-byte Latin-1, read as unsigned bytes. Each font owns
// 256 slots at the end of the sprite table.
#pragma once

#include <cstdint>

#include "gfx/sprites.h"

namespace br {

// Text flags; callers pass them as numbers, so the values are fixed.
enum : uint8_t {
    TEXT_CENTRE = 0x01,  // x is the centre of the line (of the box, when wrapping)
    TEXT_FIXED = 0x02,   // every character advances by the font's fixed advance
    TEXT_SHADOW = 0x04,  // a black drop shadow under each glyph
    TEXT_BLEND = 0x08,   // glyphs drawn with DRAW_BLEND
    TEXT_TINTED = 0x10,  // glyphs drawn with DRAW_TINTED_COPY
    TEXT_SOLID = 0x20,   // glyphs drawn with DRAW_SOLID
    TEXT_TINT = 0x40,    // glyphs drawn with DRAW_TINT (wins over the others)
    TEXT_MEASURE = 0x80  // drawWrappedText only measures
};

constexpr uint32_t DEFAULT_FONT_COUNT = 1;
// Latin-1's no-break space: measured and drawn as a space, never broken.
constexpr uint8_t NO_BREAK_SPACE = 0xA0;
constexpr uint32_t FONT_SLOTS = 256;
// drawWrappedText assembles each line in a buffer of this size.
constexpr uint32_t TEXT_LINE_CAPACITY = 1024;

struct Font {
    int32_t firstSlot;             // sprite slot of glyph 0
    uint16_t glyphCount;           // at most 256
    uint8_t firstChar;             // character of glyph 0
    uint16_t advance[FONT_SLOTS];  // trimmed glyph width + 1; 0 for an empty cell
    uint16_t fixedAdvance;         // cell width - 2, for TEXT_FIXED
    uint16_t lineHeight;           // the cell height
    bool defined;
    uint8_t defaultMode;  // draw flags of glyphs when no text flag picks a mode
};

// The font count used when the table is made (reduced to what the sprite
// table can hold); ignored once it exists.
void setFontCount(uint32_t count);
uint32_t fontCount();
bool makeFontTable();
void freeFontTable();
// The record of font index, or nullptr.
Font* fontRecord(uint32_t index);

void defineFont(SpriteId src, uint16_t x0, uint16_t y0, uint16_t cellWidth, uint16_t cellHeight, uint16_t cellsPerRow,
                uint8_t firstChar, uint8_t lastChar, uint8_t cutFlags);
void selectFont(uint32_t index);
// The index selectFont last chose.
uint32_t selectedFont();
uint16_t textWidth(const char* text, uint8_t flags);
uint16_t lineHeight();
void drawText(int32_t x, int32_t y, const char* text, uint8_t flags, uint16_t colour, int16_t alpha);
// The box the texts drawn next belong in (a button's face, a panel, a column
// of a page), for the check that every text of every language stays in its
// place; the whole screen until a caller sets one. Drawing is not affected.
void setTextFrame(int32_t left, int32_t top, int32_t right, int32_t bottom);
void clearTextFrame();
// A line drawText drew: the text, where it went and the frame it belongs in.
struct DrawnText {
    const char* text;
    int32_t left, top, right, bottom;
    int32_t frameLeft, frameTop, frameRight, frameBottom;
};
// Told of every line drawn (nullptr: nobody); the tests' only.
void setTextObserver(void (*observer)(const DrawnText&));
// Breaks text into lines no wider than maxWidth (a longer word stands alone)
// and draws them one line height apart; answers the height used.
uint16_t drawWrappedText(int32_t x, int32_t y, uint16_t maxWidth, const char* text, uint8_t flags, uint16_t colour,
                         int16_t alpha);

}  // namespace br
