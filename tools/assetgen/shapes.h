// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Signed distance functions (negative inside, in pixels) for the shapes the
// artwork is made of, and the ways of combining them.
#pragma once

#include <initializer_list>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct Point {
    float x = 0, y = 0;
};

Sdf circle(float cx, float cy, float radius);
Sdf ellipse(float cx, float cy, float rx, float ry);
// Axis-aligned box from (x0, y0) to (x1, y1) with rounded corners.
Sdf roundedBox(float x0, float y0, float x1, float y1, float radius);
// A stroke of the given half width between two points, with round ends.
Sdf capsule(Point a, Point b, float halfWidth);
// A closed polygon (any winding).
Sdf polygon(std::vector<Point> points);
// A ring: the band of the given half width around a circle.
Sdf ring(float cx, float cy, float radius, float halfWidth);
// The part of a ring between two angles (radians, y downwards, clockwise from +x).
Sdf arc(float cx, float cy, float radius, float halfWidth, float fromAngle, float toAngle);
// A regular star with the given number of points.
Sdf star(float cx, float cy, int points, float outer, float inner, float rotation);

Sdf unite(std::initializer_list<Sdf> parts);
Sdf intersect(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
// Grows (positive) or shrinks (negative) a shape.
Sdf offset(Sdf a, float amount);
Sdf translated(Sdf a, float dx, float dy);

}  // namespace assetgen
