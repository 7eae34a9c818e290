// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board drawing and its animations: see board_drawing.h.
#include "game/board_drawing.h"

#include <cstring>

#include "base/catalog.h"
#include "base/clock.h"
#include "base/random.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "content/page_layout.h"
#include "content/sprite_slots.h"
#include "game/board_rules.h"
#include "game/high_scores.h"
#include "game/pop_particles.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_draw.h"
#include "stage/frame_demand.h"
#include "stage/input.h"

namespace br {

namespace {

// A fading ball gains this much alpha per frame; its edge strips show this much less.
constexpr uint8_t FADE_STEP = 2;
constexpr uint8_t FULL_ALPHA = 100;
constexpr int16_t STRIP_ALPHA_DROP = 20;
// The picked ball, on the board and under the stylus, whose centre it follows.
constexpr int16_t PICKED_ALPHA = 50;
// The ghost balls of the path preview lie one pixel further up and left than a ball.
constexpr int32_t GHOST_SHIFT = 1;

// The score, the level and the best score, centred on the display above the board.
constexpr int32_t SCORE_X = 48, LEVEL_X = 119, BEST_X = 184, DISPLAY_TEXT_Y = 44;

// The tray panel's pieces, drawn over the balls in this order; they hide the
// balls that have not rolled in yet.
struct PanelPiece {
    SpriteId sprite;
    int32_t x, y;
    uint8_t flags;
    bool black;  // drawn in black, else in white
};
const PanelPiece TRAY_PANEL[4] = {
    {SPRITE_TRAY_GLASS, TRAY_GLASS.x, TRAY_GLASS.y, DRAW_MASK | DRAW_SOLID, false},
    {SPRITE_TRAY_SHADE, TRAY_GLASS.x, TRAY_GLASS.y, DRAW_MASK | DRAW_SOLID, true},
    {SPRITE_TRAY_CAP, TRAY_CAP.x, TRAY_CAP.y, DRAW_OPAQUE, false},
    {SPRITE_TRAY_END, TRAY_END.x, TRAY_END.y, DRAW_OPAQUE, false},
};

// Flying balls leave the table once outside this box.
constexpr int32_t FLIGHT_LEFT = -50, FLIGHT_RIGHT = 290, FLIGHT_TOP = -50, FLIGHT_BOTTOM = 370;

// By colour code; the joker has no colour of its own, and its links are a
// light neutral grey, apart from every colour's tint.
const LinkTint LINK_TINTS[COLOUR_JOKER + 1] = {
    {255, 150, 150}, {150, 150, 255}, {255, 150, 255}, {255, 150, 100}, {150, 255, 150},
    {255, 255, 150}, {150, 255, 255}, {255, 255, 255}, {0, 0, 0},       {200, 200, 200},
};

// A link runs from a ball to the next one in a direction; each kind has its
// piece, which sits from the ball's corner by linkOffset of the direction's
// steps (content/page_layout.h).
struct LinkKind {
    int dcol, drow;
    SpriteId sprite;
};
const LinkKind LINK_KINDS[4] = {
    {1, 1, SPRITE_BOARD_LINK_DOWN_RIGHT},
    {-1, 1, SPRITE_BOARD_LINK_DOWN_LEFT},
    {1, 0, SPRITE_BOARD_LINK_ACROSS},
    {0, 1, SPRITE_BOARD_LINK_DOWN},
};

// The edge strip a neighbour lends to a ball: where the neighbour lies and
// which of its strips, which sits from the ball's corner at stripPlace.
struct StripKind {
    int dcol, drow;
    EdgeSide side;
};
const StripKind STRIP_KINDS[4] = {
    {-1, 0, EDGE_LEFT},
    {1, 0, EDGE_RIGHT},
    {0, -1, EDGE_TOP},
    {0, 1, EDGE_BOTTOM},
};

uint32_t lastBoardTick = 0;
uint32_t lastPathPhaseTick = 0;
int phase = 0;

// What the drawing shows of the animations this frame, kept by the update
// step: a ball is drawn where its wobble and fade stood before the frame's
// step, a flying ball where it was before it moved on.
struct ShownBall {
    int16_t dx, dy;  // the wobble's offset
    uint8_t alpha;
};
ShownBall shownBalls[MAX_CELLS];
struct ShownParticle {
    uint8_t flying;
    int16_t x, y, age;
    int8_t colour;
};
ShownParticle shownParticles[POP_PARTICLE_COUNT];
bool previewShown = false;

// The settling tray ends in a cycle of two frames: the balls lie still while
// their speeds swap between two values. Its first frames get there in about
// 200 frames; a tray this far from it is still rolling.
constexpr int TRAY_SETTLING_FRAMES = 600;

// Fires, and restarts, when more than period milliseconds have passed since the last time it fired.
bool clockFired(uint32_t& last, int32_t period) { return timerFired(last, uint32_t(period), millisecondsSinceStart()); }

// The two 40 ms clocks over frames skipped while the board stood still (no
// ball wobbles then, so the board tick moves nothing).
void catchUpBoardClocks(const SkippedFrames& frames) {
    catchUpTimer(lastBoardTick, BOARD_TICK_MS, frames);
    phase = int((uint32_t(phase) + catchUpTimer(lastPathPhaseTick, PATH_PHASE_MS, frames)) % PATH_PHASE_COUNT);
}

int trayCount() { return game.ballsPerTurn < QUEUE_LENGTH ? game.ballsPerTurn : QUEUE_LENGTH; }

// One frame of the tray's physics on the first count balls of a queue.
void stepTray(NextBall* balls, int count) {
    for (int i = 0; i < count; ++i) {
        NextBall& ball = balls[i];
        ball.trayPos -= ball.trayVelocity;
        if (ball.trayPos < 0.0f) {
            ball.trayPos = 0.0f;
            ball.trayVelocity = -(ball.trayVelocity * 0.8f);
        }
        if (i > 0) {
            NextBall& previous = balls[i - 1];
            if (ball.trayPos < previous.trayPos + 23.0f) {
                ball.trayPos = previous.trayPos + 23.0f;
                float f = previous.trayVelocity * 0.3f;
                if (f > 0.0f) f = 0.0f;
                previous.trayVelocity += ball.trayVelocity * 0.3f;
                ball.trayVelocity = -((ball.trayVelocity + f) * 0.75f);
            }
        }
        ball.trayVelocity += 0.5f;
    }
}

// The same bits in every position and speed.
bool sameTray(const NextBall* a, const NextBall* b, int count) {
    for (int i = 0; i < count; ++i)
        if (std::memcmp(&a[i].trayPos, &b[i].trayPos, sizeof(float)) != 0 ||
            std::memcmp(&a[i].trayVelocity, &b[i].trayVelocity, sizeof(float)) != 0)
            return false;
    return true;
}

// True once the tray's state comes back every second frame.
bool trayCycles(const NextBall* balls, int count) {
    NextBall ahead[QUEUE_LENGTH];
    std::memcpy(ahead, balls, sizeof ahead);
    stepTray(ahead, count);
    stepTray(ahead, count);
    return sameTray(ahead, balls, count);
}

int32_t trayBallX(const NextBall& ball) { return int32_t(float(TRAY_ORIGIN_X) - ball.trayPos); }

// True when no tray ball will be drawn anywhere else from now on: followed
// until it cycles, none moves by a pixel.
bool trayAtRest() {
    const int count = trayCount();
    NextBall ahead[QUEUE_LENGTH];
    std::memcpy(ahead, game.nextBalls, sizeof ahead);
    for (int frame = 0; frame < TRAY_SETTLING_FRAMES; ++frame) {
        if (trayCycles(ahead, count)) return true;
        stepTray(ahead, count);
        for (int i = 0; i < count && i < TRAY_SHOWN; ++i)
            if (trayBallX(ahead[i]) != trayBallX(game.nextBalls[i])) return false;
    }
    return false;
}

// The tray's physics over skipped frames: frame by frame until it cycles,
// then by the count's parity.
void catchUpTray(const SkippedFrames& frames) {
    const int count = trayCount();
    for (uint32_t i = 0; i < frames.count; ++i) {
        if (trayCycles(game.nextBalls, count)) {
            if ((frames.count - i) % 2 == 1) stepTray(game.nextBalls, count);
            return;
        }
        stepTray(game.nextBalls, count);
    }
}

// What the board asks of the frames after this one: it stands still when
// every ball has faded in and keeps its place, nothing flies and the tray
// lies still; a path preview shimmers (seen or not, its phase is caught up).
void askBoardFrames() {
    catchUpWith(catchUpBoardClocks);
    for (int i = 0; i < cellCount(); ++i) {
        const BoardCell& cell = game.cells[i];
        if (cell.colour >= 0 && (cell.alpha < FULL_ALPHA || cell.wobbleAmplitude > 0)) needEveryFrame();
    }
    for (const PopParticle& p : popParticles)
        if (p.flying) needEveryFrame();
    if (trayAtRest())
        catchUpWith(catchUpTray);
    else
        needEveryFrame();
    if (previewShown) needEveryFrameWhileSeen(catchUpBoardClocks);
}

// The colour code at (col, row); off the board matches nothing.
int8_t colourAt(int col, int row) { return onBoard(col, row) ? cellAt(col, row).colour : COLOUR_EMPTY; }

SpriteId ballSprite(int8_t colour) { return SPRITE_BOARD_BALL + uint32_t(colour); }

// The tiles of a level (1 ... 10), in their checkerboard.
void drawTiles(const BoardLayout& layout, int level) {
    const SpriteId odd = SPRITE_BOARD_TILE + 2 * uint32_t(clampValue(level, 1, LEVELS) - 1);
    for (int row = layout.rows - 1; row >= 0; --row)
        for (int col = layout.columns - 1; col >= 0; --col)
            drawSprite((col + row) % 2 == 0 ? odd + 1 : odd, cellLeft(layout, col), cellTop(layout, row), DRAW_OPAQUE,
                       colourWhite(), -1);
}

// The wobble and the fade of every ball, in the order the balls are drawn
// (the wobble draws its offsets at random), and what the drawing shows of them.
void stepBalls(bool boardTick) {
    for (int row = boardRows() - 1; row >= 0; --row)
        for (int col = boardColumns() - 1; col >= 0; --col) {
            BoardCell& cell = cellAt(col, row);
            if (cell.colour < 0) continue;
            ShownBall& shown = shownBalls[cellIndex(col, row)];
            shown = ShownBall{int16_t(cell.jitterX / 3), int16_t(cell.jitterY / 3), cell.alpha};
            if (boardTick) updateJitter(cell);
            if (cell.alpha < FULL_ALPHA) cell.alpha = uint8_t(cell.alpha + FADE_STEP);
        }
}

// Where the coming balls of the next turn will land, when the rule set shows
// it: a small disc in the cell's middle, filled with the coming ball's link
// tint inside a one-pixel ring, dark round the light tints and light round
// the dark one.
constexpr int32_t LANDING_RADIUS_PER_CELL = 4;  // the disc's radius is a quarter of the cell
constexpr int32_t LANDING_MIN_RADIUS = 4;

// A filled disc of radius r centred on (cx, cy), drawn row by row.
void fillDisc(int32_t cx, int32_t cy, int32_t r, uint16_t colour) {
    for (int32_t dy = -r; dy <= r; ++dy) {
        int32_t half = 0;
        while ((half + 1) * (half + 1) + dy * dy <= r * r) ++half;
        fillRect(cx - half, cy + dy, 2 * half + 1, 1, colour);
    }
}

void drawLandingMarks(const BoardLayout& layout) {
    int32_t radius = layout.cell / LANDING_RADIUS_PER_CELL;
    if (radius < LANDING_MIN_RADIUS) radius = LANDING_MIN_RADIUS;
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
        const int8_t cell = game.landing[i];
        if (cell < 0 || cell >= cellCount() || game.cells[cell].colour >= 0) continue;
        const int8_t colour = game.nextBalls[i].colour;
        if (colour < 0) continue;
        const int col = cell / layout.rows, row = cell % layout.rows;
        const LinkTint t = linkTint(colour);
        const bool dark = t.r + t.g + t.b < 3 * 128;
        const int32_t cx = cellCentreX(layout, col), cy = cellCentreY(layout, row);
        fillDisc(cx, cy, radius, dark ? colourWhite() : colourBlack());
        fillDisc(cx, cy, radius - 1, makeColour(t.r, t.g, t.b));
    }
}

void drawBalls(const BoardLayout& layout) {
    for (int row = layout.rows - 1; row >= 0; --row)
        for (int col = layout.columns - 1; col >= 0; --col) {
            const BoardCell& cell = cellAt(col, row);
            if (cell.colour < 0) continue;
            const ShownBall& shown = shownBalls[cellIndex(col, row)];
            const int32_t x = ballLeft(layout, col), y = ballTop(layout, row);
            int16_t a = shown.alpha;
            if (col == game.selectedCol && row == game.selectedRow) a = PICKED_ALPHA;
            drawSprite(ballSprite(cell.colour), x + shown.dx, y + shown.dy, DRAW_MASK, 0, a);
            for (const StripKind& s : STRIP_KINDS) {
                const int8_t c = colourAt(col + s.dcol, row + s.drow);
                if (c < 0) continue;
                const PageRect place = stripPlace(layout.cell, s.side);
                drawSprite(SPRITE_BOARD_EDGE + 4 * uint32_t(c) + s.side, x + place.x, y + place.y, DRAW_MASK, 0,
                           int16_t(a - STRIP_ALPHA_DROP));
            }
        }
}

void drawLinks(const BoardLayout& layout) {
    for (int row = 0; row < layout.rows; ++row)
        for (int col = 0; col < layout.columns; ++col) {
            const BoardCell& cell = cellAt(col, row);
            if (cell.colour < 0) continue;
            for (const LinkKind& k : LINK_KINDS) {
                const int ncol = col + k.dcol, nrow = row + k.drow;
                if (colourAt(ncol, nrow) != cell.colour) continue;
                // Only inside a run of three or more: the line goes on past the
                // neighbour or comes from behind this ball.
                if (colourAt(ncol + k.dcol, nrow + k.drow) != cell.colour &&
                    colourAt(col - k.dcol, row - k.drow) != cell.colour)
                    continue;
                const BoardCell& next = cellAt(ncol, nrow);
                const int32_t sx = cell.jitterX / 3 + next.jitterX / 3;
                const int32_t sy = cell.jitterY / 3 + next.jitterY / 3;
                const int16_t m = cell.alpha < next.alpha ? cell.alpha : next.alpha;
                const int32_t x = ballLeft(layout, col) + sx / 2 + linkOffset(layout.cell, k.dcol),
                              y = ballTop(layout, row) + sy / 2 + linkOffset(layout.cell, k.drow);
                const LinkTint t = linkTint(cell.colour);
                drawSprite(k.sprite, x, y, DRAW_MASK | DRAW_SOLID, makeColour(t.r, t.g, t.b), m);
                drawSprite(k.sprite, x, y, DRAW_MASK | DRAW_SOLID, colourWhite(), int16_t(m / 2));
            }
        }
}

// The human player's cursor is the stylus, or in keyboard play the centre of
// the board cursor's cell; the example player moves its own.
void followStylus() {
    if (!game.humanPlaying) return;
    if (keyboardPlay()) {
        const BoardLayout layout = boardLayout();
        game.cursorX = int16_t(cellCentreX(layout, game.boardCursorCol));
        game.cursorY = int16_t(cellCentreY(layout, game.boardCursorRow));
        return;
    }
    game.cursorX = stylusX();
    game.cursorY = stylusY();
}

void drawNumber(int32_t x, int32_t value) {
    char text[16];
    formatText(text, sizeof text, "%d", int(value));
    drawText(x, DISPLAY_TEXT_Y, text, TEXT_CENTRE, colourWhite(), -1);
}

}  // namespace

