// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu furniture: see menu_furniture.h.
#include "ui/menu_furniture.h"

#include "base/run_reset.h"
#include "base/screen_size.h"
#include "base/version.h"
#include "content/sprite_slots.h"
#include "gfx/draw_flags.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprites.h"
#include "stage/frame_demand.h"
#include "stage/screen_manager.h"

namespace br {

namespace {

constexpr int32_t FRAME_PIECE_SIZE = 16;  // border and panel pieces are square
constexpr int32_t LOGO_TOP = 20;
constexpr int32_t VERSION_ADVANCE = 6;
constexpr int32_t VERSION_DOT_ADVANCE = 4;

int32_t scrollPhase = 0;

// The backdrop's scroll over frames skipped while nobody saw it.
void catchUpBackdrop(const SkippedFrames& frames) {
    scrollPhase = int32_t((uint32_t(scrollPhase) + frames.count % uint32_t(BACKDROP_TILE_SIZE + 1)) %
                          uint32_t(BACKDROP_TILE_SIZE + 1));
}

// A panel's rows and lift are stretched by 1.4 in single precision and
// truncated; the screens pick their numbers for these results (5 rows give 7,
// a lift of 7 gives 9), which another precision could move by one.
int32_t stretched(int32_t n) { return int32_t(float(n) * 1.4f); }

// The piece of a 3 x 3 frame at (column, row) of a cols x rows grid. A single
// row takes the top pieces; a single column the right-hand ones.
uint32_t framePiece(int32_t c, int32_t r, int32_t cols, int32_t rows) {
    const uint32_t rowStart = r == 0 ? PIECE_TOP_LEFT : r == rows - 1 ? PIECE_BOTTOM_LEFT : PIECE_LEFT;
    if (c == cols - 1) return rowStart + 2;
    return c == 0 ? rowStart : rowStart + 1;
}

}  // namespace

void drawPanel(int32_t cols, int32_t rows, uint16_t tint, int32_t lift) {
    const int32_t s = screenManager.layoutScale;
    const int32_t tall = stretched(rows);
    const int32_t x0 = screenManager.layoutWidth / 2 - (s * cols * FRAME_PIECE_SIZE) / 2;
    const int32_t y0 = screenManager.layoutHeight / 2 - 8 * s * tall - s * stretched(lift);
    drawPanelPieces(x0, y0, cols, tall, tint);
}

void drawQuestion(const char* question, const char* detail) {
    constexpr int32_t OUTER_COLUMNS = 13, OUTER_ROWS = 7, INNER_COLUMNS = 11, INNER_ROWS = 5, PANEL_LIFT = 7;
    constexpr int32_t QUESTION_Y = 120, DETAIL_Y = 135;  // screen pixels, not scaled
    const int32_t w = screenManager.layoutWidth;
    const uint16_t tint = makeColour(80, 20, 20);
    drawPanel(OUTER_COLUMNS, OUTER_ROWS, tint, PANEL_LIFT);
    drawPanel(INNER_COLUMNS, INNER_ROWS, tint, PANEL_LIFT);
    drawText(w / 2, QUESTION_Y, question, TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
    drawText(w / 2, DETAIL_Y, detail, TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
}

void drawPanelPieces(int32_t x, int32_t y, int32_t cols, int32_t rows, uint16_t tint) {
    const int32_t step = FRAME_PIECE_SIZE * screenManager.layoutScale;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            drawSprite(SPRITE_PANEL + framePiece(c, r, cols, rows), x + step * c, y + step * r, DRAW_MASK | DRAW_SOLID,
                       tint, 50);
}

void drawBackdrop() {
    if (++scrollPhase > BACKDROP_TILE_SIZE) scrollPhase = 0;
    needEveryFrameWhileSeen(catchUpBackdrop);
    // The tiles fill the game's fixed picture, whatever the layout's size.
    for (int32_t y = -scrollPhase; y < SCREEN_HEIGHT; y += BACKDROP_TILE_SIZE)
        for (int32_t x = 0; x < SCREEN_WIDTH; x += BACKDROP_TILE_SIZE)
            drawSprite(SPRITE_BACKDROP_TILE, x, y, DRAW_OPAQUE, colourWhite(), -1);

    const uint16_t t = makeColour(10, 50, 90);
    const int32_t w = screenManager.layoutWidth, h = screenManager.layoutHeight;
    const int32_t right = w - FRAME_PIECE_SIZE, bottom = h - FRAME_PIECE_SIZE;
    const auto piece = [t](uint32_t p, int32_t x, int32_t y) {
        drawSprite(SPRITE_BORDER + p, x, y, DRAW_MASK | DRAW_SOLID, t, -1);
    };
    for (int32_t x = FRAME_PIECE_SIZE; x < right; x += FRAME_PIECE_SIZE) {
        piece(PIECE_TOP, x, 0);
        piece(PIECE_BOTTOM, x, bottom);
    }
    for (int32_t y = FRAME_PIECE_SIZE; y < bottom; y += FRAME_PIECE_SIZE) {
        piece(PIECE_LEFT, 0, y);
        piece(PIECE_RIGHT, right, y);
    }
    piece(PIECE_TOP_LEFT, 0, 0);
    piece(PIECE_TOP_RIGHT, right, 0);
    piece(PIECE_BOTTOM_LEFT, 0, bottom);
    piece(PIECE_BOTTOM_RIGHT, right, bottom);
}

int32_t backdropScroll() { return scrollPhase; }

void drawLogo() {
    drawSprite(SPRITE_LOGO, screenManager.layoutWidth / 2 - spriteWidth(SPRITE_LOGO) / 2, LOGO_TOP, DRAW_MASK,
               colourWhite(), -1);
}

void drawVersion(int32_t x, int32_t y) {
    drawSprite(SPRITE_VERSION_V, x, y, DRAW_MASK, colourWhite(), -1);
    x += VERSION_ADVANCE;
    for (const char* c = GAME_VERSION; *c; ++c) {
        if (*c == '.') {
            drawSprite(SPRITE_VERSION_DOT, x, y, DRAW_MASK, colourWhite(), -1);
            x += VERSION_DOT_ADVANCE;
            continue;
        }
        if (*c >= '0' && *c <= '9') drawSprite(SPRITE_VERSION_DIGITS + (*c - '0'), x, y, DRAW_MASK, colourWhite(), -1);
        x += VERSION_ADVANCE;
    }
}

void drawCentredLine(int32_t& y, const char* text) {
    drawText(screenManager.layoutWidth / 2, y, text, TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
    y += CENTRED_LINE_STEP * screenManager.layoutScale;
}

namespace {
const ResetHook moduleReset([] { scrollPhase = 0; });
}  // namespace

}  // namespace br
