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
// The Classic board: its cell (BOARD_AREA.w over nine columns) and its ball
// picture. Classic's art is the reference every other cell size is scaled from.
constexpr int BOARD_SIZE = 9;
constexpr int32_t CELL_PIXELS = BOARD_AREA.w / BOARD_SIZE;
constexpr int32_t BOARD_SIDE = CELL_PIXELS * BOARD_SIZE;
constexpr int32_t BOARD_LEFT = BOARD_AREA.x;
constexpr int32_t BOARD_TOP = BOARD_AREA.y;
constexpr int32_t LEVEL_COUNT = 10;  // each level has its pair of tiles

// ---- The board's pieces at any cell size: Classic's numbers (a cell of
// CELL_PIXELS) scaled in proportion and rounded, so that they come out
// exactly at Classic's cell. A ball picture is drawn one pixel up and left of
// its cell's corner: its cell covers the picture's pixels 1 ... cell.
constexpr int32_t scaledToCell(int32_t classic, int32_t cell) {
    return (classic * cell + CELL_PIXELS / 2) / CELL_PIXELS;
}
constexpr PageRect scaledToCell(const PageRect& classic, int32_t cell) {
    return {scaledToCell(classic.x, cell), scaledToCell(classic.y, cell), scaledToCell(classic.w, cell),
            scaledToCell(classic.h, cell)};
}
constexpr int32_t ballSide(int32_t cell) { return cell + BALL_MARGIN; }
// A link piece between two balls of a run.
constexpr int32_t linkSide(int32_t cell) { return scaledToCell(14, cell); }
// The edge strips a ball's neighbours lay on its rim, left, top, right and
// bottom (EdgeSide's order): where each is drawn from the ball's corner, a
// band against that side of the cell centred along it (rounded down and
// right, as Classic's); where its mask lies in the strip masks' cell, whose
// pixel (i, j) belongs to ball pixel (i + 1, j + 1); and where its colour is
// cut from the neighbour's own picture, the left and top ones a little
// further in, inside the neighbour's disc.
constexpr PageRect stripPlace(int32_t cell, int side) {
    const int32_t thick = scaledToCell(8, cell), length = scaledToCell(13, cell);
    const int32_t along = (cell + 2 - length + 1) / 2, far = cell + 2 - thick;
    switch (side) {
        case 0: return {1, along, thick, length};
        case 1: return {along, 1, length, thick};
        case 2: return {far, along, thick, length};
        default: return {along, far, length, thick};
    }
}
constexpr PageRect stripMaskPlace(int32_t cell, int side) {
    const PageRect p = stripPlace(cell, side);
    return {p.x - 1, p.y - 1, p.w, p.h};
}
constexpr PageRect ballStrip(int32_t cell, int side) {
    const PageRect m = stripMaskPlace(cell, side);
    const int32_t inset = scaledToCell(2, cell);
    return {m.x + (side == 0 ? inset : 0), m.y + (side == 1 ? inset : 0), m.w, m.h};
}
// Where a link piece is drawn from a ball's corner, across and down: near the
// ball's own column (row) for a step of 0, half a cell on toward a neighbour a
// step of 1 or -1 away, so that the piece lies between the two balls.
constexpr int32_t linkOffset(int32_t cell, int step) { return scaledToCell(5, cell) + step * (cell / 2); }
// Classic's ball picture and link piece.
constexpr int32_t BALL_PIXELS = ballSide(CELL_PIXELS);
constexpr int32_t LINK_PIXELS = linkSide(CELL_PIXELS);
// Classic's pieces where they always were: its screens keep every pixel.
static_assert(BALL_PIXELS == 28 && LINK_PIXELS == 14);
static_assert(stripPlace(CELL_PIXELS, 0).x == 1 && stripPlace(CELL_PIXELS, 0).y == 7 &&
              stripPlace(CELL_PIXELS, 2).x == 18 && stripPlace(CELL_PIXELS, 3).y == 18 &&
              stripPlace(CELL_PIXELS, 1).w == 13 && stripPlace(CELL_PIXELS, 1).h == 8);
static_assert(ballStrip(CELL_PIXELS, 0).x == 2 && ballStrip(CELL_PIXELS, 1).y == 2 &&
              ballStrip(CELL_PIXELS, 2).x == 17 && ballStrip(CELL_PIXELS, 3).y == 17);