LinkTint linkTint(int8_t colour) {
    if (colour < 0 || colour > COLOUR_JOKER) return LINK_TINTS[COLOUR_JOKER];
    return LINK_TINTS[colour];
}

namespace {

// The rule set's name, in the corner left of the logo and above the captions,
// on every board but Classic, whose picture stays as it always was.
constexpr PageRect RULES_NAME_PLACE = {4, 0, 70, 25};
constexpr int32_t RULES_NAME_X = 15, RULES_NAME_Y = 4;

void drawRulesName() {
    if (game.ruleSet == RULES_CLASSIC) return;
    const PageRect& r = RULES_NAME_PLACE;
    setTextFrame(r.x, r.y, r.x + r.w, r.y + r.h);
    drawText(RULES_NAME_X, RULES_NAME_Y, tr(rules().name), TEXT_SHADOW, colourWhite(), -1);
    clearTextFrame();
}

// The page's captions are English; a language whose catalog is in use has its
// own in a band of the page below the screen's rows.
void drawCaptions() {
    const int language = languageInUse();
    if (language == LANGUAGE_ENGLISH || tr(CAPTIONS[0]) == CAPTIONS[0]) return;
    for (int row = 0; row < 2; ++row) {
        const PageRect& r = CAPTION_ROWS[row];
        drawSpritePart(SPRITE_DESKTOP, r.x, captionBandY(language, row), r.w, r.h, r.x, r.y, DRAW_OPAQUE, colourWhite(),
                       -1);
    }
}

}  // namespace

