// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sprite slots with a fixed role. Start-up cuts the artwork into them;
// the board, the menus and the screens draw them by these names.
#pragma once

#include <cstdint>

namespace br {

enum : uint32_t {
    SPRITE_BACK_BUFFER = 0,
    SPRITE_PAGE = 2,  // the page being cut (graphics, logo, font)
    SPRITE_FADE = 3,  // the cross-fade picture
    SPRITE_HAND = 4,
    SPRITE_KEYCAP = 5,       // the on-screen keyboard's key caps: normal, pressed, wide
    SPRITE_BUTTON = 8,       // a button's left piece; middle and right follow
    SPRITE_TEXT_FIELD = 11,  // a text field's left piece; middle and right follow
    SPRITE_LOGO = 22,
    SPRITE_BORDER = 23,  // nine border pieces, row by row: top-left, top, top-right, left, centre, ...
    // The tray panel at the foot of the playing screen.
    SPRITE_TRAY_END = 45,    // 3 x 26, its right end
    SPRITE_TRAY_SHADE = 46,  // 15 x 26 mask, the shade where the balls roll out of sight
    SPRITE_TRAY_CAP = 47,    // 33 x 33, its left cap
    SPRITE_TRAY_GLASS = 48,  // 90 x 26 mask, the glass over the rolling balls
    SPRITE_DESKTOP = 50,     // the playing screen's background, kept for its captions' and pictures' bands
    SPRITE_BACKDROP_TILE = 51,
    SPRITE_TAGLINE = 52,  // a mask, under the logo
    // Classic's board art, which the title, the instructions and the tray
    // draw whatever board is played.
    SPRITE_FIRST_BALL = 54,  // + colour code (9 the joker): 28 x 28
    SPRITE_FIRST_EDGE = 70,  // + 4 x colour code + EdgeSide: the edge strips of each ball image
    // Link pieces between balls of a run, 14 x 14.
    SPRITE_LINK_DOWN_RIGHT = 190,
    SPRITE_LINK_ACROSS = 191,
    SPRITE_LINK_DOWN_LEFT = 192,
    SPRITE_LINK_DOWN = 193,
    // + 2 x (level - 1): the tile of the odd squares of that level (1 ... 10), + 1 the even ones.
    SPRITE_FIRST_TILE = 194,
    SPRITE_PANEL = 234,  // nine panel pieces in the border's order
    SPRITE_VERSION_V = 243,
    SPRITE_VERSION_DOT = 244,
    SPRITE_VERSION_DIGITS = 245,  // "0" ... "9", to 254
    // The board art of the rule set in play, at its cell size, laid out as
    // Classic's above: the board draws these (content/page_cuts.h cutBoardArt).
    SPRITE_BOARD_BALL = 256,  // + colour code
    SPRITE_BOARD_EDGE = 266,  // + 4 x colour code + EdgeSide
    SPRITE_BOARD_LINK_DOWN_RIGHT = 306,
    SPRITE_BOARD_LINK_ACROSS = 307,
    SPRITE_BOARD_LINK_DOWN_LEFT = 308,
    SPRITE_BOARD_LINK_DOWN = 309,
    SPRITE_BOARD_TILE = 310,  // + 2 x (level - 1), + 1 the even squares
    SPRITE_BOARD_LAST = 329,
};
// The board pages, one for each cell size the rule sets use, kept loaded for
// the cuts: BOARD_PAGE_SLOTS slots from SPRITE_BOARD_PAGE.
constexpr uint32_t SPRITE_BOARD_PAGE = 14, BOARD_PAGE_SLOTS = 4;
static_assert(SPRITE_BOARD_PAGE + BOARD_PAGE_SLOTS <= SPRITE_LOGO);
// Below the glyphs of the game's three fonts, which take the top 768 of start-up's 1100 slots.
static_assert(SPRITE_BOARD_LAST < 1100 - 3 * 256);

// The four edge strips cut from each ball image, in slot order.
enum EdgeSide : uint32_t { EDGE_LEFT = 0, EDGE_TOP = 1, EDGE_RIGHT = 2, EDGE_BOTTOM = 3 };

// Pieces of a 3 x 3 frame (the border, the panel), counted from its first sprite.
enum FramePiece : uint32_t {
    PIECE_TOP_LEFT = 0,
    PIECE_TOP,
    PIECE_TOP_RIGHT,
    PIECE_LEFT,
    PIECE_CENTRE,
    PIECE_RIGHT,
    PIECE_BOTTOM_LEFT,
    PIECE_BOTTOM,
    PIECE_BOTTOM_RIGHT,
};

}  // namespace br
