// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The balls: nine colours and the joker, glossy and shaded, in the plain look
// and in the "Shapes" look where every colour also carries its own symbol;
// the round mask (with the ball's soft shadow) that all balls share, and the
// mask of the edge strips that lay a neighbour's colour on a ball's rim.
#pragma once

#include "canvas.h"
#include "content/page_layout.h"

namespace assetgen {

constexpr int BALL_KINDS = 10;  // colour codes 0-8 and the joker, 9
constexpr int JOKER = 9;

// The middle colour of each ball (the joker's is a stand-in for previews).
Colour ballColour(int code);

// The plain ball's lit surface at any size: nx, ny run from -1 to 1 across
// the disc.
Colour ballSurface(int code, float nx, float ny);

// Every picture of a ball is drawn for a cell size: ballSide(cell) on a side
// (content/page_layout.h), the ball centred on the cell, which covers the
// picture's pixels 1 ... cell, its measures Classic's in proportion.

// The colour picture of a ball; shapes adds the colour's symbol.
Image renderBall(int code, bool shapes, int32_t cell);
// The shared mask: the ball's disc at full strength and its shadow below right.
Grey renderBallMask(int32_t cell);
// The cell from which the four strip masks are cut: pixel (i, j) belongs to
// ball pixel (i + 1, j + 1), because the strips are drawn one pixel right and
// down of where they are cut.
Grey renderStripMasks(int32_t cell);

// Lays a Classic ball (colour through mask) onto a picture, cell corner at (x, y).
void stampBall(Image& img, int x, int y, int code, bool shapes, float opacity = 1.0f);

}  // namespace assetgen
