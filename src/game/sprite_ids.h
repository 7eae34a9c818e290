// The sprite slots with a fixed role: the ones start-up fills from the sprite
// packages and the ones the board drawing, the menus and the screens draw by
// number. Start-up (app/startup.h) cuts into these slots; everything that
// draws them names them here.
#pragma once

#include <cstdint>

namespace br {

enum : uint32_t {
    SPRITE_BACK_BUFFER = 0,
    SPRITE_PAGE = 2,  // the page being cut (graphics, logo, font)
    SPRITE_FADE = 3,  // the cross-fade picture
    SPRITE_HAND = 4,
    SPRITE_LOGO = 22,
    // The tray panel at the foot of the playing screen.
    SPRITE_TRAY_END = 45,    // 3 x 26, its right end
    SPRITE_TRAY_SHADE = 46,  // 15 x 26 mask, the shade where the balls roll out of sight
    SPRITE_TRAY_CAP = 47,    // 33 x 33, its left cap
    SPRITE_TRAY_GLASS = 48,  // 90 x 26 mask, the glass over the rolling balls
    SPRITE_DESKTOP = 50,     // the playing screen's background, kept for the ball cuts
    SPRITE_FIRST_BALL = 54,  // + colour code (9 the joker): 28 x 28
    SPRITE_FIRST_EDGE = 70,  // + 4 x colour code + EdgeSide: the edge strips of each ball image
    // Link pieces between balls of a run, 14 x 14.
    SPRITE_LINK_DOWN_RIGHT = 190,
    SPRITE_LINK_ACROSS = 191,
    SPRITE_LINK_DOWN_LEFT = 192,
    SPRITE_LINK_DOWN = 193,
    // + 2 x level: the tile of the odd squares of that level (1 ... 10), + 1 the even ones; 24 x 24.
    SPRITE_TILE_BASE = 192,
};

// The four edge strips cut from each ball image, in slot order.
enum EdgeSide : uint32_t { EDGE_LEFT = 0, EDGE_TOP = 1, EDGE_RIGHT = 2, EDGE_BOTTOM = 3 };

}  // namespace br
