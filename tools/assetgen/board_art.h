// Pictures of the board itself: the tiles of the ten level themes and the
// glowing links drawn between the balls of a line.
#pragma once

#include "canvas.h"

namespace assetgen {

constexpr int TILE_SIZE = 24;
constexpr int LINK_SIZE = 14;

// A 24 × 24 board square of a level (1-10), the lighter or the darker one.
Image renderTile(int level, bool light);
// The mask of a link piece: 0 down-right diagonal, 1 horizontal,
// 2 down-left diagonal, 3 vertical. Links are drawn with their middle at
// (9, 9) of the 14 × 14 cell, half way between two ball centres.
Grey renderLinkMask(int kind);

}  // namespace assetgen
