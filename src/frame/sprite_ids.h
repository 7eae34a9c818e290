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
    SPRITE_BUTTON = 8,       // a button's left piece; middle and right follow
    SPRITE_TEXT_FIELD = 11,  // a text field's left piece; middle and right follow
    SPRITE_LOGO = 22,
    SPRITE_BORDER = 23,   // nine border pieces, row by row: top-left, top, top-right, left, centre, ...
    SPRITE_DESKTOP = 50,  // the playing screen's background, kept for the ball cuts
    SPRITE_BACKDROP_TILE = 51,
    SPRITE_FIRST_BALL = 54,
    SPRITE_PANEL = 234,  // nine panel pieces in the border's order
    SPRITE_VERSION_V = 243,
    SPRITE_VERSION_DOT = 244,
    SPRITE_VERSION_DIGITS = 245,  // "0" ... "9"
};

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
