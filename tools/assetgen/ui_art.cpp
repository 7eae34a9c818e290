// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Menu furniture, drawn from distance fields so that the pieces of each
// control join without seams.
#include "ui_art.h"

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "pixel_font.h"
#include "shapes.h"

namespace assetgen {

namespace {

constexpr float PI = 3.14159265358979f;

// Outline, body and lights of a control, shaded by height and by the
// distance from the outline, so that every column of the middle is alike.
Image shadeControl(int width, int height, const Sdf& outline, Colour top, Colour bottom, bool glossy) {
    Image img(width, height, INK_DARK);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float d = outline(fx, fy);
            float t = fy / float(height);
            Colour c = mix(top, bottom, smoothstep(0.05f, 0.95f, t));
            if (glossy) {
                // Gloss on the upper half, a bright lip along the lower edge.
                float inGloss =
                    clamp01(0.5f - (roundedBox(3.0f, 2.0f, float(width) - 3.0f, float(height) * 0.5f, 6.0f)(fx, fy)));
                c = mix(c, rgb(255, 255, 255), inGloss * (0.42f - 0.30f * fy / (float(height) * 0.5f)));
                float lip = smoothstep(0.55f, 1.0f, t) * (1.0f - smoothstep(1.4f, 2.6f, -d));
                c = mix(c, rgb(150, 210, 255), lip * 0.55f);
            }
            // A one-pixel dark outline, softened on its inner side.
            float edge = 1.0f - smoothstep(-1.8f, -0.9f, d);
            img.at(x, y) = mix(INK_DARK, c, edge);
        }
    return img;
}

Grey maskOf(int width, int height, const Sdf& shape) {
    Grey mask(width, height);
    fillShape(mask, 0, 0, width, height, shape, 255.0f);
    return mask;
}

Sdf buttonShape() {
    return roundedBox(0.5f, 0.5f, 3.0f * br::BUTTON_PIECE_WIDTH - 0.5f, br::BUTTON_PIECE_HEIGHT - 0.5f, 9.5f);
}
Sdf fieldShape() {
    return roundedBox(0.5f, 0.5f, 3.0f * br::BUTTON_PIECE_WIDTH - 0.5f, br::BUTTON_PIECE_HEIGHT - 0.5f, 5.0f);
}

// Tiny glyphs for the version number: rows 2-8 of a 7 × 11 cell.
const char* const VERSION_GLYPHS[12][7] = {
    {"...", "...", "...", "#.#", "#.#", "#.#", ".#."},         // v
    {".", ".", ".", ".", ".", ".", "#"},                       // .
    {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."},  // 0
    {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"},         // 1
    {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"},  // 2
    {"###.", "...#", "...#", ".##.", "...#", "...#", "###."},  // 3
    {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."},  // 4
    {"####", "#...", "###.", "...#", "...#", "#..#", ".##."},  // 5
    {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."},  // 6
    {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."},  // 7
    {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."},  // 8
    {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."},  // 9
};

}  // namespace

Image renderButtonFace() {
    return shadeControl(3 * br::BUTTON_PIECE_WIDTH, br::BUTTON_PIECE_HEIGHT, buttonShape(), SAPPHIRE_TOP,
                        SAPPHIRE_BOTTOM, true);
}

Grey renderButtonMask() { return maskOf(3 * br::BUTTON_PIECE_WIDTH, br::BUTTON_PIECE_HEIGHT, buttonShape()); }

Image renderFieldFace() {
    Image img = shadeControl(3 * br::BUTTON_PIECE_WIDTH, br::BUTTON_PIECE_HEIGHT, fieldShape(), rgb(4, 6, 20),
                             rgb(16, 22, 52), false);
    // Sunk into the screen: shadow under the top edge, light on the bottom.
    Sdf shape = fieldShape();
    for (int y = 0; y < br::BUTTON_PIECE_HEIGHT; ++y)
        for (int x = 0; x < 3 * br::BUTTON_PIECE_WIDTH; ++x) {
            float d = shape(float(x) + 0.5f, float(y) + 0.5f);
            if (d > -1.0f) continue;
            float inner = 1.0f - smoothstep(1.0f, 2.5f, -d);
            if (y > br::BUTTON_PIECE_HEIGHT / 2) img.at(x, y) = mix(img.at(x, y), rgb(110, 150, 230), inner * 0.8f);
        }
    return img;
}

Grey renderFieldMask() { return maskOf(3 * br::BUTTON_PIECE_WIDTH, br::BUTTON_PIECE_HEIGHT, fieldShape()); }

Image renderKeyCaps() {
    const int w = 3 * br::KEYCAP_WIDTH, h = br::KEYCAP_HEIGHT;
    Sdf shape = roundedBox(0.5f, 0.5f, float(w) - 0.5f, float(h) - 0.5f, 3.6f);
    Image face = shadeControl(w, h, shape, rgb(98, 116, 170), rgb(44, 54, 100), false);
    Image caps(w, h, KEY);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // No mask: a pixel is either drawn or not. The outer rows and
            // columns keep their middle pixels, so the cut is not trimmed.
            float d = shape(float(x) + 0.5f, float(y) + 0.5f);
            if (d > 0.25f) continue;
            Colour c = face.at(x, y);
            if (y == 1 && d < -0.8f) c = mix(c, rgb(255, 255, 255), 0.35f);
            caps.at(x, y) = c;
        }
    return caps;
}

Grey renderPanelPieces() {
    Grey mask(3 * br::NINE_PATCH_PIXELS, 3 * br::NINE_PATCH_PIXELS);
    Sdf outer = roundedBox(0.5f, 0.5f, 47.5f, 47.5f, 7.0f);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            float d = outer(float(x) + 0.5f, float(y) + 0.5f);
            float v = edgeCoverage(d) * 255.0f;
            // A fine inner line: the panel is less dark there.
            float line = 1.0f - smoothstep(0.0f, 0.9f, std::fabs(-d - 3.5f));
            mask.at(x, y) = v - line * 100.0f;
        }
    return mask;
}

Grey renderBorderPieces() {
    Grey mask(3 * br::NINE_PATCH_PIXELS, 3 * br::NINE_PATCH_PIXELS);
    Sdf inner = roundedBox(8.0f, 8.0f, 40.0f, 40.0f, 8.0f);
    Sdf outer = roundedBox(-8.0f, -8.0f, 56.0f, 56.0f, 8.0f);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float d = inner(fx, fy);  // positive in the frame
            float frame = edgeCoverage(-d) * 255.0f;
            float glow = (1.0f - smoothstep(0.0f, 6.0f, -d)) * 120.0f;
            float groove = 1.0f - smoothstep(0.0f, 0.8f, std::fabs(-outer(fx, fy) - 11.5f));
            mask.at(x, y) = std::max(frame, glow) - groove * 90.0f * edgeCoverage(-d);
        }
    return mask;
}

Image renderBackdropTile() {
    const int n = br::BACKDROP_TILE.w;
    Image tile(n, n, NIGHT);
    // Beads on a diagonal lattice, threaded along the diagonals; everything
    // is measured with wrap-around so that the tile repeats without seams.
    const Point beads[] = {{20, 20}, {60, 60}};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            Colour c = mix(NIGHT, INDIGO, 0.5f + 0.5f * std::sin((fx + fy) * 2.0f * PI / float(n)));
            // Threads: lines x - y = const and x + y = const through the beads.
            float u = std::fmod(fx - fy + 4.0f * n, 40.0f), v = std::fmod(fx + fy + 4.0f * n, 40.0f);
            float du = std::min(u, 40.0f - u), dv = std::min(v, 40.0f - v);
            float thread = std::max(1.0f - smoothstep(0.2f, 1.1f, du), 1.0f - smoothstep(0.2f, 1.1f, dv));
            c = mix(c, INDIGO_LIGHT, thread * 0.45f);
            for (const Point& b : beads)
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox) {
                        float dx = fx - (b.x + float(ox * n)), dy = fy - (b.y + float(oy * n));
                        float r = std::sqrt(dx * dx + dy * dy);
                        const float radius = 6.0f;
                        if (r > radius + 2.5f) continue;
                        // Shadow ring below right, then the bead's lit body.
                        float shadow = (1.0f - smoothstep(radius - 1.0f, radius + 2.5f, r)) *
                                       clamp01(0.5f + (dx + dy) / (2.0f * radius));
                        c = mix(c, rgb(8, 8, 26), shadow * 0.35f);
                        float cover = edgeCoverage(r - radius);
                        if (cover <= 0.0f) continue;
                        float nx = dx / radius, ny = dy / radius;
                        float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
                        float lit = clamp01(0.45f + 0.55f * (-0.5f * nx - 0.6f * ny + 0.62f * nz));
                        // Kept close to the ground, so that text over the
                        // backdrop stays the brightest thing on it.
                        Colour body = mix(rgb(26, 26, 70), rgb(58, 60, 128), lit);
                        float shine = std::pow(clamp01(1.0f - std::hypot(nx + 0.38f, ny + 0.45f) / 0.32f), 1.5f);
                        body = mix(body, rgb(120, 126, 200), shine * 0.5f);
                        c = mix(c, body, cover);
                    }
            tile.at(x, y) = c;
        }
    return tile;
}

Image renderVersionGlyphs() {
    Image img(12 * br::VERSION_GLYPH_STEP, br::VERSION_GLYPH_HEIGHT, KEY);
    for (int i = 0; i < 12; ++i)
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 5; ++c) {
                auto ink = [&](int col, int row) {
                    if (row < 0 || row > 6) return false;
                    const char* line = VERSION_GLYPHS[i][row];
                    return col >= 0 && col < int(std::char_traits<char>::length(line)) && line[col] == '#';
                };
                int px = i * br::VERSION_GLYPH_STEP + c, py = 2 + r;
                if (ink(c, r))
                    img.at(px, py) = mix(rgb(255, 255, 255), STEEL, float(r) / 6.0f);
                else if (ink(c - 1, r) || ink(c, r - 1) || ink(c - 1, r - 1))
                    img.at(px, py) = FONT_EDGE;
            }
    return img;
}

Grey renderTagline(int width, int height, const std::string& text) {
    Grey mask(width, height);
    int w = labelWidth(text);
    int x = (width - w) / 2;
    // Glyph rows 0-11 fill the strip exactly.
    drawLabelMask(mask, x, -FONT_TOP_ROW, text, 255.0f);
    // Small diamonds at both ends.
    for (int side = 0; side < 2; ++side) {
        float cx = side == 0 ? float(x) - 9.0f : float(x + w) + 7.0f, cy = 5.5f;
        fillShape(mask, 0, 0, width, height,
                  polygon({{cx, cy - 3.2f}, {cx + 3.2f, cy}, {cx, cy + 3.2f}, {cx - 3.2f, cy}}), 255.0f);
    }
    return mask;
}

Image renderHand() {
    // Drawn upright with the finger tip at the origin, the back of the hand
    // towards the viewer, then scaled and turned so that the finger points up
    // and to the left with its tip near the corner of the cell.
    const float angle = -0.42f, scale = 0.88f;
    const float ca = std::cos(angle), sa = std::sin(angle);
    const float tipX = 9.5f, tipY = 1.5f;
    auto local = [=](const Sdf& s) {
        return Sdf([=](float x, float y) {
            float dx = (x - tipX) / scale, dy = (y - tipY) / scale;
            return s(dx * ca + dy * sa, -dx * sa + dy * ca) * scale;
        });
    };
    struct Part {
        Sdf shape;
        bool cuff;
    };
    const Part parts[] = {
        {local(roundedBox(-3.6f, 16.0f, 19.0f, 33.0f, 6.5f)), false},   // back of the hand
        {local(capsule({15.8f, 19.6f}, {15.8f, 21.0f}, 3.0f)), false},  // little finger, folded
        {local(capsule({11.0f, 18.2f}, {11.0f, 21.0f}, 3.1f)), false},  // ring finger, folded
        {local(capsule({6.0f, 17.4f}, {6.0f, 21.0f}, 3.1f)), false},    // middle finger, folded
        {local(capsule({-2.0f, 28.0f}, {-8.0f, 21.5f}, 3.1f)), false},  // thumb
        {local(capsule({0.0f, 3.3f}, {0.0f, 21.0f}, 3.4f)), false},     // pointing finger
        {local(roundedBox(-4.5f, 32.0f, 20.0f, 39.0f, 2.5f)), true},    // cuff
    };
    Image img(br::HAND.w, br::HAND.h, KEY);
    // Each part with its own outline, later parts in front, so that the
    // folded fingers, the thumb and the cuff stay apart.
    for (const Part& p : parts)
        for (int y = 0; y < br::HAND.h; ++y)
            for (int x = 0; x < br::HAND.w; ++x) {
                float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
                float d = p.shape(fx, fy);
                if (d >= 1.25f) continue;
                if (d >= 0.0f) {
                    img.at(x, y) = INK_DARK;
                    continue;
                }
                // Cartoon bevel: the rim facing down and right is shaded.
                float gx = p.shape(fx + 0.5f, fy) - p.shape(fx - 0.5f, fy);
                float gy = p.shape(fx, fy + 0.5f) - p.shape(fx, fy - 0.5f);
                float facing = clamp01(0.55f * gx + 0.85f * gy);
                float rim = 1.0f - smoothstep(0.6f, 2.6f, -d);
                if (p.cuff) {
                    Colour c = mix(SAPPHIRE_TOP, SAPPHIRE_BOTTOM, clamp01(0.3f + facing * rim));
                    img.at(x, y) = mix(c, rgb(200, 230, 255), (1.0f - facing) * rim * 0.5f);
                } else {
                    Colour c = rgb(255, 253, 246);
                    c = mix(c, rgb(176, 180, 214), facing * rim);
                    img.at(x, y) = c;
                }
            }
    return img;
}

}  // namespace assetgen
