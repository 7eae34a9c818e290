// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting basics of the generator: colour arithmetic, pixel blending and the
// anti-aliased shape filler that every picture is built from.
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// t is not clamped: outside 0 to 1 the result runs past a or b, so callers keep t in range or
// clamp the colour afterwards.
Colour mix(Colour a, Colour b, float t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scaled(Colour c, float k) { return Colour{c.r * k, c.g * k, c.b * k}; }

Colour added(Colour a, Colour b) { return Colour{a.r + b.r, a.g + b.g, a.b + b.b}; }

// Scaling and adding may leave 0-255; this brings each channel back on its own, so a strongly
// overshooting colour can shift in hue.
Colour clamped(Colour c) {
    return Colour{std::clamp(c.r, 0.0f, 255.0f), std::clamp(c.g, 0.0f, 255.0f), std::clamp(c.b, 0.0f, 255.0f)};
}

float luminance(Colour c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The edges must differ, or the division has a zero divisor. With edges 0 and 4, v = 1 gives t =
// 0.25 and a result of 0.156.
float smoothstep(float edge0, float edge1, float v) {
    float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// A pixel centred on the edge is half covered; cover is full from d = -0.5 inwards and gone from d
// = 0.5 outwards.
float edgeCoverage(float d) { return clamp01(0.5f - d); }

Image::Image(int w, int h, Colour fill) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

// Pixels outside the picture are skipped, so shapes may overhang its border. Full alpha stores c
// itself, free of mix's float rounding.
void Image::blend(int x, int y, Colour c, float alpha) {
    if (!inside(x, y) || alpha <= 0.0f) return;
    Colour& p = at(x, y);
    p = alpha >= 1.0f ? c : mix(p, c, alpha);
}

void Image::fillRect(int x, int y, int w, int h, Colour c) {
    for (int j = std::max(0, y); j < std::min(height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width, x + w); ++i) at(i, j) = c;
}

void Image::paste(const Image& src, int x, int y) {
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i)
            if (inside(x + i, y + j)) at(x + i, y + j) = src.at(i, j);
}

// Parts of the rectangle beyond the picture stay black. The result is a copy, so it can be pasted
// back into the same picture.
Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h, Colour{});
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (inside(x + i, y + j)) out.at(i, j) = at(x + i, y + j);
    return out;
}

// The box has to reach half a pixel beyond the shape, or its soft edge is cut off.
void fillShape(Image& img, int x0, int y0, int x1, int y1, const Sdf& shape, const Shader& shade, float opacity) {
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float cover = edgeCoverage(shape(fx, fy)) * opacity;
            if (cover > 0.0f) img.blend(x, y, shade(fx, fy), cover);
        }
}

void fillShape(Image& img, int x0, int y0, int x1, int y1, const Sdf& shape, Colour colour, float opacity) {
    fillShape(
        img, x0, y0, x1, y1, shape, [colour](float, float) { return colour; }, opacity);
}

Grey::Grey(int w, int h, float fill) : width(w), height(h), values(size_t(w) * size_t(h), fill) {}

void fillShape(Grey& mask, int x0, int y0, int x1, int y1, const Sdf& shape, float value) {
    for (int y = std::max(0, y0); y < std::min(mask.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(mask.width, x1); ++x) {
            float cover = edgeCoverage(shape(float(x) + 0.5f, float(y) + 0.5f));
            // Moves the value by its share of the gap: 100 towards 255 at cover 0.5 becomes 177.5.
            if (cover > 0.0f) mask.at(x, y) += (value - mask.at(x, y)) * cover;
        }
}

namespace {

// One box-blur pass along x (dx = 1) or y (dx = 0); pixels beyond the edge
// count as 0.
Grey boxBlurPass(const Grey& src, int radius, bool alongX) {
    // Written to a separate picture, because later pixels still need their neighbours' unblurred
    // values.
    Grey out(src.width, src.height);
    // The divisor stays the full window at the borders, which therefore darken: at radius 2, an
    // even 255 becomes 153 in the first column.
    const float n = float(2 * radius + 1);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                int i = alongX ? x + k : x, j = alongX ? y : y + k;
                if (src.inside(i, j)) sum += src.at(i, j);
            }
            out.at(x, y) = sum / n;
        }
    return out;
}

// A row pass followed by a column pass equals averaging the whole square, with far fewer reads.
Grey boxBlur(const Grey& src, int radius) { return boxBlurPass(boxBlurPass(src, radius, true), radius, false); }

}  // namespace

// The second round turns the box's flat weights into a peaked falloff reaching 2 * radius pixels;
// leave that much margin around the shape.
Grey blurred(const Grey& src, int radius) { return boxBlur(boxBlur(src, radius), radius); }

}  // namespace assetgen
