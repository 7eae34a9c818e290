// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Distance functions of the artwork's shapes; exact where it is cheap, close
// enough near the edge elsewhere, which is all the anti-aliasing needs.
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace assetgen {

namespace {
constexpr float PI = 3.14159265358979f;

float length(float x, float y) { return std::sqrt(x * x + y * y); }

float segmentDistance(Point p, Point a, Point b) {
    float px = p.x - a.x, py = p.y - a.y, bx = b.x - a.x, by = b.y - a.y;
    float len2 = bx * bx + by * by;
    // A segment whose ends coincide has len2 of 0; h then stays 0 and the result is the distance
    // to a, with no division by zero. The clamp stops the nearest point at the ends, which gives
    // capsules their round caps.
    float h = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
    return length(px - bx * h, py - by * h);
}
}  // namespace

Sdf circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return length(x - cx, y - cy) - radius; };
}

Sdf ellipse(float cx, float cy, float rx, float ry) {
    // Scaled-circle approximation, corrected by the gradient length so that
    // the edge stays about one pixel wide.
    return [=](float x, float y) {
        float u = (x - cx) / rx, v = (y - cy) / ry;
        float k = length(u, v);
        float gx = u / rx, gy = v / ry;
        float g = length(gx, gy);
        // The gradient vanishes at the centre, where the division below would fail; the smaller
        // radius stands in as the depth there.
        if (g < 1e-6f) return -std::min(rx, ry);
        // With radii 10 and 5, a point 12 to the right of the centre has k = 1.2 and g = 0.12, so
        // the result is 0.2 * 1.2 / 0.12 = 2 pixels outside.
        return (k - 1.0f) * k / g;
    };
}

Sdf roundedBox(float x0, float y0, float x1, float y1, float radius) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // Half sizes of the core left once the radius is taken off each side. The radius must not
    // exceed half the shorter side, or the outline falls short of the box.
    float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
    return [=](float x, float y) {
        float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf capsule(Point a, Point b, float halfWidth) {
    return [=](float x, float y) { return segmentDistance(Point{x, y}, a, b) - halfWidth; };
}

Sdf polygon(std::vector<Point> points) {
    auto pts = std::make_shared<std::vector<Point>>(std::move(points));
    return [pts](float x, float y) {
        const auto& v = *pts;
        size_t n = v.size();
        float best = 1e9f;
        bool in = false;
        // Starting j at the last point includes the closing edge. With no points the loop is
        // skipped and everything counts as far outside.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            best = std::min(best, segmentDistance(Point{x, y}, v[j], v[i]));
            // Even-odd test with a ray to the right. The strict comparison on both ends counts a
            // vertex at height y consistently and skips level edges, so the divisor is never zero.
            if (((v[i].y > y) != (v[j].y > y)) && (x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x))
                in = !in;
        }
        return in ? -best : best;
    };
}

Sdf ring(float cx, float cy, float radius, float halfWidth) {
    return [=](float x, float y) { return std::fabs(length(x - cx, y - cy) - radius) - halfWidth; };
}

Sdf arc(float cx, float cy, float radius, float halfWidth, float fromAngle, float toAngle) {
    Point a{cx + radius * std::cos(fromAngle), cy + radius * std::sin(fromAngle)};
    Point b{cx + radius * std::cos(toAngle), cy + radius * std::sin(toAngle)};
    return [=](float x, float y) {
        float ang = std::atan2(y - cy, x - cx);
        float span = toAngle - fromAngle;
        // Adding two full turns before fmod keeps the angle from going negative for usual start
        // angles. From 1.5 PI, a pixel at angle 0 gives fmod(2.5 PI, 2 PI) = 0.5 PI. toAngle must
        // not be below fromAngle, or only the end caps remain.
        float rel = std::fmod(ang - fromAngle + 4.0f * PI, 2.0f * PI);
        if (rel <= span) return std::fabs(length(x - cx, y - cy) - radius) - halfWidth;
        float da = length(x - a.x, y - a.y), db = length(x - b.x, y - b.y);
        return std::min(da, db) - halfWidth;
    };
}

Sdf star(float cx, float cy, int points, float outer, float inner, float rotation) {
    std::vector<Point> v;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        float a = rotation + float(i) * PI / float(points);
        v.push_back(Point{cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(v));
}

Sdf unite(std::initializer_list<Sdf> parts) {
    // The list's own array ends with the caller's expression, so the lambda needs its own copy.
    std::vector<Sdf> all(parts);
    return [all](float x, float y) {
        float d = 1e9f;
        for (const Sdf& s : all) d = std::min(d, s(x, y));
        return d;
    };
}

Sdf intersect(Sdf a, Sdf b) {
    return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf subtract(Sdf a, Sdf b) {
    return [a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf offset(Sdf a, float amount) {
    return [a, amount](float x, float y) { return a(x, y) - amount; };
}

Sdf translated(Sdf a, float dx, float dy) {
    // Moving the shape by (dx, dy) means sampling it at the point moved back by as much.
    return [a, dx, dy](float x, float y) { return a(x - dx, y - dy); };
}

}  // namespace assetgen
