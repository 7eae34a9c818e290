// Draws the desktop page. The board area (x 12-227, y 67-282) is covered by
// tiles while playing, so it doubles as storage for the pictures that are
// only cut from the page.
#include "desktop_page.h"

#include <algorithm>
#include <cmath>

#include "ball_art.h"
#include "board_art.h"
#include "logo_art.h"
#include "package_writer.h"
#include "palette.h"
#include "pixel_font.h"
#include "shapes.h"

namespace assetgen {

namespace {

constexpr int BOARD_X = 12, BOARD_Y = 67, BOARD_SIDE = 216;
// Ball cells: the plain look in a 3 × 3 block with the joker below the
// masks, the shaped look 85 pixels lower.
constexpr int BALLS_X = 12, BALLS_Y = 67, SHAPES_DY = 85, CELL = 28;
constexpr int MASK_X = 96, MASK_Y = 67, STRIPS_Y = 95, JOKER_Y = 123;
constexpr int PICTURE_X = 132, PICTURE_Y = 67, PICTURE_W = 96, PICTURE_H = 120;
constexpr int CAP_SHADOW_X = 12, CAP_SHADOW_Y = 257, CAP_SHADOW_W = 15, CAP_SHADOW_H = 26;
// The tray: a glass tube whose left end hides under a cap.
constexpr int TUBE_LEFT = 108, TUBE_RIGHT = 228, TUBE_TOP = 287, TUBE_BOTTOM = 313;
constexpr int CAP_X = 105, CAP_Y = 283, CAP_SIZE = 33;
constexpr int WALL_X = 225;
// The display: values are centred at x 48, 119 and 184, drawn from y 44.
struct Well {
    int centre, halfWidth;
    const char* label;
};
constexpr Well WELLS[3] = {{48, 34, "SCORE"}, {119, 20, "LEVEL"}, {184, 34, "BEST"}};
constexpr int WELL_TOP = 40, WELL_BOTTOM = 62, LABEL_Y = 25;

const Colour GOLD_TOP = rgb(255, 236, 160);
const Colour GOLD_BOTTOM = rgb(236, 150, 40);

void paintBackground(Image& page) {
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float t = fy / float(page.height);
            Colour c = mix(rgb(36, 36, 92), rgb(16, 16, 46), t);
            // A faint lattice of threads, as on the menu backdrop.
            float u = std::fmod(fx - fy + 400.0f, 40.0f), v = std::fmod(fx + fy, 40.0f);
            float du = std::min(u, 40.0f - u), dv = std::min(v, 40.0f - v);
            float thread = std::max(1.0f - smoothstep(0.2f, 1.1f, du), 1.0f - smoothstep(0.2f, 1.1f, dv));
            c = mix(c, rgb(60, 62, 134), thread * 0.22f);
            // Darker towards the sides.
            float side = std::fabs(fx - 120.0f) / 120.0f;
            page.at(x, y) = scaled(c, 1.0f - 0.25f * side * side);
        }
}

// A sunken rounded box: dark inside, shadowed under its top edge, lit along
// its bottom edge.
void paintWell(Image& page, float x0, float y0, float x1, float y1, float radius) {
    Sdf box = roundedBox(x0, y0, x1, y1, radius);
    for (int y = int(y0) - 1; y < int(y1) + 1; ++y)
        for (int x = int(x0) - 1; x < int(x1) + 1; ++x) {
            if (!page.inside(x, y)) continue;
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float d = box(fx, fy);
            float cover = edgeCoverage(d);
            if (cover <= 0.0f) continue;
            float t = (fy - y0) / (y1 - y0);
            Colour c = mix(rgb(4, 6, 20), rgb(14, 18, 48), t);
            float inner = 1.0f - smoothstep(0.8f, 2.2f, -d);
            if (t > 0.5f) c = mix(c, rgb(110, 140, 220), inner * 0.75f);
            c = mix(c, INK_DARK, smoothstep(-1.6f, -0.8f, d));
            page.blend(x, y, c, cover);
        }
}

void paintHeader(Image& page) {
    Wordmark mark = renderWordmark(DESKTOP_WIDTH, 26, 15.0f, 19.0f);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < DESKTOP_WIDTH; ++x) page.blend(x, y, mark.colour.at(x, y), mark.mask.at(x, y) / 255.0f);
    for (const Well& w : WELLS) {
        paintWell(page, float(w.centre - w.halfWidth), float(WELL_TOP), float(w.centre + w.halfWidth), float(WELL_BOTTOM), 5.0f);
        int lw = labelWidth(w.label);
        drawLabel(page, w.centre - lw / 2, LABEL_Y, w.label, GOLD_TOP, GOLD_BOTTOM, INK_DARK);
    }
}

