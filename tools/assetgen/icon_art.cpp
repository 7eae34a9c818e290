// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon is evaluated in unit coordinates and sampled 4 × 4 per pixel, so
// every size is drawn sharp rather than scaled from another.
#include "icon_art.h"

#include <algorithm>
#include <cmath>

#include "ball_art.h"
#include "canvas.h"
#include "palette.h"
#include "shapes.h"

namespace assetgen {

namespace {

// The colour is not premultiplied by a, which runs from 0 to 1.
struct Rgba {
    Colour c;
    float a;
};

// Lays c over what is there and divides the weighted sum by the new alpha to keep the colour
// unpremultiplied. Half over half gives alpha 0.75, with c making up two thirds of the colour.
Rgba over(Rgba under, Colour c, float a) {
    float outA = a + under.a * (1.0f - a);
    if (outA <= 0.0f) return Rgba{c, 0.0f};
    Colour mixed = scaled(added(scaled(c, a), scaled(under.c, under.a * (1.0f - a))), 1.0f / outA);
    return Rgba{mixed, outA};
}

// The icon at a point of the unit square.
Rgba iconAt(float x, float y, float pixel) {
    Rgba out{rgb(0, 0, 0), 0.0f};
    Sdf tile = roundedBox(0.04f, 0.04f, 0.96f, 0.96f, 0.2f);
    float d = tile(x, y);
    // Distances here are in unit-square lengths; dividing by the pixel's size turns them into
    // pixels, so the edge stays one pixel wide at every icon size.
    float cover = clamp01(0.5f - d / pixel);
    if (cover <= 0.0f) return out;
    // The tile: indigo, lighter at the top, with a bright rim.
    Colour ground = mix(rgb(58, 60, 140), rgb(18, 18, 52), clamp01(y));
    // The rim fades over 0.02 of the icon but at least 1.5 pixels, so it survives small sizes: at
    // 16 pixels it is about 0.094 wide.
    float rim = 1.0f - smoothstep(0.0f, std::max(0.02f, 1.5f * pixel), -d);
    ground = mix(ground, rgb(120, 150, 230), rim * 0.7f);
    out = over(out, ground, cover);
    // Three balls along the falling diagonal, each with a soft shadow.
    const float centres[3][2] = {{0.27f, 0.27f}, {0.5f, 0.5f}, {0.73f, 0.73f}};
    const int codes[3] = {0, 5, 1};
    const float r = 0.165f;
    // All shadows go down before the first ball, otherwise a later shadow would darken its
    // neighbour.
    for (int k = 0; k < 3; ++k) {
        float sx = x - centres[k][0] - 0.025f, sy = y - centres[k][1] - 0.035f;
        float sd = std::sqrt(sx * sx + sy * sy) - r;
        out = over(out, rgb(4, 4, 16), 0.5f * (1.0f - smoothstep(-0.02f, 0.05f, sd)) * cover);
    }
    for (int k = 0; k < 3; ++k) {
        float nx = (x - centres[k][0]) / r, ny = (y - centres[k][1]) / r;
        float bd = (std::sqrt(nx * nx + ny * ny) - 1.0f) * r;
        float bc = clamp01(0.5f - bd / pixel);
        if (bc <= 0.0f) continue;
        float len = std::sqrt(nx * nx + ny * ny);
        // Edge samples can lie just outside the ball; they are pulled back within the unit disc
        // before the surface is looked up.
        if (len > 0.999f) {
            nx *= 0.999f / len;
            ny *= 0.999f / len;
        }
        out = over(out, ballSurface(codes[k], nx, ny), bc * cover);
    }
    return out;
}

}  // namespace

std::vector<uint8_t> renderIcon(int size) {
    const int n = 4;
    const float pixel = 1.0f / float(size);
    std::vector<uint8_t> out(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Colour sum{};
            float alpha = 0.0f;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    Rgba s = iconAt((float(x) + (float(i) + 0.5f) / n) * pixel,
                                    (float(y) + (float(j) + 0.5f) / n) * pixel, pixel);
                    sum = added(sum, scaled(s.c, s.a));
                    alpha += s.a;
                }
            size_t o = (size_t(y) * size_t(size) + size_t(x)) * 4;
            Colour c = alpha > 0.0f ? clamped(scaled(sum, 1.0f / alpha)) : Colour{};
            out[o] = uint8_t(std::lround(c.r));
            out[o + 1] = uint8_t(std::lround(c.g));
            out[o + 2] = uint8_t(std::lround(c.b));
            out[o + 3] = uint8_t(std::lround(clamp01(alpha / float(n * n)) * 255.0f));
        }
    return out;
}

}  // namespace assetgen
