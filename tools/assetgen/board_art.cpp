// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Board tiles: a bevelled square with a shallow round socket where a ball
// rests; links: a bright core in a soft glow. Classic's measures (a cell of
// CELL_PIXELS) scaled to the cell.
#include "board_art.h"

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "shapes.h"

namespace assetgen {

namespace {
float scaleOf(int32_t cell) { return float(cell) / float(br::CELL_PIXELS); }
}  // namespace

Image renderTile(int level, bool light, int32_t cell) {
    const TileTheme& theme = TILE_THEMES[std::clamp(level, 1, 10) - 1];
    const float k = scaleOf(cell), centre = float(cell) / 2.0f;
    Colour base = light ? theme.light : theme.dark;
    Image tile(cell, cell, base);
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            // Gentle light from the upper left over the face.
            float shade = 1.06f - 0.10f * (fx + fy) / float(2 * cell);
            // The socket, centred on the tile as the ball is: a shallow dish,
            // dark on its upper left inner wall and lit on the lower right one.
            float dx = fx - centre, dy = fy - centre;
            float r = std::sqrt(dx * dx + dy * dy);
            float wall = smoothstep(6.5f * k, 8.0f * k, r) * (1.0f - smoothstep(9.0f * k, 10.5f * k, r));
            float facing = r > 0.01f ? -(dx + dy) / (r * 1.414f) : 0.0f;
            shade += wall * -0.16f * facing;
            if (r < 8.0f * k) shade -= 0.05f;
            tile.at(x, y) = clamped(scaled(base, shade));
        }
    // Bevel: a light top and left edge, a dark bottom and right edge.
    for (int i = 0; i < cell; ++i) {
        tile.at(i, 0) = clamped(mix(tile.at(i, 0), rgb(255, 255, 255), 0.22f));
        tile.at(0, i) = clamped(mix(tile.at(0, i), rgb(255, 255, 255), 0.16f));
        tile.at(i, cell - 1) = mix(tile.at(i, cell - 1), INK_DARK, 0.40f);
        tile.at(cell - 1, i) = mix(tile.at(cell - 1, i), INK_DARK, 0.32f);
    }
    return tile;
}

Grey renderLinkMask(int kind, int32_t cell) {
    static const float DIRECTIONS[4][2] = {{0.7071f, 0.7071f}, {1.0f, 0.0f}, {-0.7071f, 0.7071f}, {0.0f, 1.0f}};
    const float* d = DIRECTIONS[std::clamp(kind, 0, 3)];
    const float k = scaleOf(cell);
    const float cx = 9.0f * k, cy = 9.0f * k, half = (kind % 2 == 0 ? 2.6f : 2.0f) * k;
    Point a{cx - d[0] * half, cy - d[1] * half}, b{cx + d[0] * half, cy + d[1] * half};
    const int side = br::linkSide(cell);
    Grey mask(side, side);
    Sdf core = capsule(a, b, 1.25f * k);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float dist = core(float(x) + 0.5f, float(y) + 0.5f);
            float glow = 1.0f - smoothstep(-0.6f * k, 3.2f * k, dist);
            mask.at(x, y) = std::max(glow * 205.0f, edgeCoverage(dist) * 255.0f);
        }
    return mask;
}

}  // namespace assetgen