void updateBoard() {
    const bool boardTick = clockFired(lastBoardTick, BOARD_TICK_MS);
    stepBalls(boardTick);
    if (clockFired(lastPathPhaseTick, PATH_PHASE_MS) && ++phase >= PATH_PHASE_COUNT) phase = 0;
    followStylus();
    previewShown = previewLength() > 0;
    updateTray();
    updatePopParticles();
    askBoardFrames();
}

void drawBoard() {
    const BoardLayout layout = boardLayout();
    drawSprite(SPRITE_DESKTOP, 0, 0, DRAW_OPAQUE, colourWhite(), -1);
    drawCaptions();
    drawRulesName();
    drawTiles(layout, game.level);
    drawLandingMarks(layout);
    drawBalls(layout);
    drawLinks(layout);
    drawPathPreview();
    drawGameHud();
    drawPopParticles();
    if (!hasSelection()) return;
    const int8_t colour = cellAt(game.selectedCol, game.selectedRow).colour;
    const int32_t centre = layout.cell / 2;
    if (colour >= 0)
        drawSprite(ballSprite(colour), game.cursorX - centre, game.cursorY - centre, DRAW_MASK, 0, PICKED_ALPHA);
}

void drawBoardCursor() { drawCellFrame(boardLayout(), game.boardCursorCol, game.boardCursorRow, colourWhite()); }

