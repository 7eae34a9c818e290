// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the generator paints on: float RGB pixels (0-255 per channel),
// anti-aliased filling of shapes given as signed distance functions, and the
// colour arithmetic every page uses.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

struct Colour {
    float r = 0, g = 0, b = 0;
};

constexpr Colour rgb(float r, float g, float b) { return Colour{r, g, b}; }
Colour mix(Colour a, Colour b, float t);  // t = 0 gives a, 1 gives b
Colour scaled(Colour c, float k);
Colour added(Colour a, Colour b);
Colour clamped(Colour c);
float luminance(Colour c);
float clamp01(float v);
float smoothstep(float edge0, float edge1, float v);

// The game's transparent colour: pixels of exactly this value are not drawn.
constexpr Colour KEY = rgb(128, 0, 168);

// Signed distance in pixels from a point to a shape, negative inside.
using Sdf = std::function<float(float x, float y)>;
// Colour of a shape at a point (used while filling).
using Shader = std::function<Colour(float x, float y)>;

// Share of the pixel whose centre is at distance d from the edge that the
// shape covers, for a distance field scaled in pixels.
float edgeCoverage(float d);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Image() = default;
    Image(int w, int h, Colour fill);
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Colour& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Colour& at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    void blend(int x, int y, Colour c, float alpha);
    void fillRect(int x, int y, int w, int h, Colour c);
    // Copies src (or a part of it) with its top-left corner at (x, y).
    void paste(const Image& src, int x, int y);
    Image crop(int x, int y, int w, int h) const;
};

// Fills the shape over the pixels of the box (x0, y0)-(x1, y1) exclusive,
// coloured by the shader and faded by opacity; coordinates are those of the
// image, pixel centres at +0.5.
void fillShape(Image& img, int x0, int y0, int x1, int y1, const Sdf& shape, const Shader& shade, float opacity = 1.0f);
void fillShape(Image& img, int x0, int y0, int x1, int y1, const Sdf& shape, Colour colour, float opacity = 1.0f);

// Grey pictures (0-255) that become brightness masks on a page.
struct Grey {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    Grey() = default;
    Grey(int w, int h, float fill = 0.0f);
    float& at(int x, int y) { return values[size_t(y) * size_t(width) + size_t(x)]; }
    float at(int x, int y) const { return values[size_t(y) * size_t(width) + size_t(x)]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Raises the mask towards value where the shape covers it.
void fillShape(Grey& mask, int x0, int y0, int x1, int y1, const Sdf& shape, float value);

// A soft shadow or glow: the shape's coverage blurred by a box blur of the
// given radius, applied twice.
Grey blurred(const Grey& src, int radius);

}  // namespace assetgen
