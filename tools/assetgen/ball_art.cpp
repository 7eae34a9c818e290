// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ball rendering: each pixel is sampled 4 × 4 times over a lit sphere with a
// soft body light, a coloured bounce from below, a gloss window and a sharp
// highlight; symbols are printed on the sphere under the gloss.
#include "ball_art.h"

#include <algorithm>
#include <cmath>

#include "shapes.h"

namespace assetgen {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr int SAMPLES = 4;
constexpr float SHADOW_STRENGTH = 0.55f;
const Colour SHADOW_COLOUR = rgb(6, 6, 14);

// Chosen to differ in lightness as well as in hue, so that players who mix
// up red and green still see a dark ball, a middle one and a light one.
const Colour BALL_COLOURS[BALL_KINDS] = {
    rgb(200, 26, 40),    // 0 red: dark crimson
    rgb(36, 84, 224),    // 1 blue: deep royal blue
    rgb(192, 70, 206),   // 2 magenta
    rgb(250, 132, 18),   // 3 orange
    rgb(34, 186, 104),   // 4 green, leaning to blue
    rgb(252, 216, 40),   // 5 yellow: the lightest colour
    rgb(80, 200, 240),   // 6 cyan: light sky blue
    rgb(236, 238, 244),  // 7 white: pearl
    rgb(52, 52, 64),     // 8 black: onyx
    rgb(200, 200, 200),  // 9 joker (drawn as a rainbow)
};

struct Vec3 {
    float x, y, z;
};

Vec3 normalised(Vec3 v) {
    float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return Vec3{v.x / l, v.y / l, v.z / l};
}

float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

const Vec3 LIGHT = normalised(Vec3{-0.45f, -0.65f, 0.62f});
const Vec3 HALFWAY = normalised(Vec3{LIGHT.x, LIGHT.y, LIGHT.z + 1.0f});

// The joker's body colour: the ball colours swirling round its centre.
Colour jokerColour(float nx, float ny) {
    static const Colour wheel[] = {BALL_COLOURS[0], BALL_COLOURS[3], BALL_COLOURS[5], BALL_COLOURS[4],
                                   BALL_COLOURS[6], BALL_COLOURS[1], BALL_COLOURS[2]};
    constexpr int n = 7;
    float r = std::sqrt(nx * nx + ny * ny);
    float a = std::atan2(ny, nx) / (2.0f * PI) + 0.35f * r;
    a -= std::floor(a);
    float pos = a * float(n);
    int i = int(pos) % n;
    float t = smoothstep(0.25f, 0.75f, pos - std::floor(pos));
    return mix(wheel[i], wheel[(i + 1) % n], t);
}

// A ball at one cell size: Classic's measures (a cell of CELL_PIXELS) times
// k. The ball sits centred on its cell, which covers picture pixels
// 1 ... cell, so its centre lies half a cell from pixel 1.
struct BallGeometry {
    int side;  // the picture's
    float k, cx, cy, radius;
    float shadowDx, shadowDy;
};

BallGeometry ballGeometry(int32_t cell) {
    const float k = float(cell) / float(br::CELL_PIXELS);
    const float centre = 1.0f + float(cell) / 2.0f;
    return BallGeometry{br::ballSide(cell), k, centre, centre, 11.3f * k, 1.3f * k, 1.9f * k};
}

// The symbol of a colour in the Shapes look, in cell pixels.
Sdf symbolShape(const BallGeometry& g, int code) {
    const float k = g.k, x = g.cx + 0.3f * k, y = g.cy + 1.1f * k;
    switch (code) {
        case 0: {  // heart
            Sdf lobes =
                unite({circle(x - 2.6f * k, y - 1.6f * k, 3.1f * k), circle(x + 2.6f * k, y - 1.6f * k, 3.1f * k)});
            Sdf point = polygon({{x - 5.55f * k, y - 0.6f * k}, {x + 5.55f * k, y - 0.6f * k}, {x, y + 5.6f * k}});
            return unite({lobes, point});
        }
        case 1:  // square
            return roundedBox(x - 4.6f * k, y - 4.6f * k, x + 4.6f * k, y + 4.6f * k, 1.2f * k);
        case 2:  // plus
            return unite({roundedBox(x - 5.4f * k, y - 1.8f * k, x + 5.4f * k, y + 1.8f * k, 0.8f * k),
                          roundedBox(x - 1.8f * k, y - 5.4f * k, x + 1.8f * k, y + 5.4f * k, 0.8f * k)});
        case 3:  // triangle
            return offset(polygon({{x, y - 5.6f * k}, {x + 5.6f * k, y + 4.2f * k}, {x - 5.6f * k, y + 4.2f * k}}),
                          0.6f * k);
        case 4: {  // clover
            Sdf leaves = unite({circle(x, y - 3.0f * k, 2.7f * k), circle(x - 3.0f * k, y + 0.6f * k, 2.7f * k),
                                circle(x + 3.0f * k, y + 0.6f * k, 2.7f * k)});
            return unite({leaves, capsule({x, y}, {x, y + 5.4f * k}, 1.0f * k)});
        }
        case 5:  // star
            return offset(star(x, y + 0.3f * k, 5, 6.4f * k, 2.8f * k, -PI / 2.0f), 0.3f * k);
        case 6:  // diamond
            return offset(polygon({{x, y - 6.0f * k}, {x + 4.6f * k, y}, {x, y + 6.0f * k}, {x - 4.6f * k, y}}),
                          0.3f * k);
        case 7:  // ring
            return ring(x, y, 4.0f * k, 1.5f * k);
        case 8:  // crescent
            return subtract(circle(x, y, 5.3f * k), circle(x + 2.8f * k, y - 1.6f * k, 4.4f * k));
        default:  // the joker's burst
            return offset(star(x, y, 8, 6.3f * k, 3.0f * k, -PI / 2.0f), 0.2f * k);
    }
}

// Symbols on light balls are printed dark, on dark balls light.
Colour symbolColour(int code) {
    Colour base = BALL_COLOURS[code];
    if (code == JOKER || luminance(base) < 135.0f) return rgb(252, 252, 255);
    return scaled(base, code == 7 ? 0.30f : 0.26f);
}

// Light on the sphere over a body colour; nx, ny in -1..1 across the disc,
// printed is how much of the point carries a symbol (the gloss spares it).
Colour lightSphere(int code, Colour base, float nx, float ny, float printed) {
    float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
    Vec3 n{nx, ny, nz};
    float diffuse = std::max(0.0f, dot(n, LIGHT));
    float light = 0.30f + 0.82f * diffuse;
    Colour c = scaled(base, light);
    // Light passing through the ball and out at the lower rim.
    float bounce = std::max(0.0f, ny * 0.8f + nx * 0.2f) * std::pow(1.0f - nz, 1.2f);
    Colour glow = code == 8 ? rgb(120, 140, 190) : mix(base, rgb(255, 255, 255), 0.25f);
    c = added(c, scaled(glow, 0.42f * bounce));
    // A darker rim keeps the ball apart from the tiles.
    float rim = std::pow(1.0f - nz, 3.0f);
    c = scaled(c, 1.0f - 0.42f * rim);
    // Gloss window on the upper left, dimmed over a symbol so that a light
    // symbol keeps its outline.
    float gx = nx + 0.26f, gy = ny + 0.50f;
    float ca = std::cos(-0.55f), sa = std::sin(-0.55f);
    float u = (gx * ca - gy * sa) / 0.46f, v = (gx * sa + gy * ca) / 0.27f;
    float inWindow = 1.0f - smoothstep(0.75f, 1.0f, std::sqrt(u * u + v * v));
    float fade = 0.80f - 0.62f * smoothstep(-0.9f, 0.9f, v);
    c = mix(c, rgb(255, 255, 255), inWindow * fade * (1.0f - 0.75f * printed));
    // Sharp highlight.
    float shine = std::pow(std::max(0.0f, dot(n, HALFWAY)), 70.0f);
    c = mix(c, rgb(255, 255, 255), std::min(1.0f, shine * 1.1f) * (1.0f - 0.6f * printed));
    return clamped(c);
}

// The lit colour of a ball cell's sample at (px, py); symbol is the colour's
// shape in the Shapes look, null in the plain one.
Colour shadeSphere(const BallGeometry& g, int code, const Sdf& symbol, float px, float py) {
    float nx = (px - g.cx) / g.radius, ny = (py - g.cy) / g.radius;
    Colour base = code == JOKER ? jokerColour(nx, ny) : BALL_COLOURS[code];
    float printed = 0.0f;  // how much of the sample is symbol (or its rim)
    if (symbol) {
        float d = symbol(px, py);
        float cover = clamp01(0.5f - d * 1.6f);
        Colour ink = symbolColour(code);
        if (luminance(ink) > 200.0f) {
            // A light symbol gets a thin dark outline so it stands off the
            // body and off the gloss.
            float rim = clamp01(0.5f - (d - 0.9f) * 1.6f);
            base = mix(base, scaled(base, 0.45f), rim * 0.75f);
            printed = rim;
        }
        base = mix(base, ink, cover);
        printed = std::max(printed, cover);
    }
    return lightSphere(code, base, nx, ny, printed);
}

struct BallSample {
    Colour colour;  // the ball's colour where it covers the pixel
    float cover;    // share of the pixel inside the disc
};

BallSample sampleBall(const BallGeometry& g, int code, const Sdf& symbol, int x, int y) {
    Colour sum{};
    int inside = 0;
    for (int j = 0; j < SAMPLES; ++j)
        for (int i = 0; i < SAMPLES; ++i) {
            float px = float(x) + (float(i) + 0.5f) / SAMPLES, py = float(y) + (float(j) + 0.5f) / SAMPLES;
            float dx = px - g.cx, dy = py - g.cy;
            if (dx * dx + dy * dy > g.radius * g.radius) continue;
            sum = added(sum, shadeSphere(g, code, symbol, px, py));
            ++inside;
        }
    if (inside == 0) return BallSample{SHADOW_COLOUR, 0.0f};
    return BallSample{scaled(sum, 1.0f / float(inside)), float(inside) / float(SAMPLES * SAMPLES)};
}

// Strength of the ball's shadow under each pixel (0-1).
Grey shadowStrength(const BallGeometry& g) {
    Grey disc(g.side, g.side);
    fillShape(disc, 0, 0, g.side, g.side, circle(g.cx + g.shadowDx, g.cy + g.shadowDy, g.radius - 0.6f * g.k), 1.0f);
    Grey soft = blurred(disc, 1);
    for (float& v : soft.values) v *= SHADOW_STRENGTH;
    return soft;
}

}  // namespace