uint16_t coachColour() { return makeColour(255, 220, 40); }

void drawCellFrame(const BoardLayout& layout, int col, int row, uint16_t colour) {
    const int32_t cell = layout.cell;
    const int32_t x = cellLeft(layout, col), y = cellTop(layout, row);
    // A frame two pixels wide inside a black one, clear on every tile and ball.
    const uint16_t black = colourBlack(), white = colour;
    fillRect(x - 1, y - 1, cell + 2, 1, black);
    fillRect(x - 1, y + cell, cell + 2, 1, black);
    fillRect(x - 1, y, 1, cell, black);
    fillRect(x + cell, y, 1, cell, black);
    fillRect(x, y, cell, 2, white);
    fillRect(x, y + cell - 2, cell, 2, white);
    fillRect(x, y + 2, 2, cell - 4, white);
    fillRect(x + cell - 2, y + 2, 2, cell - 4, white);
}

void moveBoardCursor(int dx, int dy) {
    game.boardCursorCol = int8_t(clampValue(game.boardCursorCol + dx, 0, boardColumns() - 1));
    game.boardCursorRow = int8_t(clampValue(game.boardCursorRow + dy, 0, boardRows() - 1));
}

void updateJitter(BoardCell& cell) {
    const int16_t a = cell.wobbleAmplitude;
    if (a <= 0) return;
    cell.jitterX = int16_t(randomBelow(a) - a / 2);
    cell.jitterY = int16_t(randomBelow(a) - a / 2);
    cell.wobbleAmplitude = int16_t(a - 1);
}

