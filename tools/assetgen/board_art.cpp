// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Board tiles: a bevelled square with a shallow round socket where a ball
// rests; links: a bright core in a soft glow.
#include "board_art.h"

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "shapes.h"

namespace assetgen {

Image renderTile(int level, bool light) {
    const TileTheme& theme = TILE_THEMES[std::clamp(level, 1, 10) - 1];
    Colour base = light ? theme.light : theme.dark;
    Image tile(br::CELL_PIXELS, br::CELL_PIXELS, base);
    for (int y = 0; y < br::CELL_PIXELS; ++y)
        for (int x = 0; x < br::CELL_PIXELS; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            // Gentle light from the upper left over the face.
            float shade = 1.06f - 0.10f * (fx + fy) / float(2 * br::CELL_PIXELS);
            // The socket: a shallow dish, dark on its upper left inner wall
            // and lit on the lower right one.
            float dx = fx - 12.0f, dy = fy - 12.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            float wall = smoothstep(6.5f, 8.0f, r) * (1.0f - smoothstep(9.0f, 10.5f, r));
            float facing = r > 0.01f ? -(dx + dy) / (r * 1.414f) : 0.0f;
            shade += wall * -0.16f * facing;
            if (r < 8.0f) shade -= 0.05f;
            tile.at(x, y) = clamped(scaled(base, shade));
        }
    // Bevel: a light top and left edge, a dark bottom and right edge.
    for (int i = 0; i < br::CELL_PIXELS; ++i) {
        tile.at(i, 0) = clamped(mix(tile.at(i, 0), rgb(255, 255, 255), 0.22f));
        tile.at(0, i) = clamped(mix(tile.at(0, i), rgb(255, 255, 255), 0.16f));
        tile.at(i, br::CELL_PIXELS - 1) = mix(tile.at(i, br::CELL_PIXELS - 1), INK_DARK, 0.40f);
        tile.at(br::CELL_PIXELS - 1, i) = mix(tile.at(br::CELL_PIXELS - 1, i), INK_DARK, 0.32f);
    }
    return tile;
}

Grey renderLinkMask(int kind) {
    static const float DIRECTIONS[4][2] = {{0.7071f, 0.7071f}, {1.0f, 0.0f}, {-0.7071f, 0.7071f}, {0.0f, 1.0f}};
    const float* d = DIRECTIONS[std::clamp(kind, 0, 3)];
    const float cx = 9.0f, cy = 9.0f, half = kind % 2 == 0 ? 2.6f : 2.0f;
    Point a{cx - d[0] * half, cy - d[1] * half}, b{cx + d[0] * half, cy + d[1] * half};
    Grey mask(br::LINK_PIXELS, br::LINK_PIXELS);
    Sdf core = capsule(a, b, 1.25f);
    for (int y = 0; y < br::LINK_PIXELS; ++y)
        for (int x = 0; x < br::LINK_PIXELS; ++x) {
            float dist = core(float(x) + 0.5f, float(y) + 0.5f);
            float glow = 1.0f - smoothstep(-0.6f, 3.2f, dist);
            mask.at(x, y) = std::max(glow * 205.0f, edgeCoverage(dist) * 255.0f);
        }
    return mask;
}

}  // namespace assetgen