Colour ballColour(int code) { return BALL_COLOURS[std::clamp(code, 0, BALL_KINDS - 1)]; }

Colour ballSurface(int code, float nx, float ny) {
    code = std::clamp(code, 0, BALL_KINDS - 1);
    return lightSphere(code, code == JOKER ? jokerColour(nx, ny) : BALL_COLOURS[code], nx, ny, 0.0f);
}

Image renderBall(int code, bool shapes, int32_t cell) {
    const BallGeometry g = ballGeometry(cell);
    const Sdf symbol = shapes ? symbolShape(g, code) : Sdf();
    Image img(g.side, g.side, SHADOW_COLOUR);
    Grey shadow = shadowStrength(g);
    for (int y = 0; y < g.side; ++y)
        for (int x = 0; x < g.side; ++x) {
            BallSample s = sampleBall(g, code, symbol, x, y);
            // Edge pixels hold the ball laid over its shadow, divided by the
            // mask value, so that drawing through the mask rebuilds both.
            float sh = shadow.at(x, y) * (1.0f - s.cover);
            float alpha = s.cover + sh;
            if (alpha <= 0.0f) continue;
            img.at(x, y) = scaled(added(scaled(s.colour, s.cover), scaled(SHADOW_COLOUR, sh)), 1.0f / alpha);
        }
    return img;
}