void drawStillBoard(const int8_t* cells, int level) {
    const BoardLayout layout = boardLayout();
    drawTiles(layout, level);
    for (int row = layout.rows - 1; row >= 0; --row)
        for (int col = layout.columns - 1; col >= 0; --col) {
            const int8_t colour = cells[cellIndex(col, row)];
            if (colour >= 0 && colour <= COLOUR_JOKER)
                drawSprite(ballSprite(colour), ballLeft(layout, col), ballTop(layout, row), DRAW_MASK, 0, FULL_ALPHA);
        }
}

void drawMoveMarks(int8_t colour, const PathStep* path, int steps, CoachMove move, uint16_t frameColour) {
    const BoardLayout layout = boardLayout();
    if (colour >= 0 && colour <= COLOUR_JOKER)
        for (int i = 0; i < steps; ++i)
            drawSprite(ballSprite(colour), ballLeft(layout, path[i].col) - GHOST_SHIFT,
                       ballTop(layout, path[i].row) - GHOST_SHIFT, DRAW_MASK, 0, i + 1 == steps ? 70 : 35);
    drawCellFrame(layout, move.fromCol, move.fromRow, frameColour);
    drawCellFrame(layout, move.toCol, move.toRow, frameColour);
}

int previewLength() {
    if (!hasSelection()) return 0;
    const BoardLayout layout = boardLayout();
    const int col = cellColumnAt(layout, game.cursorX), row = cellRowAt(layout, game.cursorY);
    if (!onBoard(col, row) || cellAt(col, row).colour >= 0) return 0;
    if (cellAt(game.selectedCol, game.selectedRow).colour < 0) return 0;
    return findPath(game.selectedCol, game.selectedRow, col, row);
}

