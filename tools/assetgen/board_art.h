// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the board itself: the tiles of the ten level themes and the
// glowing links drawn between the balls of a line.
#pragma once

#include "canvas.h"
#include "content/page_layout.h"

namespace assetgen {

// A board square of a level (1-10), cell pixels on a side, the lighter or the darker one.
Image renderTile(int level, bool light, int32_t cell);
// The mask of a link piece (LinkPiece's order): 0 down-right diagonal,
// 1 horizontal, 2 down-left diagonal, 3 vertical, linkSide(cell) on a side.
// Links are drawn with their middle at (9, 9) of Classic's 14-pixel piece
// (scaled to the cell), half way between two ball centres.
Grey renderLinkMask(int kind, int32_t cell);

}  // namespace assetgen
