// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the desktop page, rounded to 16 bits as it was when the board area
// (x 12-227, y 67-282) held Classic's balls and the pictures only cut from the
// page, which now lie below the captions' bands (see renderDesktopPage).
#include "desktop_page.h"

#include <algorithm>
#include <cmath>

#include "ball_art.h"
#include "base/screen_size.h"
#include "board_art.h"
#include "logo_art.h"
#include "package_writer.h"
#include "palette.h"
#include "pixel_font.h"
#include "shapes.h"

namespace assetgen {

namespace {

// The tray: a glass tube whose left end hides under the cap.
constexpr int TUBE_LEFT = 108, TUBE_RIGHT = br::TRAY_GLASS.x + br::TRAY_GLASS.w;
constexpr int TUBE_TOP = br::TRAY_GLASS.y, TUBE_BOTTOM = br::TRAY_GLASS.y + br::TRAY_GLASS.h;
// The display: values are centred at x 48, 119 and 184, drawn from y 44.
struct Well {
    int centre, halfWidth;
};
constexpr Well WELLS[3] = {{48, 34}, {119, 20}, {184, 34}};  // under the captions 0, 1 and 2
constexpr int WELL_TOP = 40, WELL_BOTTOM = 62, LABEL_Y = 25;

const Colour GOLD_TOP = rgb(255, 236, 160);
const Colour GOLD_BOTTOM = rgb(236, 150, 40);

void paintBackground(Image& page) {
    for (int y = 0; y < br::SCREEN_HEIGHT; ++y)
        for (int x = 0; x < page.width; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float t = fy / float(br::SCREEN_HEIGHT);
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

void paintWells(Image& page) {
    Wordmark mark = renderWordmark(br::SCREEN_WIDTH, 26, 15.0f, 19.0f);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < br::SCREEN_WIDTH; ++x) page.blend(x, y, mark.colour.at(x, y), mark.mask.at(x, y) / 255.0f);
    for (const Well& w : WELLS)
        paintWell(page, float(w.centre - w.halfWidth), float(WELL_TOP), float(w.centre + w.halfWidth),
                  float(WELL_BOTTOM), 5.0f);
}

// The left edge of the caption left of the tray, NEXT_RIGHT its right.
constexpr int NEXT_RIGHT = br::TRAY_CAP.x - 6, NEXT_LEFT_LIMIT = br::BOARD_LEFT - 6;
int nextLeft(const std::string& word) { return NEXT_RIGHT - labelWidth(word); }

// The captions with their rows moved down by rise0 and rise1.
void drawCaptions(Image& page, const Captions& words, int rise0, int rise1) {
    for (int i = 0; i < 3; ++i)
        drawLabel(page, WELLS[i].centre - labelWidth(words[i]) / 2, LABEL_Y + rise0, words[i], GOLD_TOP, GOLD_BOTTOM,
                  INK_DARK);
    drawLabel(page, nextLeft(words[3]), TUBE_TOP + 4 + rise1, words[3], GOLD_TOP, GOLD_BOTTOM, INK_DARK);
}

void paintBoardFrame(Image& page) {
    Sdf outer = roundedBox(br::BOARD_LEFT - 5.0f, br::BOARD_TOP - 5.0f, br::BOARD_LEFT + br::BOARD_SIDE + 5.0f,
                           br::BOARD_TOP + br::BOARD_SIDE + 5.0f, 6.0f);
    for (int y = br::BOARD_TOP - 6; y < br::BOARD_TOP + br::BOARD_SIDE + 6; ++y)
        for (int x = br::BOARD_LEFT - 6; x < br::BOARD_LEFT + br::BOARD_SIDE + 6; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float d = outer(fx, fy);
            float cover = edgeCoverage(d);
            if (cover <= 0.0f) continue;
            // Bevel: lit on the top and left faces of the frame.
            float depth = -d;  // 0 at the outer edge, 5 at the board
            bool topLeft =
                (fx - br::BOARD_LEFT) + (fy - br::BOARD_TOP) < float(br::BOARD_SIDE) &&
                ((fx < br::BOARD_LEFT + 8 && fx - br::BOARD_LEFT < fy - br::BOARD_TOP + 0.0f) || fy < br::BOARD_TOP);
            if (fx >= br::BOARD_LEFT + br::BOARD_SIDE || fy >= br::BOARD_TOP + br::BOARD_SIDE) topLeft = false;
            if (fx < br::BOARD_LEFT && fy < br::BOARD_TOP + br::BOARD_SIDE) topLeft = true;
            if (fy < br::BOARD_TOP && fx < br::BOARD_LEFT + br::BOARD_SIDE) topLeft = true;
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
        for (int x = br::TRAY_END.x; x < br::TRAY_END.x + 3; ++x) {
            float t = float(y - TUBE_TOP) / float(TUBE_BOTTOM - TUBE_TOP);
            Colour c = mix(rgb(170, 190, 240), rgb(40, 50, 120), t);
            if (x == br::TRAY_END.x + 2) c = INK_DARK;
            if (x == br::TRAY_END.x) c = scaled(c, 0.7f);
            page.at(x, y) = c;
        }
    // The cap: a glossy round lid over the tube's entrance, with an arrow
    // showing which way the balls roll.
    float cx = br::TRAY_CAP.x + br::TRAY_CAP.w / 2.0f, cy = br::TRAY_CAP.y + br::TRAY_CAP.w / 2.0f;
    Sdf lid = circle(cx, cy, 15.8f);
    for (int y = br::TRAY_CAP.y; y < br::TRAY_CAP.y + br::TRAY_CAP.w; ++y)
        for (int x = br::TRAY_CAP.x; x < br::TRAY_CAP.x + br::TRAY_CAP.w; ++x) {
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
    fillShape(page, br::TRAY_CAP.x, br::TRAY_CAP.y, br::TRAY_CAP.x + br::TRAY_CAP.w, br::TRAY_CAP.y + br::TRAY_CAP.w,
              offset(arrow, 1.3f), INK_DARK);
    fillShape(page, br::TRAY_CAP.x, br::TRAY_CAP.y, br::TRAY_CAP.x + br::TRAY_CAP.w, br::TRAY_CAP.y + br::TRAY_CAP.w,
              arrow, [&](float, float y) { return mix(GOLD_TOP, GOLD_BOTTOM, clamp01((y - cy + 6.0f) / 12.0f)); });
}

// The shadow the cap throws into the tube: dark at the cap, gone after 14
// pixels.
Grey capShadow() {
    Grey mask(br::TRAY_SHADE.w, br::TRAY_SHADE.h);
    for (int y = 0; y < br::TRAY_SHADE.h; ++y)
        for (int x = 0; x < br::TRAY_SHADE.w; ++x) {
            float t = (float(x) + 0.5f) / float(br::TRAY_SHADE.w);
            float v = 1.0f - smoothstep(0.0f, 1.0f, t);
            float edge = (y == 0 || y == br::TRAY_SHADE.h - 1) ? 0.5f : 1.0f;
            mask.at(x, y) = 215.0f * v * edge;
        }
    return mask;
}

// Where Classic's pictures lay in the board's area, on a checkerboard of
// level 1's tiles, when the loader's rounding gave them and the frame right of
// the area their 16-bit pixels (see renderDesktopPage): the 3 x 3 blocks of
// balls of both looks at the area's corner, the Shapes look 85 rows lower,
// beside each block the ball's mask over the strip masks over the joker; the
// picture of the first instructions page at the right, the tray's shade at
// the bottom left.
namespace ground {
constexpr int LEFT = br::BOARD_LEFT, TOP = br::BOARD_TOP, BALL = br::BALL_PIXELS;
constexpr int SHAPES_DROP = 85;
constexpr int MASKS_X = LEFT + BALL * 3;  // the ball's mask, the strip masks and the joker
constexpr int INSTRUCTION_X = 132, INSTRUCTION_Y = TOP;
constexpr int TRAY_SHADE_X = LEFT, TRAY_SHADE_Y = 257;
// The corner of ball code (9 the joker) of a look.
int ballX(int code) { return code < 9 ? LEFT + BALL * (code % 3) : MASKS_X; }
int ballY(int code, int style) { return (code < 9 ? TOP + BALL * (code / 3) : TOP + BALL * 2) + SHAPES_DROP * style; }
}  // namespace ground

void paintGround(Image& page) {
    for (int r = 0; r < br::BOARD_SIZE; ++r)
        for (int c = 0; c < br::BOARD_SIZE; ++c)
            page.paste(renderTile(1, (r + c) % 2 == 0, br::CELL_PIXELS), ground::LEFT + br::CELL_PIXELS * c,
                       ground::TOP + br::CELL_PIXELS * r);
    for (int style = 0; style < br::BALL_STYLES; ++style)
        for (int code = 0; code < BALL_KINDS; ++code)
            page.paste(renderBall(code, style == 1, br::CELL_PIXELS), ground::ballX(code), ground::ballY(code, style));
    putMask(page, ground::MASKS_X, ground::TOP, renderBallMask(br::CELL_PIXELS));
    putMask(page, ground::MASKS_X, ground::TOP + ground::BALL, renderStripMasks(br::CELL_PIXELS));
    putMask(page, ground::TRAY_SHADE_X, ground::TRAY_SHADE_Y, capShadow());
    page.paste(renderInstructionPicture(), ground::INSTRUCTION_X, ground::INSTRUCTION_Y);
}

// A link's glow laid over a picture the way the game draws it: the tint
// through the mask, then white at half strength.
void stampLink(Image& img, int x, int y, int kind, Colour tint) {
    Grey mask = renderLinkMask(kind, br::CELL_PIXELS);
    for (int j = 0; j < br::LINK_PIXELS; ++j)
        for (int i = 0; i < br::LINK_PIXELS; ++i) {
            float m = mask.at(i, j);
            img.blend(x + i, y + j, tint, m / 255.0f);
            img.blend(x + i, y + j, rgb(255, 255, 255), std::max(0.0f, m - 127.0f) / 256.0f);
        }
}

}  // namespace

Image renderInstructionPicture() {
    Image pic(br::INSTRUCTION_PICTURE.w, br::INSTRUCTION_PICTURE.h, INK_DARK);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            pic.paste(renderTile(1, (r + c) % 2 == 0, br::CELL_PIXELS), br::CELL_PIXELS * c, br::CELL_PIXELS * r);
    auto ballAt = [&](int c, int r, int code, float opacity) {
        stampBall(pic, br::CELL_PIXELS * c - 1, br::CELL_PIXELS * r - 1, code, false, opacity);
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
    for (int r = 0; r < 4; ++r)
        stampLink(pic, br::CELL_PIXELS * 1 - 1 + 5, br::CELL_PIXELS * r - 1 + 17, 3, rgb(255, 150, 150));
    // The arrow of the move.
    float y = br::CELL_PIXELS * 2 + 12.0f;
    Sdf shaft = capsule({64.0f, y}, {44.0f, y}, 1.6f);
    Sdf head = polygon({{37.0f, y}, {46.0f, y - 6.0f}, {46.0f, y + 6.0f}});
    Sdf arrow = unite({shaft, head});
    fillShape(pic, 0, 0, br::INSTRUCTION_PICTURE.w, br::INSTRUCTION_PICTURE.h, offset(arrow, 1.4f), INK_DARK);
    fillShape(pic, 0, 0, br::INSTRUCTION_PICTURE.w, br::INSTRUCTION_PICTURE.h, arrow, rgb(255, 250, 230));
    // A frame, so that the picture stands off the backdrop.
    for (int i = 0; i < br::INSTRUCTION_PICTURE.w; ++i) {
        pic.at(i, 0) = INK_DARK;
        pic.at(i, br::INSTRUCTION_PICTURE.h - 1) = INK_DARK;
    }
    for (int j = 0; j < br::INSTRUCTION_PICTURE.h; ++j) {
        pic.at(0, j) = INK_DARK;
        pic.at(br::INSTRUCTION_PICTURE.w - 1, j) = INK_DARK;
    }
    return pic;
}

std::string captionMisfit(const Captions& words) {
    for (int i = 0; i < 3; ++i)
        if (labelWidth(words[i]) > 2 * WELLS[i].halfWidth)
            return "\"" + words[i] + "\" is " + std::to_string(labelWidth(words[i])) + " pixels wide, its well " +
                   std::to_string(2 * WELLS[i].halfWidth);
    if (nextLeft(words[3]) < NEXT_LEFT_LIMIT)
        return "\"" + words[3] + "\" is " + std::to_string(labelWidth(words[3])) + " pixels wide, its place " +
               std::to_string(NEXT_RIGHT - NEXT_LEFT_LIMIT);
    return "";
}

namespace {

// The screen's rows and the captions' bands below them, with Classic's ground
// in the board's area or without it (the frame's dark inside there).
Image paintDesktop(const std::vector<Captions>& languages, bool withGround) {
    Image page(br::SCREEN_WIDTH, br::DESKTOP_PAGE_HEIGHT, NIGHT);
    paintBackground(page);
    paintWells(page);
    paintBoardFrame(page);
    paintTray(page);
    if (withGround) paintGround(page);
    const int rows[2] = {br::CAPTION_ROWS[0].y, br::CAPTION_ROWS[1].y};
    for (int language = 1; language < int(languages.size()) && language < br::LANGUAGE_COUNT; ++language) {
        int rise[2];
        for (int r = 0; r < 2; ++r) {
            const br::PageRect& row = br::CAPTION_ROWS[r];
            rise[r] = br::captionBandY(language, r) - rows[r];
            page.paste(page.crop(row.x, row.y, row.w, row.h), row.x, row.y + rise[r]);
        }
        drawCaptions(page, languages[size_t(language)], rise[0], rise[1]);
    }
    if (!languages.empty()) drawCaptions(page, languages[0], 0, 0);
    return page;
}

// The loader rounds a page to 16 bits carrying each pixel's rounding error on
// to the next one along its row, so a pixel's 16 bits depend on all that lies
// left of it. Classic's pictures, and the frame right of the board's area,
// got theirs with Classic's art lying in that area: they are rounded here on
// that ground, once, and written in exact 5-6-5 colours, which the loader
// keeps, so that Classic's screens keep every pixel. (The ground lies in the
// board's rows alone, which hold no captions.)
const Page& classicGround() {
    static const Page ground = roundedAsLoaded(toPage(paintDesktop({}, true)));
    return ground;
}

}  // namespace

// The page rounded without the ground, the frame's dark inside in the board's
// area; right of the area, the board's rows as they were rounded on the
// ground; below the captions' bands, the pictures as they were rounded there.
Page renderDesktopPage(const std::vector<Captions>& languages) {
    Page page = roundedAsLoaded(toPage(paintDesktop(languages, false)));
    const Page& ground = classicGround();
    const br::PageRect& area = br::BOARD_AREA;
    const int right = area.x + area.w;
    pastePage(page, cropPage(ground, right, area.y, page.width - right, area.h), right, area.y);
    const br::PageRect& picture = br::INSTRUCTION_PICTURE;
    pastePage(page, cropPage(ground, ground::INSTRUCTION_X, ground::INSTRUCTION_Y, picture.w, picture.h), picture.x,
              picture.y);
    const br::PageRect& shade = br::TRAY_SHADE;
    pastePage(page, cropPage(ground, ground::TRAY_SHADE_X, ground::TRAY_SHADE_Y, shade.w, shade.h), shade.x, shade.y);
    return page;
}

std::vector<Page> classicBallsAsLoaded(int style) {
    std::vector<Page> balls;
    for (int code = 0; code < BALL_KINDS; ++code)
        balls.push_back(cropPage(classicGround(), ground::ballX(code), ground::ballY(code, style), br::BALL_PIXELS,
                                 br::BALL_PIXELS));
    return balls;
}

}  // namespace assetgen