void paintBoardFrame(Image& page) {
    Sdf outer = roundedBox(BOARD_X - 5.0f, BOARD_Y - 5.0f, BOARD_X + BOARD_SIDE + 5.0f, BOARD_Y + BOARD_SIDE + 5.0f, 6.0f);
    for (int y = BOARD_Y - 6; y < BOARD_Y + BOARD_SIDE + 6; ++y)
        for (int x = BOARD_X - 6; x < BOARD_X + BOARD_SIDE + 6; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float d = outer(fx, fy);
            float cover = edgeCoverage(d);
            if (cover <= 0.0f) continue;
            // Bevel: lit on the top and left faces of the frame.
            float depth = -d;  // 0 at the outer edge, 5 at the board
            bool topLeft = (fx - BOARD_X) + (fy - BOARD_Y) < float(BOARD_SIDE) &&
                           ((fx < BOARD_X + 8 && fx - BOARD_X < fy - BOARD_Y + 0.0f) || fy < BOARD_Y);
            if (fx >= BOARD_X + BOARD_SIDE || fy >= BOARD_Y + BOARD_SIDE) topLeft = false;
            if (fx < BOARD_X && fy < BOARD_Y + BOARD_SIDE) topLeft = true;
            if (fy < BOARD_Y && fx < BOARD_X + BOARD_SIDE) topLeft = true;
            Colour face = topLeft ? mix(rgb(150, 170, 232), rgb(84, 100, 176), depth / 5.0f)
                                  : mix(rgb(40, 48, 112), rgb(26, 30, 80), depth / 5.0f);
            Colour c = depth < 1.0f ? INK_DARK : (depth > 4.0f ? INK_DARK : face);
            page.blend(x, y, c, cover);
        }
}

void paintTray(Image& page) {
    // The tube: a dark inside with the glass's light edges and a reflection
    // along the top. Its brightness is also the mask of the glass that the
    // game lays over the balls, so the inside stays nearly black.
    for (int y = TUBE_TOP; y < TUBE_BOTTOM; ++y)
        for (int x = TUBE_LEFT; x < TUBE_RIGHT; ++x) {
            int row = y - TUBE_TOP;
            float t = (float(row) + 0.5f) / float(TUBE_BOTTOM - TUBE_TOP);  // 0-1 down the tube
            float curve = std::fabs(t - 0.5f) * 2.0f;
            Colour c = mix(rgb(2, 3, 10), rgb(14, 18, 44), curve * curve);
            if (row == 0 || row == TUBE_BOTTOM - TUBE_TOP - 1) c = rgb(92, 110, 170);
            if (row == 1) c = rgb(36, 44, 84);
            if (row == 3) c = rgb(104, 116, 156);
            if (row == 4) c = rgb(44, 50, 78);
            if (row == TUBE_BOTTOM - TUBE_TOP - 4) c = rgb(34, 40, 66);
            page.at(x, y) = c;
        }
    // The end wall on the right.
    for (int y = TUBE_TOP; y < TUBE_BOTTOM; ++y)
        for (int x = WALL_X; x < WALL_X + 3; ++x) {
            float t = float(y - TUBE_TOP) / float(TUBE_BOTTOM - TUBE_TOP);
            Colour c = mix(rgb(170, 190, 240), rgb(40, 50, 120), t);
            if (x == WALL_X + 2) c = INK_DARK;
            if (x == WALL_X) c = scaled(c, 0.7f);
            page.at(x, y) = c;
        }
    // The cap: a glossy round lid over the tube's entrance, with an arrow
    // showing which way the balls roll.
    float cx = CAP_X + CAP_SIZE / 2.0f, cy = CAP_Y + CAP_SIZE / 2.0f;
    Sdf lid = circle(cx, cy, 15.8f);
    for (int y = CAP_Y; y < CAP_Y + CAP_SIZE; ++y)
        for (int x = CAP_X; x < CAP_X + CAP_SIZE; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float d = lid(fx, fy);
            float cover = edgeCoverage(d);
            if (cover <= 0.0f) continue;
            float nx = (fx - cx) / 15.8f, ny = (fy - cy) / 15.8f;
            float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
            float lit = clamp01(0.35f + 0.65f * (-0.45f * nx - 0.6f * ny + 0.66f * nz));
            Colour c = mix(SAPPHIRE_BOTTOM, SAPPHIRE_TOP, lit);
            float gloss = 1.0f - smoothstep(0.75f, 1.0f, std::hypot((nx + 0.1f) / 0.7f, (ny + 0.48f) / 0.36f));
            c = mix(c, rgb(255, 255, 255), gloss * 0.45f);
            c = mix(c, INK_DARK, smoothstep(-1.8f, -0.9f, d));
            page.blend(x, y, c, cover);
        }
    Sdf arrow = polygon({{cx - 4.5f, cy - 6.0f}, {cx + 6.5f, cy}, {cx - 4.5f, cy + 6.0f}});
    fillShape(page, CAP_X, CAP_Y, CAP_X + CAP_SIZE, CAP_Y + CAP_SIZE, offset(arrow, 1.3f), INK_DARK);
    fillShape(page, CAP_X, CAP_Y, CAP_X + CAP_SIZE, CAP_Y + CAP_SIZE, arrow,
              [&](float, float y) { return mix(GOLD_TOP, GOLD_BOTTOM, clamp01((y - cy + 6.0f) / 12.0f)); });
    // The caption to its left.
    const char* next = "NEXT";
    drawLabel(page, CAP_X - 6 - labelWidth(next), TUBE_TOP + 4, next, GOLD_TOP, GOLD_BOTTOM, INK_DARK);
}