bool drawPathPreview() {
    const int n = previewLength();
    if (n == 0) return false;
    const BoardLayout layout = boardLayout();
    const int8_t colour = cellAt(game.selectedCol, game.selectedRow).colour;
    for (int i = 0; i < n; ++i) {
        int p = (i - phase + PATH_PHASE_COUNT - 1) % PATH_PHASE_COUNT;
        if (p > 7) p = PATH_PHASE_COUNT - p;
        drawSprite(ballSprite(colour), ballLeft(layout, movePath[i].col) - GHOST_SHIFT,
                   ballTop(layout, movePath[i].row) - GHOST_SHIFT, DRAW_MASK, 0, int16_t((p + 5) * 4));
    }
    return true;
}

void drawGameHud() {
    drawNumber(SCORE_X, game.score);
    drawNumber(BEST_X, entryValue(0, 0));
    drawNumber(LEVEL_X, game.level);
    for (int i = 0; i < TRAY_SHOWN; ++i) {
        const NextBall& ball = game.nextBalls[i];
        const int32_t x = trayBallX(ball);
        if (x > TRAY_HIDDEN_X && ball.colour >= 0)  // Classic's balls: the tray is the same for every board
            drawSprite(SPRITE_FIRST_BALL + uint32_t(ball.colour), x, TRAY_BALL_Y, DRAW_MASK, colourWhite(), -1);
    }
    for (const PanelPiece& piece : TRAY_PANEL)
        drawSprite(piece.sprite, piece.x, piece.y, piece.flags, piece.black ? colourBlack() : colourWhite(), -1);
}

void updateTray() { stepTray(game.nextBalls, trayCount()); }

void updatePopParticles() {
    for (int i = 0; i < POP_PARTICLE_COUNT; ++i) {
        PopParticle& p = popParticles[i];
        shownParticles[i] = ShownParticle{p.flying, p.x, p.y, p.age, p.colour};
        if (!p.flying) continue;
        switch (p.direction) {
            case POP_UP: p.vy = int16_t(p.vy + 1); break;
            case POP_DOWN: p.vy = int16_t(p.vy - 1); break;
            case POP_LEFT: p.vx = int16_t(p.vx + 1); break;
            case POP_RIGHT: p.vx = int16_t(p.vx - 1); break;
            default: break;
        }
        p.age = int16_t(p.age + 1);
        p.x = int16_t(p.x + p.vx);
        p.y = int16_t(p.y + p.vy);
        if (p.y < FLIGHT_TOP || p.y > FLIGHT_BOTTOM || p.x < FLIGHT_LEFT || p.x > FLIGHT_RIGHT) p.flying = 0;
    }
}

void drawPopParticles() {
    for (const ShownParticle& p : shownParticles) {
        if (!p.flying) continue;
        const SpriteId sprite = ballSprite(p.colour);
        const int16_t fade = int16_t((45 - p.age) * 2);
        drawSprite(sprite, p.x + p.age, p.y + p.age, DRAW_MASK | DRAW_SOLID, colourBlack(), fade > 10 ? fade : 10);
        drawSprite(sprite, p.x, p.y, DRAW_MASK, colourWhite(), -1);
    }
}

int pathPhase() { return phase; }

void resetBoardDrawing() {
    lastBoardTick = 0;
    lastPathPhaseTick = 0;
    phase = 0;
    for (ShownBall& b : shownBalls) b = ShownBall{0, 0, FULL_ALPHA};
    for (ShownParticle& p : shownParticles) p = ShownParticle{};
    previewShown = false;
}

namespace {
const ResetHook moduleReset(resetBoardDrawing);
}  // namespace

}  // namespace br