Grey renderBallMask(int32_t cell) {
    const BallGeometry g = ballGeometry(cell);
    Grey mask(g.side, g.side);
    Grey shadow = shadowStrength(g);
    for (int y = 0; y < g.side; ++y)
        for (int x = 0; x < g.side; ++x) {
            float cover = sampleBall(g, 0, Sdf(), x, y).cover;
            mask.at(x, y) = 255.0f * (cover + shadow.at(x, y) * (1.0f - cover));
        }
    return mask;
}

Grey renderStripMasks(int32_t cell) {
    const BallGeometry g = ballGeometry(cell);
    Grey mask(g.side, g.side);
    for (int j = 0; j < g.side; ++j)
        for (int i = 0; i < g.side; ++i) {
            // Ball pixel (i + 1, j + 1): strongest on the rim, gone a sixth of the cell in.
            float dx = float(i) + 1.5f - g.cx, dy = float(j) + 1.5f - g.cy;
            float inward = g.radius - std::sqrt(dx * dx + dy * dy);
            float edge = clamp01(inward + 0.5f);
            float v = edge * (1.0f - smoothstep(0.0f, 4.5f * g.k, inward));
            mask.at(i, j) = 175.0f * v;
        }
    return mask;
}

void stampBall(Image& img, int x, int y, int code, bool shapes, float opacity) {
    Image colour = renderBall(code, shapes, br::CELL_PIXELS);
    Grey mask = renderBallMask(br::CELL_PIXELS);
    for (int j = 0; j < br::BALL_PIXELS; ++j)
        for (int i = 0; i < br::BALL_PIXELS; ++i)
            img.blend(x + i, y + j, colour.at(i, j), mask.at(i, j) / 255.0f * opacity);
}

}  // namespace assetgen
