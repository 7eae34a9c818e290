// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Letters are strokes along lines and elliptic arcs in a design space where
// the capitals are 100 units tall; the strokes are unions of capsules.
#include "logo_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ball_art.h"
#include "package_writer.h"
#include "palette.h"
#include "shapes.h"

namespace assetgen {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float STROKE = 10.0f;  // half width in design units
constexpr float X_TOP = 30.0f;   // top of the small letters
constexpr float BASE = 100.0f;   // baseline

using Path = std::vector<Point>;

Path line(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}}; }

// Angles in degrees, clockwise from +x (y grows downwards).
Path ellipseArc(float cx, float cy, float rx, float ry, float fromDeg, float toDeg) {
    Path p;
    int steps = std::max(4, int(std::fabs(toDeg - fromDeg) / 8.0f));
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / float(steps)) * PI / 180.0f;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

struct Letter {
    std::vector<Path> strokes;
    float width;    // advance in design units, stroke included
    bool ballBowl;  // an "a" whose bowl is a ball
    Point ballCentre;
    float ballRadius;
};

// The letters of the title, each starting at x = 0 (the stroke's centre line
// of its leftmost part sits at x = STROKE).
std::vector<Letter> titleLetters() {
    const float s = STROKE, xMid = (X_TOP + BASE) / 2.0f, ry = (BASE - X_TOP) / 2.0f - s, rx = 22.0f;
    const float ball = 29.0f;  // radius of the balls that make the bowls of the a's
    std::vector<Letter> out;
    // B
    out.push_back({{line(s, s, s, BASE - s), line(s, s, 32, s), ellipseArc(32, 27.5f, 19, 27.5f - s, -90, 90),
                    line(32, 45, s, 45), line(s, 45, 34, 45), ellipseArc(34, 67.5f, 21, BASE - s - 67.5f, -90, 90),
                    line(34, BASE - s, s, BASE - s)},
                   66,
                   false,
                   {},
                   0});
    // e
    out.push_back({{line(s + 1, xMid + 1, 2 * rx + s - 1, xMid + 1), ellipseArc(rx + s, xMid, rx, ry, 0, -320)},
                   2 * rx + 2 * s + 2,
                   false,
                   {},
                   0});
    // a: a ball and the stem on its right
    const Letter a{
        {line(2 * ball - 6, X_TOP + s, 2 * ball - 6, BASE - s)}, 2 * ball - 6 + s + 2, true, {ball, xMid}, ball};
    out.push_back(a);
    // d
    out.push_back({{ellipseArc(rx + s, xMid, rx, ry, 0, 360), line(2 * rx + s, s, 2 * rx + s, BASE - s)},
                   2 * rx + 2 * s + 2,
                   false,
                   {},
                   0});
    // R
    out.push_back({{line(s, s, s, BASE - s), line(s, s, 32, s), ellipseArc(32, 29.5f, 21, 29.5f - s, -90, 90),
                    line(32, 49, s, 49), line(28, 49, 54, BASE - s)},
                   66,
                   false,
                   {},
                   0});
    out.push_back(a);
    // n
    out.push_back({{line(s, X_TOP + s, s, BASE - s), ellipseArc(21 + s, X_TOP + s + 20, 21, 20, 180, 360),
                    line(42 + s, X_TOP + s + 20, 42 + s, BASE - s)},
                   42 + 2 * s + 2,
                   false,
                   {},
                   0});
    // k
    out.push_back(
        {{line(s, s, s, BASE - s), line(s + 2, 72, 42, X_TOP + s), line(22, 60, 44, BASE - s)}, 56, false, {}, 0});
    // s
    {
        const float w = 19.0f, top = X_TOP + s, bottom = BASE - s, mid = (top + bottom) / 2.0f;
        const float r = (mid - top) / 2.0f;
        out.push_back({{ellipseArc(s + w, top + r, w, r, -20, -270), ellipseArc(s + w, mid + r, w, r, -90, 160)},
                       2 * w + 2 * s,
                       false,
                       {},
                       0});
    }
    return out;
}

Sdf strokeShape(const std::vector<Path>& strokes, float halfWidth) {
    auto segs = std::make_shared<std::vector<std::pair<Point, Point>>>();
    for (const Path& p : strokes)
        for (size_t i = 0; i + 1 < p.size(); ++i) segs->push_back({p[i], p[i + 1]});
    return [segs, halfWidth](float x, float y) {
        float best = 1e9f;
        for (const auto& [a, b] : *segs) {
            float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
            float len2 = bx * bx + by * by;
            float h = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, std::hypot(px - bx * h, py - by * h));
        }
        return best - halfWidth;
    };
}

}  // namespace

