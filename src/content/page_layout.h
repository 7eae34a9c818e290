// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the artwork lies: the board's geometry on screen and every piece's
// rectangle on its sprite page. The asset generator (tools/assetgen) draws the
// pages by these rectangles and start-up cuts the sprites from them
// (page_cuts.h), so a piece that moves or changes size changes here alone,
// plus the art that really changes. Everything is in picture pixels.
#pragma once

#include <cstdint>

#include "base/catalog.h"
#include "base/screen_size.h"

namespace br {

struct PageRect {
    int32_t x, y, w, h;
};

// ---- The board on screen. Every rule set's board is centred in this area
// above the tray, with the largest square cell that fits (game/rule_sets.h);
// its frame is drawn around the area.
constexpr PageRect BOARD_AREA = {12, 67, 216, 216};
constexpr int32_t BALL_MARGIN = 4;  // a ball picture is this much larger than its cell: it overlaps its tile
// The Classic board's art, on the desktop and graphics pages: its cell
// (BOARD_AREA.w over nine columns) and its ball picture.
constexpr int BOARD_SIZE = 9;
constexpr int32_t CELL_PIXELS = BOARD_AREA.w / BOARD_SIZE;
constexpr int32_t BOARD_SIDE = CELL_PIXELS * BOARD_SIZE;
constexpr int32_t BOARD_LEFT = BOARD_AREA.x;
constexpr int32_t BOARD_TOP = BOARD_AREA.y;
constexpr int32_t BALL_PIXELS = CELL_PIXELS + BALL_MARGIN;
constexpr int32_t LINK_PIXELS = 14;  // a link piece between two balls of a run
constexpr int32_t LEVEL_COUNT = 10;  // each level has its pair of tiles

// ---- The graphics page (graphics-pda.vtp).
constexpr int32_t NINE_PATCH_PIXELS = 16;  // one piece of the border or the panel
constexpr int32_t BUTTON_PIECE_WIDTH = 15, BUTTON_PIECE_HEIGHT = 24;
constexpr int32_t KEYCAP_WIDTH = 13, KEYCAP_HEIGHT = 18;
constexpr int32_t VERSION_GLYPH_WIDTH = 7, VERSION_GLYPH_HEIGHT = 11, VERSION_GLYPH_STEP = 8;
constexpr int32_t VERSION_GLYPHS = 12;  // "v", ".", "0" ... "9"
constexpr int32_t LINK_STEP = 15;       // the four link pieces stand this far apart

constexpr PageRect TAGLINE = {26, 0, 216, 12};  // a mask, under the logo
// Nine panel pieces in a row, in the border's order.
constexpr PageRect PANEL_PIECES = {26, 12, NINE_PATCH_PIXELS * 9, NINE_PATCH_PIXELS};
// Left, middle and right pieces side by side: the faces, then their masks.
constexpr PageRect BUTTON_FACE = {0, 28, BUTTON_PIECE_WIDTH * 3, BUTTON_PIECE_HEIGHT};
constexpr PageRect FIELD_FACE = {45, 28, BUTTON_PIECE_WIDTH * 3, BUTTON_PIECE_HEIGHT};
constexpr PageRect BUTTON_MASK = {90, 28, BUTTON_PIECE_WIDTH * 3, BUTTON_PIECE_HEIGHT};
constexpr PageRect FIELD_MASK = {135, 28, BUTTON_PIECE_WIDTH * 3, BUTTON_PIECE_HEIGHT};
constexpr PageRect KEYCAPS = {180, 28, KEYCAP_WIDTH * 3, KEYCAP_HEIGHT};
constexpr PageRect VERSION_ROW = {0, 52, VERSION_GLYPH_STEP* VERSION_GLYPHS, VERSION_GLYPH_HEIGHT};
constexpr PageRect BACKDROP_TILE = {191, 46, 80, 80};
// Three rows of three border pieces.
constexpr PageRect BORDER_PIECES = {0, 66, NINE_PATCH_PIXELS * 3, NINE_PATCH_PIXELS * 3};
constexpr PageRect LINKS = {77, 66, LINK_STEP * 4, LINK_PIXELS};
constexpr PageRect HAND = {77, 80, 41, 37};
// Two rows of tiles, a column per level: the odd squares above, the even below.
constexpr PageRect TILES = {0, 126, CELL_PIXELS* LEVEL_COUNT, CELL_PIXELS * 2};

constexpr int32_t GRAPHICS_PAGE_WIDTH = BACKDROP_TILE.x + BACKDROP_TILE.w + 1;
constexpr int32_t GRAPHICS_PAGE_HEIGHT = TILES.y + TILES.h;

// ---- The font page (font-pda.vtp): a cell per character from
// FONT_FIRST_CHAR to FONT_LAST_CHAR, row by row from the top-left corner.
// Text is Latin-1: "!" to "~", then the letters and signs from 0xA1 on; the
// cells of 127-160 stay empty.
constexpr int32_t FONT_CELL_WIDTH = 14, FONT_CELL_HEIGHT = 16, FONT_CELLS_PER_ROW = 18;
constexpr int FONT_FIRST_CHAR = 33, FONT_LAST_CHAR = 255;
constexpr int32_t FONT_CELL_ROWS = (FONT_LAST_CHAR - FONT_FIRST_CHAR + FONT_CELLS_PER_ROW) / FONT_CELLS_PER_ROW;
constexpr int32_t FONT_PAGE_WIDTH = FONT_CELL_WIDTH * FONT_CELLS_PER_ROW;
constexpr int32_t FONT_PAGE_HEIGHT = FONT_CELL_HEIGHT * FONT_CELL_ROWS;

// ---- The desktop page (desktop-pda.vtp): the playing screen's background.
// The board's area is covered by tiles while playing, so it also holds the
// pictures that are only cut from the page.
constexpr int32_t BALL_STYLES = 2;  // plain, shapes
// The plain balls 0 ... 8 in a 3 x 3 block; the shaped ones SHAPES_DROP lower.
constexpr PageRect BALL_BLOCK = {BOARD_LEFT, BOARD_TOP, BALL_PIXELS * 3, BALL_PIXELS * 3};
constexpr int32_t SHAPES_DROP = 85;
// Beside the block: the ball's mask, below it the four strip masks, below
// them the joker (of each style).
constexpr PageRect BALL_MASK = {BOARD_LEFT + BALL_PIXELS * 3, BOARD_TOP, BALL_PIXELS, BALL_PIXELS};
constexpr PageRect STRIP_MASKS = {BALL_MASK.x, BALL_MASK.y + BALL_PIXELS, BALL_PIXELS, BALL_PIXELS};
constexpr PageRect JOKER_CELL = {BALL_MASK.x, STRIP_MASKS.y + BALL_PIXELS, BALL_PIXELS, BALL_PIXELS};
// The edge strips of a ball, left, top, right and bottom: where each lies in
// the ball image, and where its mask lies in the strip masks' cell.
constexpr PageRect BALL_STRIPS[4] = {{2, 6, 8, 13}, {6, 2, 13, 8}, {17, 6, 8, 13}, {6, 17, 13, 8}};
constexpr PageRect STRIP_MASK_PLACES[4] = {{0, 6, 8, 13}, {6, 0, 13, 8}, {17, 6, 8, 13}, {6, 17, 13, 8}};
constexpr PageRect INSTRUCTION_PICTURE = {132, 67, 96, 120};
// The tray: its cap, the glass over the rolling balls, its right end and the
// shade the cap throws.
constexpr PageRect TRAY_CAP = {105, 283, 33, 33};
constexpr PageRect TRAY_GLASS = {138, 287, 90, 26};
constexpr PageRect TRAY_END = {225, 287, 3, 26};
constexpr PageRect TRAY_SHADE = {12, 257, 15, 26};
// The board's captions, gold in the page: the English ones where they show;
// each other language's (LANGUAGES' order) in a band of its own below the
// screen's rows, which holds copies of the two caption rows, the picture
// under the words included, with that language's words. Over the wells of
// the score, the level and the best score, then left of the tray.
// TRANSLATORS: the board's captions, gold capitals over the score (at most 68 pixels, about 9 letters), the level
// (40 pixels, about 5 letters) and the best score (68 pixels), and left of the tray with the next balls.
constexpr const char* CAPTIONS[4] = {N_("SCORE"), N_("LEVEL"), N_("BEST"), N_("NEXT")};
constexpr PageRect CAPTION_ROWS[2] = {{0, 25, SCREEN_WIDTH, 16}, {0, 291, TRAY_CAP.x, 16}};
constexpr int32_t CAPTION_BAND_HEIGHT = CAPTION_ROWS[0].h + CAPTION_ROWS[1].h;
constexpr int32_t DESKTOP_PAGE_HEIGHT = SCREEN_HEIGHT + CAPTION_BAND_HEIGHT * (LANGUAGE_COUNT - 1);
// Where a language's copy of caption row 0 or 1 starts on the page (languages other than English).
constexpr int32_t captionBandY(int language, int row) {
    return SCREEN_HEIGHT + CAPTION_BAND_HEIGHT * (language - 1) + (row == 0 ? 0 : CAPTION_ROWS[0].h);
}

}  // namespace br