static_assert(linkOffset(CELL_PIXELS, 0) == 5 && linkOffset(CELL_PIXELS, 1) == 17 && linkOffset(CELL_PIXELS, -1) == -7);

// ---- A board page (board-CELL.vtp): the board's art at one cell size, one
// page for each cell size among the rule sets. Two rows of tiles, a column
// per level, the odd squares above; below them the balls 0 ... 8 and the
// joker in a row, the plain look above the shapes; below those the ball's
// mask, the cell of the four strip masks and the four link pieces.
constexpr int32_t BALL_STYLES = 2;                       // plain, shapes
constexpr const char* BOARD_PAGE_NAME = "board-%d.vtp";  // with the cell size
struct BoardPage {
    int32_t cell, ball, link, linkStep;
    PageRect tiles;
    PageRect balls[BALL_STYLES];  // ten balls side by side
    PageRect ballMask, stripMasks, links;
    int32_t width, height;
};
constexpr BoardPage boardPage(int32_t cell) {
    BoardPage p{};
    p.cell = cell;
    p.ball = ballSide(cell);
    p.link = linkSide(cell);
    p.linkStep = p.link + 1;
    p.tiles = {0, 0, cell * LEVEL_COUNT, cell * 2};
    for (int32_t style = 0; style < BALL_STYLES; ++style)
        p.balls[style] = {0, p.tiles.h + p.ball * style, p.ball * 10, p.ball};
    const int32_t masksY = p.tiles.h + p.ball * BALL_STYLES;
    p.ballMask = {0, masksY, p.ball, p.ball};
    p.stripMasks = {p.ball, masksY, p.ball, p.ball};
    p.links = {p.ball * 2, masksY, p.linkStep * 4, p.link};
    p.width = p.balls[0].w > p.tiles.w ? p.balls[0].w : p.tiles.w;
    p.height = masksY + p.ball;
    return p;
}

// ---- The graphics page (graphics-pda.vtp).
constexpr int32_t NINE_PATCH_PIXELS = 16;  // one piece of the border or the panel
constexpr int32_t BUTTON_PIECE_WIDTH = 15, BUTTON_PIECE_HEIGHT = 24;
constexpr int32_t KEYCAP_WIDTH = 13, KEYCAP_HEIGHT = 18;
constexpr int32_t VERSION_GLYPH_WIDTH = 7, VERSION_GLYPH_HEIGHT = 11, VERSION_GLYPH_STEP = 8;
constexpr int32_t VERSION_GLYPHS = 12;  // "v", ".", "0" ... "9"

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
constexpr PageRect HAND = {77, 80, 41, 37};

constexpr int32_t GRAPHICS_PAGE_WIDTH = BACKDROP_TILE.x + BACKDROP_TILE.w + 1;
constexpr int32_t GRAPHICS_PAGE_HEIGHT = BACKDROP_TILE.y + BACKDROP_TILE.h;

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
// The board's area shows the frame's dark inside, which a board smaller than
// the area leaves in view round its tiles; the pictures only cut from the
// page lie in bands below the screen's rows.
// The tray: its cap, the glass over the rolling balls and its right end.
constexpr PageRect TRAY_CAP = {105, 283, 33, 33};
constexpr PageRect TRAY_GLASS = {138, 287, 90, 26};
constexpr PageRect TRAY_END = {225, 287, 3, 26};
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
// Where a language's copy of caption row 0 or 1 starts on the page (languages other than English).
constexpr int32_t captionBandY(int language, int row) {
    return SCREEN_HEIGHT + CAPTION_BAND_HEIGHT * (language - 1) + (row == 0 ? 0 : CAPTION_ROWS[0].h);
}
// Below the captions' bands: the picture of the first instructions page and
// the mask of the shade the tray's cap throws over the rolling balls.
constexpr int32_t PICTURE_BAND_Y = captionBandY(LANGUAGE_COUNT, 0);
constexpr PageRect INSTRUCTION_PICTURE = {0, PICTURE_BAND_Y, 96, 120};
constexpr PageRect TRAY_SHADE = {INSTRUCTION_PICTURE.w, PICTURE_BAND_Y, 15, 26};
constexpr int32_t DESKTOP_PAGE_HEIGHT = PICTURE_BAND_Y + INSTRUCTION_PICTURE.h;

}  // namespace br