// The shadow the cap throws into the tube: dark at the cap, gone after 14
// pixels.
Grey capShadow() {
    Grey mask(CAP_SHADOW_W, CAP_SHADOW_H);
    for (int y = 0; y < CAP_SHADOW_H; ++y)
        for (int x = 0; x < CAP_SHADOW_W; ++x) {
            float t = (float(x) + 0.5f) / float(CAP_SHADOW_W);
            float v = 1.0f - smoothstep(0.0f, 1.0f, t);
            float edge = (y == 0 || y == CAP_SHADOW_H - 1) ? 0.5f : 1.0f;
            mask.at(x, y) = 215.0f * v * edge;
        }
    return mask;
}

void paintHiddenCells(Image& page) {
    // Under the tiles: a plain checkerboard as a quiet ground for the cells.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            page.paste(renderTile(1, (r + c) % 2 == 0), BOARD_X + TILE_SIZE * c, BOARD_Y + TILE_SIZE * r);
    for (int style = 0; style < 2; ++style) {
        int dy = style * SHAPES_DY;
        for (int b = 0; b < 9; ++b)
            page.paste(renderBall(b, style == 1), BALLS_X + CELL * (b % 3), BALLS_Y + CELL * (b / 3) + dy);
        page.paste(renderBall(JOKER, style == 1), MASK_X, JOKER_Y + dy);
    }
    putMask(page, MASK_X, MASK_Y, renderBallMask());
    putMask(page, MASK_X, STRIPS_Y, renderStripMasks());
    putMask(page, CAP_SHADOW_X, CAP_SHADOW_Y, capShadow());
    page.paste(renderInstructionPicture(), PICTURE_X, PICTURE_Y);
}

// A link's glow laid over a picture the way the game draws it: the tint
// through the mask, then white at half strength.
void stampLink(Image& img, int x, int y, int kind, Colour tint) {
    Grey mask = renderLinkMask(kind);
    for (int j = 0; j < LINK_SIZE; ++j)
        for (int i = 0; i < LINK_SIZE; ++i) {
            float m = mask.at(i, j);
            img.blend(x + i, y + j, tint, m / 255.0f);
            img.blend(x + i, y + j, rgb(255, 255, 255), std::max(0.0f, m - 127.0f) / 256.0f);
        }
}

}  // namespace

Image renderInstructionPicture() {
    Image pic(PICTURE_W, PICTURE_H, INK_DARK);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) pic.paste(renderTile(1, (r + c) % 2 == 0), TILE_SIZE * c, TILE_SIZE * r);
    auto ballAt = [&](int c, int r, int code, float opacity) {
        stampBall(pic, TILE_SIZE * c - 1, TILE_SIZE * r - 1, code, false, opacity);
    };
    ballAt(3, 0, 4, 1.0f);
    ballAt(0, 4, 1, 1.0f);
    ballAt(3, 4, 5, 1.0f);
    ballAt(0, 1, 6, 1.0f);
    // The red ball leaves its place on the right (faded) and completes the
    // column of five.
    ballAt(3, 2, 0, 0.30f);
    ballAt(2, 2, 0, 0.50f);
    for (int r = 0; r < 5; ++r) ballAt(1, r, 0, 1.0f);
    for (int r = 0; r < 4; ++r) stampLink(pic, TILE_SIZE * 1 - 1 + 5, TILE_SIZE * r - 1 + 17, 3, rgb(255, 150, 150));
    // The arrow of the move.
    float y = TILE_SIZE * 2 + 12.0f;
    Sdf shaft = capsule({64.0f, y}, {44.0f, y}, 1.6f);
    Sdf head = polygon({{37.0f, y}, {46.0f, y - 6.0f}, {46.0f, y + 6.0f}});
    Sdf arrow = unite({shaft, head});
    fillShape(pic, 0, 0, PICTURE_W, PICTURE_H, offset(arrow, 1.4f), INK_DARK);
    fillShape(pic, 0, 0, PICTURE_W, PICTURE_H, arrow, rgb(255, 250, 230));
    // A frame, so that the picture stands off the backdrop.
    for (int i = 0; i < PICTURE_W; ++i) {
        pic.at(i, 0) = INK_DARK;
        pic.at(i, PICTURE_H - 1) = INK_DARK;
    }
    for (int j = 0; j < PICTURE_H; ++j) {
        pic.at(0, j) = INK_DARK;
        pic.at(PICTURE_W - 1, j) = INK_DARK;
    }
    return pic;
}

Image renderDesktopPage() {
    Image page(DESKTOP_WIDTH, DESKTOP_HEIGHT, NIGHT);
    paintBackground(page);
    paintHeader(page);
    paintBoardFrame(page);
    paintTray(page);
    paintHiddenCells(page);
    return page;
}

}  // namespace assetgen