Wordmark renderWordmark(int width, int height, float capHeight, float baselineY) {
    const float scale = capHeight / BASE;  // pixels per design unit
    const float spacing = 1.0f;
    std::vector<Letter> letters = titleLetters();
    float total = 0;
    for (const Letter& l : letters) total += l.width + spacing;
    total -= spacing;
    const float left = (float(width) - total * scale) / 2.0f;
    const float top = baselineY - capHeight;
    const float outline = std::max(1.2f, 2.6f * scale / 0.36f);

    // All letters in one shape, in pixel space.
    std::vector<Path> strokes;
    struct Ball {
        float x, y, r;
    };
    std::vector<Ball> balls;
    float pen = 0;
    for (const Letter& l : letters) {
        for (const Path& p : l.strokes) {
            Path q;
            for (Point pt : p) q.push_back({left + (pen + pt.x) * scale, top + pt.y * scale});
            strokes.push_back(q);
        }
        if (l.ballBowl)
            balls.push_back(
                {left + (pen + l.ballCentre.x) * scale, top + l.ballCentre.y * scale, l.ballRadius * scale});
        pen += l.width + spacing;
    }
    Sdf letterShape = strokeShape(strokes, STROKE * scale);
    Sdf ballShape = [balls](float x, float y) {
        float d = 1e9f;
        for (const Ball& b : balls) d = std::min(d, std::hypot(x - b.x, y - b.y) - b.r);
        return d;
    };
    Sdf whole = [=](float x, float y) { return std::min(letterShape(x, y), ballShape(x, y)); };

    Wordmark out{Image(width, height, rgb(8, 8, 24)), Grey(width, height)};
    Grey body(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float dl = letterShape(fx, fy), dAll = whole(fx, fy);
            body.at(x, y) = edgeCoverage(dAll - outline);
            float t = clamp01((fy - top) / capHeight);
            // Gold from light to deep, a gloss over the upper half of each
            // stroke, and the outline around everything.
            Colour c = mix(rgb(255, 244, 170), rgb(240, 132, 24), smoothstep(0.1f, 1.0f, t));
            float gloss = clamp01(0.5f - (letterShape(fx, fy + 2.2f * scale / 0.36f) + 0.4f));
            c = mix(c, rgb(255, 255, 235), gloss * (1.0f - t) * 0.55f);
            c = mix(INK_DARK, c, edgeCoverage(dl));
            out.colour.at(x, y) = c;
        }
    // The balls sit in the letters, under the outline colour.
    for (const Ball& b : balls) {
        float k = b.r / 11.3f;  // the ball art's radius
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
                float d = std::hypot(fx - b.x, fy - b.y) - b.r;
                if (d > outline + 1.0f) continue;
                // Sample the ball picture at the matching place.
                static Image red = renderBall(0, false, br::CELL_PIXELS), blue = renderBall(1, false, br::CELL_PIXELS);
                const Image& art = (&b == &balls[0]) ? red : blue;
                int sx = int(std::floor(13.0f + (fx - b.x) / k)), sy = int(std::floor(13.0f + (fy - b.y) / k));
                Colour c = art.inside(sx, sy) ? art.at(sx, sy) : INK_DARK;
                float cover = edgeCoverage(d);
                Colour under = out.colour.at(x, y);
                if (d > 0.0f && letterShape(fx, fy) > 0.0f) under = INK_DARK;
                out.colour.at(x, y) = mix(under, c, cover);
            }
    }
    // Soft shadow below right, then the letters over it.
    Grey shadowSource(width, height);
    int sdx = int(std::lround(2.0f * scale / 0.36f)), sdy = int(std::lround(3.0f * scale / 0.36f));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (body.inside(x - sdx, y - sdy)) shadowSource.at(x, y) = body.at(x - sdx, y - sdy);
    Grey shadow = blurred(shadowSource, std::max(1, int(2.0f * scale / 0.36f)));
    for (size_t i = 0; i < out.mask.values.size(); ++i) {
        float b = body.values[i], sh = shadow.values[i] * 0.62f;
        out.mask.values[i] = 255.0f * (b + sh * (1.0f - b));
    }
    return out;
}

Image renderLogoPage() {
    Wordmark mark = renderWordmark(LOGO_WIDTH, LOGO_HALF_HEIGHT, 36.0f, 44.0f);
    Image page(LOGO_WIDTH, 2 * LOGO_HALF_HEIGHT, rgb(0, 0, 0));
    page.paste(mark.colour, 0, 0);
    putMask(page, 0, LOGO_HALF_HEIGHT, mark.mask);
    return page;
}

}  // namespace assetgen
