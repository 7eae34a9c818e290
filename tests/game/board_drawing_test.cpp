// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board drawing as a player sees it: graphics on a memory display, small
// sprites of the test's own in the board's slots (each piece a colour of its
// own, balls and strips with masks), the game record set by hand, and the
// back buffer read after a frame's update and drawing (boardFrame).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/catalog.h"
#include "base/random.h"
#include "content/page_cuts.h"
#include "content/page_layout.h"
#include "content/sprite_slots.h"
#include "game/board_art.h"
#include "game/board_drawing.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/pop_particles.h"
#include "game/rule_sets.h"
#include "gfx/font.h"
#include "gfx/graphics_fixture.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprite_package.h"
#include "stage/input.h"

namespace br {
namespace {

constexpr SpriteId SCRATCH = 1000;  // a picture to draw references into
// The test balls' masks cover a 16 x 16 square inside the 28 x 28 sprite, so
// neighbouring balls, strips and links each keep pixels of their own.
constexpr int BALL_INSET = 6;
constexpr int BALL_SIZE = 28;

// Pieces the tests tell apart by colour. Tiles and the background are dark,
// balls bright green, strips bright blue; a link (a tint with half white over
// it) is bright in every channel, which none of the pieces is.
uint16_t tileColour(SpriteId id) {
    const int n = int(id - SPRITE_BOARD_TILE) + 4;
    return test::fromFields565(n & 7, (n >> 3) & 7, 0);
}
uint16_t ballColour(int code) { return test::fromFields565(0, 24 + 3 * code, 0); }
uint16_t stripColour(SpriteId id) { return test::fromFields565(0, int(id - SPRITE_BOARD_EDGE), 31); }
const uint16_t BACKGROUND = test::fromFields565(4, 4, 4);
const uint16_t CAP = test::fromFields565(7, 0, 7);
const uint16_t END = test::fromFields565(6, 0, 6);

bool isLinkColour(uint16_t p) {
    const Rgb c = unpackColour(p);
    return c.r >= 120 && c.g >= 120 && c.b >= 120;
}

// The corner every piece of a cell's ball is placed from, and the middle of its ball.
int ballX(int col) { return 24 * col + 11; }
int ballY(int row) { return 24 * row + 66; }
std::pair<int, int> ballMiddle(int col, int row) { return {ballX(col) + 14, ballY(row) + 14}; }

// One frame of the board as a screen runs it: the update step, then the drawing.
void boardFrame() {
    updateBoard();
    drawBoard();
}

class BoardDrawing : public test::GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        resetGameState();
        clearPopParticles();
        resetBoardDrawing();
        resetInput();
        setHighScoreCapacity(HIGH_SCORE_CAPACITY);
        seedRandom(7);
        setBoard(std::vector<std::string>(9, "........."));
        game.level = 1;
        game.ballsPerTurn = 2;
        // The queue out of sight: far behind the panel and still.
        for (NextBall& b : game.nextBalls) b = NextBall{0, 200.0f, 0.0f};
        makeTestSprites();
        selectTarget(0);
    }
    void TearDown() override {
        resetInput();
        clearHighScores();
        GraphicsFixture::TearDown();
    }

    static void makeMasked(SpriteId id, uint16_t w, uint16_t h, uint16_t colour, int inset) {
        makeFilled(id, w, h, colour);
        ASSERT_TRUE(createMask(id, w, h));
        Sprite* s = spriteRecord(id);
        for (int y = inset; y < h - inset; ++y)
            for (int x = inset; x < w - inset; ++x) s->mask[y * w + x] = 255;
    }
    // A ball of the board's slots, and the same in Classic's, which the tray draws.
    static void makeBall(int code, uint16_t colour) {
        makeMasked(SPRITE_BOARD_BALL + SpriteId(code), BALL_SIZE, BALL_SIZE, colour, BALL_INSET);
        makeMasked(SPRITE_FIRST_BALL + SpriteId(code), BALL_SIZE, BALL_SIZE, colour, BALL_INSET);
    }
    static void makeTestSprites() {
        makeFilled(SPRITE_DESKTOP, 240, 320, BACKGROUND);
        for (SpriteId id = SPRITE_BOARD_TILE; id < SPRITE_BOARD_TILE + 2 * MAX_LEVEL; ++id)
            makeFilled(id, 24, 24, tileColour(id));
        for (int code = 0; code <= COLOUR_JOKER; ++code) {
            makeBall(code, ballColour(code));
            for (SpriteId side = 0; side < 4; ++side) {
                const SpriteId id = SPRITE_BOARD_EDGE + 4 * SpriteId(code) + side;
                const bool upright = side == EDGE_LEFT || side == EDGE_RIGHT;
                makeMasked(id, upright ? 8 : 13, upright ? 13 : 8, stripColour(id), 0);
            }
        }
        for (SpriteId id = SPRITE_BOARD_LINK_DOWN_RIGHT; id <= SPRITE_BOARD_LINK_DOWN; ++id)
            makeMasked(id, 14, 14, test::fromFields565(1, 1, 1), 0);
        makeFilled(SPRITE_TRAY_END, 3, 26, END);
        makeMasked(SPRITE_TRAY_SHADE, 15, 26, 0, 15);  // clear glass and no shade: the balls stay in view
        makeFilled(SPRITE_TRAY_CAP, 33, 33, CAP);
        makeMasked(SPRITE_TRAY_GLASS, 90, 26, 0, 26);
    }

    // Nine rows of nine characters: '.' empty, '0' ... '8' a colour, 'J' a joker; every ball faded in.
    static void setBoard(const std::vector<std::string>& rows) {
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int col = 0; col < BOARD_SIZE; ++col) {
                const char ch = rows.at(size_t(row)).at(size_t(col));
                BoardCell& cell = cellAt(col, row);
                cell = BoardCell{};
                cell.alpha = 100;
                cell.colour = ch == '.' ? COLOUR_EMPTY : ch == 'J' ? COLOUR_JOKER : int8_t(ch - '0');
            }
    }
    static void select(int col, int row) {
        game.selectedCol = int8_t(col);
        game.selectedRow = int8_t(row);
    }
    static uint16_t px(int x, int y) { return pixelAt(0, x, y); }
    static uint16_t px(std::pair<int, int> p) { return px(p.first, p.second); }
    static uint16_t tileOf(int col, int row) {
        return tileColour(SPRITE_BOARD_TILE + 2 * SpriteId(game.level - 1) + ((col + row) % 2 == 0 ? 1 : 0));
    }
    // The top-left pixel of colour in the rectangle, or (-1, -1).
    static std::pair<int, int> firstPixel(uint16_t colour, int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (px(x, y) == colour) return {x, y};
        return {-1, -1};
    }
    // The bottom-right pixel of colour in the rectangle, or (-1, -1).
    static std::pair<int, int> lastPixel(uint16_t colour, int x0, int y0, int x1, int y1) {
        for (int y = y1 - 1; y >= y0; --y)
            for (int x = x1 - 1; x >= x0; --x)
                if (px(x, y) == colour) return {x, y};
        return {-1, -1};
    }
    // What the pixel (sx, sy) of a sprite looks like drawn through its mask at
    // alpha over a pixel of colour under.
    static uint16_t maskedOver(SpriteId id, int sx, int sy, int16_t alpha, uint16_t under) {
        EXPECT_TRUE(createSprite(SCRATCH, spriteWidth(id), spriteHeight(id), 16));
        fillSprite(SCRATCH, under, 0);
        selectTarget(SCRATCH);
        drawSprite(id, 0, 0, DRAW_MASK, 0, alpha);
        const uint16_t seen = pixelAt(SCRATCH, sx, sy);
        selectTarget(0);
        freeSprite(SCRATCH);
        return seen;
    }
    // How far a pixel has gone from one colour to another (0 ... 1), by its green channel.
    static float greenShare(uint16_t p, uint16_t from, uint16_t to) {
        const float g = unpackColour(p).g, g0 = unpackColour(from).g, g1 = unpackColour(to).g;
        return (g - g0) / (g1 - g0);
    }
};

// A coming ball's landing cell: a disc of a quarter of the cell's side in
// the middle of the cell, the ball's link tint inside a one-pixel ring.
TEST_F(BoardDrawing, ALandingCellShowsASmallDiscInTheComingBallsTint) {
    setBoard({".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
              "........."});
    game.nextBalls[0].colour = 1;  // links tinted (150, 150, 255): light, a black ring
    game.nextBalls[1].colour = 8;  // links black: a white ring
    game.landing[0] = int8_t(4 * 9 + 4);
    game.landing[1] = int8_t(1 * 9 + 7);
    boardFrame();
    // Cell (4, 4) spans x 108-131, y 163-186: its middle is (120, 175), the disc's radius 6.
    EXPECT_EQ(px(120, 175), makeColour(150, 150, 255));
    EXPECT_EQ(px(120 + 5, 175), makeColour(150, 150, 255));
    EXPECT_EQ(px(120 + 6, 175), colourBlack());
    EXPECT_EQ(px(120, 175 - 6), colourBlack());
    EXPECT_EQ(px(120 + 7, 175), tileOf(4, 4));
    EXPECT_EQ(px(120 + 5, 175 + 5), tileOf(4, 4)) << "a disc, not a square";
    // Cell (1, 7): its middle is (48, 247).
    EXPECT_EQ(px(48, 247), makeColour(0, 0, 0));
    EXPECT_EQ(px(48 - 6, 247), colourWhite());
    // A mark whose cell a ball took is not drawn over it; the ball shows.
    cellAt(4, 4).colour = 3;
    boardFrame();
    EXPECT_EQ(px(ballMiddle(4, 4)), ballColour(3));
    EXPECT_NE(px(120 + 6, 175), colourBlack());
}

TEST_F(BoardDrawing, TilesFollowTheLevelAndBallsSitOnTheirCells) {
    for (int level : {1, 4, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        setBoard({".........", ".........", ".........", ".........", ".........", "..3......", ".........",
                  ".........", "........J"});
        game.level = int16_t(level);
        boardFrame();
        const uint16_t even = tileColour(SPRITE_BOARD_TILE + 2 * SpriteId(level - 1) + 1);
        const uint16_t odd = tileColour(SPRITE_BOARD_TILE + 2 * SpriteId(level - 1));
        // The board covers x 12 ... 227 and y 67 ... 282, squares alternating.
        EXPECT_EQ(px(12, 67), even);
        EXPECT_EQ(px(35, 90), even);
        EXPECT_EQ(px(36, 67), odd);
        EXPECT_EQ(px(12, 91), odd);
        EXPECT_EQ(px(12, 282), even);
        EXPECT_EQ(px(11, 67), BACKGROUND);
        EXPECT_EQ(px(12, 66), BACKGROUND);
        EXPECT_EQ(px(228, 200), BACKGROUND);
        EXPECT_EQ(px(100, 283), BACKGROUND);
        // The ball of (2, 5) has its sprite's corner at (59, 186).
        EXPECT_EQ(firstPixel(ballColour(3), 12, 67, 228, 283), std::make_pair(59 + BALL_INSET, 186 + BALL_INSET));
        EXPECT_EQ(px(59 + 21, 186 + 21), ballColour(3));
        EXPECT_EQ(px(59 + 22, 186 + 21), tileOf(2, 5));
        EXPECT_EQ(firstPixel(ballColour(COLOUR_JOKER), 12, 67, 228, 283),
                  std::make_pair(ballX(8) + BALL_INSET, ballY(8) + BALL_INSET));
    }
}

TEST_F(BoardDrawing, ANewBallFadesInOverFiftyFramesAndItsStripsTwentyBehind) {
    setBoard({".........", ".........", ".........", ".........", "....1....", "....2....", ".........", ".........",
              "........."});
    cellAt(4, 4).alpha = 0;
    const auto middle = ballMiddle(4, 4);
    // Only the strip that the ball below lends to this one covers this pixel.
    const int stripX = ballX(4) + 10, stripY = ballY(4) + 23;
    const uint16_t tile = tileOf(4, 4);
    for (int frame = 1; frame <= 60; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        boardFrame();
        EXPECT_EQ(cellAt(4, 4).alpha, std::min(2 * frame, 100));
        if (frame == 1) {
            EXPECT_EQ(px(middle), tile);
        }
        if (frame == 26) {
            EXPECT_NEAR(greenShare(px(middle), tile, ballColour(1)), 0.5f, 0.05f);
        }
        if (frame >= 51) {
            EXPECT_EQ(px(middle), ballColour(1));
        }
        // Up to alpha 20 the strip is invisible; then it shows at the ball's alpha less 20.
        const int16_t drawnAlpha = int16_t(std::min(2 * (frame - 1), 100));
        const SpriteId strip = SPRITE_BOARD_EDGE + 4 * 2 + EDGE_BOTTOM;
        if (frame <= 11) {
            EXPECT_EQ(px(stripX, stripY), tile);
        }
        if (frame >= 20) {
            EXPECT_NE(px(stripX, stripY), tile);
            EXPECT_EQ(px(stripX, stripY), maskedOver(strip, 3, 5, int16_t(drawnAlpha - 20), tile));
        }
    }
}

TEST_F(BoardDrawing, EachSideThatTouchesABallCarriesAStripOfThatBall) {
    setBoard({".........", ".........", ".........", "....3....", "...152...", "....4....", ".........", ".........",
              "........."});
    boardFrame();
    const int x = ballX(4), y = ballY(4);
    struct Case {
        const char* side;
        SpriteId strip;
        int dx, dy;  // the pixel looked at, from the ball's corner
        int sx, sy;  // the same pixel in the strip
    };
    const Case cases[] = {
        {"left", SPRITE_BOARD_EDGE + 4 * 1 + EDGE_LEFT, 3, 10, 2, 3},
        {"right", SPRITE_BOARD_EDGE + 4 * 2 + EDGE_RIGHT, 23, 10, 5, 3},
        {"above", SPRITE_BOARD_EDGE + 4 * 3 + EDGE_TOP, 10, 3, 3, 2},
        {"below", SPRITE_BOARD_EDGE + 4 * 4 + EDGE_BOTTOM, 10, 23, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        EXPECT_EQ(px(x + c.dx, y + c.dy), maskedOver(c.strip, c.sx, c.sy, 80, tileOf(4, 4)));
    }
    // A side without a neighbour has none: the ball at (3, 4) has nothing on its left.
    EXPECT_EQ(px(ballX(3) + 3, ballY(4) + 10), tileOf(3, 4));
}

TEST_F(BoardDrawing, LinksAppearOnlyInsideStraightRunsOfThreeOrMore) {
    struct Link {
        int col, row, kind;  // kind: 0 down-right, 1 down-left, 2 across, 3 down
    };
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<Link> links;
    };
    const Case cases[] = {
        {"two in a row",
         {".........", ".........", ".........", ".........", "...00....", ".........", ".........", ".........",
          "........."},
         {}},
        {"three in a row",
         {".........", ".........", ".........", ".........", "..555....", ".........", ".........", ".........",
          "........."},
         {{2, 4, 2}, {3, 4, 2}}},
        {"five in a column",
         {".........", "......1..", "......1..", "......1..", "......1..", "......1..", ".........", ".........",
          "........."},
         {{6, 1, 3}, {6, 2, 3}, {6, 3, 3}, {6, 4, 3}}},
        {"two jokers side by side",
         {"JJ.......", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {}},
        {"three jokers up a diagonal",
         {".........", ".........", ".........", ".........", ".........", ".........", "..J......", ".J.......",
          "J........"},
         {{2, 6, 1}, {1, 7, 1}}},
        {"a joker does not join a colour's links",
         {".........", ".........", "33J......", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {}},
        {"three down a diagonal",
         {".........", ".........", ".........", ".........", ".........", ".........", ".....7...", "......7..",
          ".......7."},
         {{5, 6, 0}, {6, 7, 0}}},
        {"pairs either side of a gap",
         {".........", ".........", ".........", "44.44....", ".........", ".........", ".........", ".........",
          "........."},
         {}},
        {"two colours in one line",
         {".........", ".........", ".........", ".........", ".........", ".........", ".........", "666222...",
          "........."},
         {{0, 7, 2}, {1, 7, 2}, {3, 7, 2}, {4, 7, 2}}},
        {"three across into the bottom-right corner",
         {".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
          "......333"},
         {{6, 8, 2}, {7, 8, 2}}},
        {"three down from the top-right corner",
         {"........4", "........4", "........4", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {{8, 0, 3}, {8, 1, 3}}},
        {"three down-right into the corner",
         {".........", ".........", ".........", ".........", ".........", ".........", "......2..", ".......2.",
          "........2"},
         {{6, 6, 0}, {7, 7, 0}}},
        {"three down-left from the top-right corner",
         {"........5", ".......5.", "......5..", ".........", ".........", ".........", ".........", ".........",
          "........."},
         {{8, 0, 1}, {7, 1, 1}}},
        {"a pair at a column's foot and a ball atop the next column",
         {".....1...", ".........", ".........", ".........", ".........", ".........", ".........", "....1....",
          "....1...."},
         {}},
        {"a pair at a row's end and a ball at the next row's start",
         {".........", ".........", ".........", ".......11", "1........", ".........", ".........", ".........",
          "........."},
         {}},
    };
    // Where each kind of link piece has its middle, from the ball's corner.
    const int middleX[4] = {24, 0, 24, 12}, middleY[4] = {24, 24, 12, 24};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBoard(c.board);
        boardFrame();
        std::set<std::pair<int, int>> expected, seen;
        for (const Link& l : c.links) expected.insert({ballX(l.col) + middleX[l.kind], ballY(l.row) + middleY[l.kind]});
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int col = 0; col < BOARD_SIZE; ++col)
                for (int kind = 0; kind < 4; ++kind) {
                    const int x = ballX(col) + middleX[kind], y = ballY(row) + middleY[kind];
                    if (x < 240 && y < 320 && isLinkColour(px(x, y))) seen.insert({x, y});
                }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(BoardDrawing, TheCellCursorMovesEachWayAndStopsAtEachEdge) {
    struct Case {
        int col, row, dx, dy, toCol, toRow;
    };
    const Case cases[] = {
        {4, 4, -1, 0, 3, 4}, {4, 4, 1, 0, 5, 4},  {4, 4, 0, -1, 4, 3}, {4, 4, 0, 1, 4, 5},  // the middle
        {1, 4, -1, 0, 0, 4}, {0, 4, -1, 0, 0, 4}, {7, 4, 1, 0, 8, 4},  {8, 4, 1, 0, 8, 4},  // left and right edges
        {4, 1, 0, -1, 4, 0}, {4, 0, 0, -1, 4, 0}, {4, 7, 0, 1, 4, 8},  {4, 8, 0, 1, 4, 8},  // top and bottom
        {0, 0, -1, 0, 0, 0}, {0, 0, 0, -1, 0, 0}, {8, 8, 1, 0, 8, 8},  {8, 8, 0, 1, 8, 8},  // corners
        {0, 8, -1, 0, 0, 8}, {0, 8, 0, 1, 0, 8},  {8, 0, 1, 0, 8, 0},  {8, 0, 0, -1, 8, 0},
    };
    for (const Case& c : cases) {
        game.boardCursorCol = int8_t(c.col);
        game.boardCursorRow = int8_t(c.row);
        moveBoardCursor(c.dx, c.dy);
        EXPECT_EQ(std::make_pair(int(game.boardCursorCol), int(game.boardCursorRow)), std::make_pair(c.toCol, c.toRow))
            << "from " << c.col << ", " << c.row << " by " << c.dx << ", " << c.dy;
    }
}

TEST_F(BoardDrawing, ALinkIsItsColoursTintHalfWayToWhiteAndFadesWithTheFainterBall) {
    const uint8_t tints[10][3] = {{255, 150, 150}, {150, 150, 255}, {255, 150, 255}, {255, 150, 100}, {150, 255, 150},
                                  {255, 255, 150}, {150, 255, 255}, {255, 255, 255}, {0, 0, 0},       {200, 200, 200}};
    for (int code = 0; code <= COLOUR_JOKER; ++code) {
        SCOPED_TRACE("colour " + std::to_string(code));
        std::string line = ".........";
        line[2] = line[3] = line[4] = code == COLOUR_JOKER ? 'J' : char('0' + code);
        setBoard({".........", ".........", ".........", ".........", line, ".........", ".........", ".........",
                  "........."});
        boardFrame();
        const Rgb seen = unpackColour(px(ballX(2) + 24, ballY(4) + 12));
        // Within the rounding of 5-6-5 pixels; tints differ by 50 or more in a channel.
        EXPECT_NEAR(seen.r, (tints[code][0] + 255) / 2, 16);
        EXPECT_NEAR(seen.g, (tints[code][1] + 255) / 2, 16);
        EXPECT_NEAR(seen.b, (tints[code][2] + 255) / 2, 16);
    }
    // The middle ball has only just appeared: both its links are as faint as it is.
    cellAt(3, 4).alpha = 0;
    boardFrame();
    EXPECT_FALSE(isLinkColour(px(ballX(2) + 24, ballY(4) + 12)));
    EXPECT_FALSE(isLinkColour(px(ballX(3) + 24, ballY(4) + 12)));
}

TEST_F(BoardDrawing, ALinkFollowsHalfTheShakeOfItsTwoBalls) {
    setBoard({".........", ".........", ".........", ".........", "..000....", ".........", ".........", ".........",
              "........."});
    // Thirds: (2, 2), (1, 1) and (-2, -2); the links move by half their sums, truncated toward zero.
    cellAt(2, 4).jitterX = cellAt(2, 4).jitterY = 7;
    cellAt(3, 4).jitterX = cellAt(3, 4).jitterY = 5;
    cellAt(4, 4).jitterX = cellAt(4, 4).jitterY = -8;
    boardFrame();
    const auto firstLinkPixel = [](int x0, int y0) {
        for (int y = y0; y < y0 + 24; ++y)
            for (int x = x0; x < x0 + 24; ++x)
                if (isLinkColour(px(x, y))) return std::make_pair(x, y);
        return std::make_pair(-1, -1);
    };
    EXPECT_EQ(firstLinkPixel(ballX(2) + 12, ballY(4)), std::make_pair(ballX(2) + 17 + 1, ballY(4) + 5 + 1));
    EXPECT_EQ(firstLinkPixel(ballX(3) + 12, ballY(4)), std::make_pair(ballX(3) + 17, ballY(4) + 5));
}

TEST_F(BoardDrawing, AWobblingBallIsDrawnAtAThirdOfItsJitterWhileItsStripsStay) {
    struct Case {
        int jitterX, jitterY, dx, dy;
    };
    // A third, truncated toward zero.
    const Case cases[] = {{-7, 5, -2, 1}, {8, -8, 2, -2}, {2, -2, 0, 0}, {-3, 3, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.jitterX) + ", " + std::to_string(c.jitterY));
        setBoard({".........", ".........", ".........", ".........", "...51....", ".........", ".........",
                  ".........", "........."});
        cellAt(4, 4).jitterX = int16_t(c.jitterX);
        cellAt(4, 4).jitterY = int16_t(c.jitterY);
        boardFrame();
        // The strip on its left lies over the ball's left edge: look at its right edge.
        EXPECT_EQ(lastPixel(ballColour(1), 12, 67, 228, 283),
                  std::make_pair(ballX(4) + 27 - BALL_INSET + c.dx, ballY(4) + 27 - BALL_INSET + c.dy));
        // The strip the ball on the left lends stays where the unshaken ball would carry it.
        const int x = ballX(4), y = ballY(4);
        const uint16_t strip = maskedOver(SPRITE_BOARD_EDGE + 4 * 5 + EDGE_LEFT, 0, 0, 80, tileOf(4, 4));
        EXPECT_EQ(px(x + 3, y + 7), strip);
        EXPECT_EQ(px(x + 3, y + 19), strip);
        EXPECT_EQ(px(x + 3, y + 6), tileOf(4, 4));
        EXPECT_EQ(px(x + 3, y + 20), tileOf(4, 4));
    }
}

TEST_F(BoardDrawing, TheWobbleStepsOnlyOnTheFortyMillisecondTick) {
    setBoard({".........", ".........", ".........", ".........", "....6....", ".........", ".........", ".........",
              "........."});
    cellAt(4, 4).wobbleAmplitude = 16;
    int ticks = 0;
    for (uint32_t now = 0; now <= 1000; now += 10) {
        clock.now = now;
        const BoardCell before = cellAt(4, 4);
        boardFrame();
        // Drawn where the jitter stood before this frame's step.
        EXPECT_EQ(
            firstPixel(ballColour(6), 12, 67, 228, 283),
            std::make_pair(ballX(4) + BALL_INSET + before.jitterX / 3, ballY(4) + BALL_INSET + before.jitterY / 3));
        const BoardCell& after = cellAt(4, 4);
        if (after.wobbleAmplitude != before.wobbleAmplitude) ++ticks;
        // With 10 ms frames the tick comes every fifth frame (more than 40 ms).
        const bool tickDue = now > 0 && now % 50 == 0;
        EXPECT_EQ(after.wobbleAmplitude != before.wobbleAmplitude, tickDue && before.wobbleAmplitude > 0) << now;
    }
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(cellAt(4, 4).jitterX, 0);
    EXPECT_EQ(cellAt(4, 4).jitterY, 0);
}

TEST_F(BoardDrawing, EachJitterStepDrawsTwoOffsetsAroundZeroAndTheLastRestsTheBall) {
    for (int amplitude : {16, 5, 1}) {
        SCOPED_TRACE("amplitude " + std::to_string(amplitude));
        BoardCell cell{2, 100, int16_t(amplitude), 0, 0};
        seedRandom(3);
        const int firstX = randomBelow(amplitude) - amplitude / 2, firstY = randomBelow(amplitude) - amplitude / 2;
        seedRandom(3);
        for (int a = amplitude; a > 0; --a) {
            updateJitter(cell);
            if (a == amplitude) {
                EXPECT_EQ(cell.jitterX, firstX);
                EXPECT_EQ(cell.jitterY, firstY);
            }
            EXPECT_EQ(cell.wobbleAmplitude, a - 1);
            for (int16_t offset : {cell.jitterX, cell.jitterY}) {
                EXPECT_GE(offset, -(a / 2));
                EXPECT_LE(offset, a - 1 - a / 2);
            }
        }
        EXPECT_EQ(cell.jitterX, 0);
        EXPECT_EQ(cell.jitterY, 0);
        // At rest a step changes nothing and draws nothing.
        seedRandom(5);
        const float next = randomUnit();
        seedRandom(5);
        updateJitter(cell);
        EXPECT_EQ(cell.wobbleAmplitude, 0);
        EXPECT_EQ(randomUnit(), next);
    }
}

// The path preview, looked at with white balls on black tiles: how far a
// ghost's middle has gone toward white is how strongly it is drawn.
class PathPreview : public BoardDrawing {
protected:
    void SetUp() override {
        BoardDrawing::SetUp();
        makeFilled(SPRITE_BOARD_TILE, 24, 24, 0);
        makeFilled(SPRITE_BOARD_TILE + 1, 24, 24, 0);
        makeBall(6, 0xFFFF);
    }
    static float strength(int col, int row) { return float(unpackColour(px(24 * col + 24, 24 * row + 79)).r) / 255.0f; }
    // The ghosts' strengths along movePath, as drawBoard left it.
    static std::vector<float> ghosts(int n) {
        std::vector<float> s;
        for (int i = 0; i < n; ++i) s.push_back(strength(movePath[i].col, movePath[i].row));
        return s;
    }
    static int brightest(const std::vector<float>& s) { return int(std::max_element(s.begin(), s.end()) - s.begin()); }
};

TEST_F(PathPreview, ABrightSpotTravelsTowardTheTargetOneCellPerTick) {
    setBoard({"6........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
              "........."});
    select(0, 0);
    // The stylus on the corner cell's last pixel: the dragged ball there leaves the ghosts' middles alone.
    updateStylus(227, 282);
    boardFrame();
    ASSERT_EQ(findPath(0, 0, 8, 8), 16);
    std::vector<float> s = ghosts(16);
    // From a fifth of the way to white up to a half, one brightest ghost.
    EXPECT_NEAR(*std::min_element(s.begin(), s.end()), 0.20f, 0.04f);
    EXPECT_NEAR(*std::max_element(s.begin(), s.end()), 0.52f, 0.04f);
    EXPECT_EQ(std::count(s.begin(), s.end(), s[size_t(brightest(s))]), 1);
    int spot = brightest(s);
    // Frames within one 40 ms period leave it; every tick moves it one cell on, round the path.
    for (uint32_t now = 10; now <= 700; now += 10) {
        clock.now = now;
        boardFrame();
        const int next = brightest(ghosts(16));
        EXPECT_EQ(next, now % 50 == 0 ? (spot + 1) % 16 : spot) << now;
        spot = next;
    }
    EXPECT_EQ(pathPhase(), 14);  // 14 ticks: at 50, 100, ... 700
}

TEST_F(PathPreview, GhostsLieOnThePathToAnEmptyReachableCellUnderTheCursor) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int selCol, selRow;  // -1: nothing selected
        int cursorX, cursorY;
        std::vector<std::pair<int, int>> ghosts;
    };
    const std::vector<std::string> open = {".........", ".........", ".........", ".........", "....6....",
                                           ".........", ".........", ".........", "........."};
    const std::vector<std::string> walled = {".........", ".........", ".........", "....1....", "...161...",
                                             "....1....", ".........", ".........", "........."};
    const std::vector<std::string> boxed = {".........", ".........", "..111....", "..1.1....", "..111....",
                                            "........6", ".........", ".........", "........."};
    // A cell's last pixel keeps the dragged ball off the ghosts' middles.
    auto corner = [](int col, int row) { return std::make_pair(24 * col + 35, 24 * row + 90); };
    const Case cases[] = {
        {"nothing selected", open, -1, -1, corner(1, 4).first, corner(1, 4).second, {}},
        {"the cell next to the ball", open, 4, 4, corner(5, 4).first, corner(5, 4).second, {{5, 4}}},
        {"three cells left", open, 4, 4, corner(1, 4).first, corner(1, 4).second, {{3, 4}, {2, 4}, {1, 4}}},
        {"left of the board counts as column 0", open, 4, 4, 3, corner(0, 4).second, {{3, 4}, {2, 4}, {1, 4}, {0, 4}}},
        {"over a ball", walled, 4, 4, corner(4, 3).first, corner(4, 3).second, {}},
        {"no way out", walled, 4, 4, corner(1, 1).first, corner(1, 1).second, {}},
        {"no way in", boxed, 8, 5, corner(3, 3).first, corner(3, 3).second, {}},
        {"below the board", open, 4, 4, 100, 300, {}},
        {"right of the board", open, 4, 4, 239, corner(4, 4).second, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBoard(c.board);
        select(c.selCol, c.selRow);
        updateStylus(c.cursorX, c.cursorY);
        boardFrame();
        std::set<std::pair<int, int>> seen, expected(c.ghosts.begin(), c.ghosts.end());
        for (int row = 0; row < BOARD_SIZE; ++row)
            for (int col = 0; col < BOARD_SIZE; ++col)
                if (cellAt(col, row).colour < 0 && strength(col, row) > 0.0f) seen.insert({col, row});
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(BoardDrawing, ThePickedBallIsHalfSeenOnItsCellAndUnderTheStylus) {
    const std::vector<std::string> board = {".........", ".........", ".........", ".........", "....2....",
                                            ".........", ".........", ".........", "........."};
    setBoard(board);
    updateStylus(60, 150);
    boardFrame();
    const uint16_t unpicked = px(60 + 2, 150 + 2);
    EXPECT_EQ(px(ballMiddle(4, 4)), ballColour(2));

    select(4, 4);
    boardFrame();
    EXPECT_NEAR(greenShare(px(ballMiddle(4, 4)), tileOf(4, 4), ballColour(2)), 0.5f, 0.05f);
    // The ball under the stylus has its middle on the stylus.
    EXPECT_EQ(game.cursorX, 60);
    EXPECT_EQ(game.cursorY, 150);
    EXPECT_NEAR(greenShare(px(60 + 2, 150 + 2), unpicked, ballColour(2)), 0.5f, 0.05f);
    EXPECT_EQ(lastPixel(px(60 + 2, 150 + 2), 36, 120, 100, 180), std::make_pair(60 + 9, 150 + 9));

    // The example player moves the cursor itself; the stylus plays no part.
    game.humanPlaying = 0;
    game.cursorX = 180;
    game.cursorY = 230;
    boardFrame();
    EXPECT_EQ(game.cursorX, 180);
    EXPECT_EQ(px(60 + 2, 150 + 2), unpicked);
    EXPECT_NE(px(180 + 2, 230 + 2), tileOf(7, 6));
}

TEST_F(BoardDrawing, TrayStepsFallBounceAndStack) {
    struct Entry {
        float pos, velocity;
    };
    struct Case {
        const char* name;
        int ballsPerTurn;
        std::vector<Entry> before, after;
    };
    const Case cases[] = {
        {"falls toward 0, faster each frame", 1, {{10, 2}}, {{8, 2.5f}}},
        {"bounces at 0 with four fifths of its speed", 1, {{1, 3}}, {{0, -1.9f}}},
        {"stops 23 behind the ball before, which takes 30 % of the push",
         2,
         {{0, 0.5f}, {20, 2}},
         {{0, 0.7f}, {23, -1}}},
        {"a ball before that rises takes part in the bounce", 2, {{30, -2}, {50, 4}}, {{32, -0.3f}, {55, -2.1625f}}},
        {"entries from ballsPerTurn on keep still", 1, {{10, 0}, {5, 3}}, {{10, 0.5f}, {5, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ballsPerTurn = int16_t(c.ballsPerTurn);
        for (size_t i = 0; i < c.before.size(); ++i) {
            game.nextBalls[i].trayPos = c.before[i].pos;
            game.nextBalls[i].trayVelocity = c.before[i].velocity;
        }
        updateTray();
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_NEAR(game.nextBalls[i].trayPos, c.after[i].pos, 1e-5f) << i;
            EXPECT_NEAR(game.nextBalls[i].trayVelocity, c.after[i].velocity, 1e-5f) << i;
        }
    }
}

TEST_F(BoardDrawing, TheComingBallsSettleTwentyThreeApartAndRollOnWhenOneIsTaken) {
    game.ballsPerTurn = 3;
    game.coloursInPlay = 4;
    const float start[QUEUE_LENGTH] = {30, 55, 80, 110, 140, 170, 200, 230, 260, 290};
    for (int i = 0; i < QUEUE_LENGTH; ++i) game.nextBalls[i] = NextBall{int8_t(i % 4), start[i], 0.0f};
    for (int frame = 0; frame < 300; ++frame) updateTray();
    EXPECT_NEAR(game.nextBalls[0].trayPos, 0.0f, 0.5f);
    EXPECT_NEAR(game.nextBalls[1].trayPos, 23.0f, 0.5f);
    EXPECT_NEAR(game.nextBalls[2].trayPos, 46.0f, 0.5f);
    EXPECT_EQ(game.nextBalls[3].trayPos, 110.0f);

    takeNextBall();
    EXPECT_EQ(game.nextBalls[QUEUE_LENGTH - 1].trayPos, 92.0f);
    for (int frame = 0; frame < 300; ++frame) updateTray();
    EXPECT_NEAR(game.nextBalls[0].trayPos, 0.0f, 0.5f);
    EXPECT_NEAR(game.nextBalls[1].trayPos, 23.0f, 0.5f);
    EXPECT_NEAR(game.nextBalls[2].trayPos, 46.0f, 0.5f);
    EXPECT_EQ(game.nextBalls[3].trayPos, 140.0f);
}

TEST_F(BoardDrawing, TheTrayShowsTheFirstFourBallsFromTheRightAndThePanelCoversThem) {
    const NextBall queue[5] = {{1, 0, 0}, {2, 23, 0}, {3, 50, 0}, {4, 110, 0}, {5, 0, 0}};
    for (int i = 0; i < 5; ++i) game.nextBalls[i] = queue[i];
    boardFrame();
    // A ball at position p has its sprite's corner at (200 - p, 286).
    EXPECT_EQ(lastPixel(ballColour(1), 0, 283, 240, 320), std::make_pair(200 + 21, 286 + 21));
    EXPECT_EQ(lastPixel(ballColour(2), 0, 283, 240, 320), std::make_pair(177 + 21, 286 + 21));
    EXPECT_EQ(firstPixel(ballColour(3), 0, 283, 240, 320), std::make_pair(150 + 6, 286 + 6));
    // Further out than position 85 a ball is not drawn, though it would show left of the cap;
    // the fifth entry is never drawn.
    EXPECT_EQ(firstPixel(ballColour(4), 0, 0, 240, 320), std::make_pair(-1, -1));
    EXPECT_EQ(firstPixel(ballColour(5), 0, 0, 240, 320), std::make_pair(-1, -1));
    EXPECT_EQ(px(105, 283), CAP);
    EXPECT_EQ(px(137, 315), CAP);
    EXPECT_EQ(px(225, 287), END);
    EXPECT_EQ(px(227, 312), END);

    // With glass and shade that cover the whole window, nothing of the balls shows.
    makeMasked(SPRITE_TRAY_GLASS, 90, 26, 0, 0);
    makeMasked(SPRITE_TRAY_SHADE, 15, 26, 0, 0);
    boardFrame();
    for (int code : {1, 2, 3, 4}) EXPECT_EQ(firstPixel(ballColour(code), 0, 283, 240, 320), std::make_pair(-1, -1));
    EXPECT_EQ(px(140, 300), colourBlack());
    EXPECT_EQ(px(200, 300), colourWhite());
}

TEST_F(BoardDrawing, ARemovedBallShootsOffSlowsTurnsAndLeavesOnTheOtherSide) {
    struct Case {
        int direction;
        const char* name;
    };
    const Case cases[] = {{POP_UP, "up"}, {POP_DOWN, "down"}, {POP_LEFT, "left"}, {POP_RIGHT, "right"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopParticles();
        setBoard({".........", ".........", ".........", ".........", "....7....", ".........", ".........",
                  ".........", "........."});
        popBall(4, 4, c.direction);
        const PopParticle& p = popParticles[0];
        ASSERT_TRUE(p.flying);
        EXPECT_EQ(std::make_pair(int(p.x), int(p.y)), std::make_pair(ballX(4), ballY(4)));
        const bool vertical = c.direction == POP_UP || c.direction == POP_DOWN;
        const int pull = c.direction == POP_UP || c.direction == POP_LEFT ? 1 : -1;
        int frames = 0;
        bool turned = false;
        while (p.flying && frames < 200) {
            fillSprite(0, colourWhite(), 0);
            const PopParticle before = p;
            updatePopParticles();
            drawPopParticles();
            ++frames;
            // Drawn where it was, whole, with its shadow still under it on the first frame.
            if (before.x >= 0 && before.y >= 0 && before.x + 27 < 240 && before.y + 27 < 320) {
                EXPECT_EQ(lastPixel(ballColour(7), 0, 0, 240, 320), std::make_pair(before.x + 21, before.y + 21));
            }
            const int along = vertical ? p.vy - before.vy : p.vx - before.vx;
            const int across = vertical ? p.vx - before.vx : p.vy - before.vy;
            EXPECT_EQ(along, pull);
            EXPECT_EQ(across, 0);
            if ((vertical ? p.vy : p.vx) * pull > 0) turned = true;
            EXPECT_EQ(p.age, frames);
        }
        EXPECT_FALSE(p.flying);
        EXPECT_TRUE(turned);
        switch (c.direction) {
            case POP_UP: EXPECT_GT(p.y, 370); break;
            case POP_DOWN: EXPECT_LT(p.y, -50); break;
            case POP_LEFT: EXPECT_GT(p.x, 290); break;
            default: EXPECT_LT(p.x, -50); break;
        }
    }
}

TEST_F(BoardDrawing, AFlyingBallsShadowDriftsAwayAndFadesToATenth) {
    struct Case {
        int age;
        float darkness;
    };
    const Case cases[] = {{1, 0.88f}, {20, 0.50f}, {40, 0.10f}, {60, 0.10f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("age " + std::to_string(c.age));
        clearPopParticles();
        popParticles[3] = PopParticle{1, 100, 100, int16_t(c.age), 0, 0, 2, POP_UP};
        fillSprite(0, colourWhite(), 0);
        updatePopParticles();
        drawPopParticles();
        // The shadow's far corner lies outside the ball; within the rounding of 5-6-5 pixels.
        const float seen = 1.0f - float(unpackColour(px(100 + c.age + 21, 100 + c.age + 21)).g) / 255.0f;
        EXPECT_NEAR(seen, c.darkness, 0.06f);
        EXPECT_EQ(px(100 + 21, 100 + 21), ballColour(2));
    }
}

TEST_F(BoardDrawing, BeyondFortyFlyingBallsARemovedBallVanishesWithoutOne) {
    setBoard({"111111111", "111111111", "111111111", "111111111", "11111....", ".........", ".........", ".........",
              "........."});
    for (int i = 0; i < 41; ++i) popBall(i % 9, i / 9, POP_DOWN);
    int flying = 0;
    for (const PopParticle& p : popParticles) flying += p.flying;
    EXPECT_EQ(flying, POP_PARTICLE_COUNT);
    for (int i = 0; i < 41; ++i) EXPECT_EQ(cellAt(i % 9, i / 9).colour, COLOUR_EMPTY) << i;
    // The last ball popped came from (4, 4); the last slot holds the one before it.
    EXPECT_EQ(std::make_pair(int(popParticles[39].x), int(popParticles[39].y)), std::make_pair(ballX(3), ballY(4)));
    // A slot freed is the first one taken again.
    popParticles[5].flying = 0;
    setBoard({".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
              "3........"});
    popBall(0, 8, POP_LEFT);
    EXPECT_TRUE(popParticles[5].flying);
    EXPECT_EQ(popParticles[5].colour, 3);
}

// The board with the game's own artwork and font, cut as start-up cuts them.
class BoardWithArt : public BoardDrawing {
protected:
    void SetUp() override {
        BoardDrawing::SetUp();
        for (const char* name : {"graphics-pda.vtp", "font-pda.vtp", "desktop-pda.vtp"})
            std::filesystem::copy_file(std::filesystem::path(BEADRANKS_TEST_DATA_DIR) / name, root / "data" / name);
        for (const auto& file : std::filesystem::directory_iterator(BEADRANKS_TEST_DATA_DIR))
            if (file.path().filename().string().rfind("board-", 0) == 0)
                std::filesystem::copy_file(file.path(), root / "data" / file.path().filename());
    }
    static void loadFont() {
        ASSERT_TRUE(loadPackage(SPRITE_PAGE, "data/font-pda.vtp", 16));
        defineGameFont(SPRITE_PAGE);
        freeSprite(SPRITE_PAGE);
    }
    static void loadPieces() {
        ASSERT_TRUE(loadPackage(SPRITE_PAGE, "data/graphics-pda.vtp", 16));
        ASSERT_TRUE(cutAll(SPRITE_PAGE, graphicsPageCuts(true)));
        freeSprite(SPRITE_PAGE);
        ASSERT_TRUE(loadPackage(SPRITE_DESKTOP, "data/desktop-pda.vtp", 16));
        ASSERT_TRUE(cutAll(SPRITE_DESKTOP, trayCuts()));
        // Each rule set's board page, as start-up loads them.
        for (const RuleSet& rules : RULE_SETS) {
            const int32_t cell = boardLayoutOf(rules).cell;
            const std::string name = "data/board-" + std::to_string(cell) + ".vtp";
            if (!isSpriteValid(boardPageSlot(cell))) {
                ASSERT_TRUE(loadPackage(boardPageSlot(cell), name.c_str(), 16));
            }
        }
        ASSERT_TRUE(cutBallSprites(0));
        ASSERT_TRUE(useBoardArt());
    }
};

TEST_F(BoardWithArt, TheDisplayShowsScoreBestScoreAndLevel) {
    loadFont();
    struct Case {
        int32_t score, best, level;
        const char *scoreText, *bestText, *levelText;
    };
    // An empty high-score table shows a best score of 0.
    const Case cases[] = {{1234, 5678, 7, "1234", "5678", "7"}, {0, NO_VALUE, 10, "0", "0", "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scoreText);
        game.score = c.score;
        game.level = int16_t(c.level);
        highScores.entries[0].values[0] = c.best;
        boardFrame();
        std::vector<uint16_t> seen(pixels(0), pixels(0) + 240 * 67);
        // The same texts drawn by hand on the bare background.
        fillSprite(0, BACKGROUND, 0);
        drawText(48, 44, c.scoreText, TEXT_CENTRE, colourWhite(), -1);
        drawText(184, 44, c.bestText, TEXT_CENTRE, colourWhite(), -1);
        drawText(119, 44, c.levelText, TEXT_CENTRE, colourWhite(), -1);
        std::vector<uint16_t> expected(pixels(0), pixels(0) + 240 * 67);
        for (int x : {48, 119, 184}) {
            int inked = 0;
            for (int y = 44; y < 60; ++y)
                for (int dx = -10; dx <= 10; ++dx) inked += expected[size_t(y * 240 + x + dx)] != BACKGROUND;
            EXPECT_GT(inked, 10) << "no text at " << x;
        }
        EXPECT_TRUE(seen == expected);
    }
}

TEST_F(BoardWithArt, BallsAndTilesOfTheGamesArtSitOnTheirCells) {
    loadPieces();
    setBoard({".........", "..4......", ".........", ".........", ".........", ".........", ".........", "......J..",
              "........."});
    game.level = 3;
    boardFrame();
    // The ball's own pixels show through its mask in the middle of its cell.
    const auto ballPixel = [](int code, int x, int y) { return pixelAt(SPRITE_BOARD_BALL + SpriteId(code), x, y); };
    EXPECT_EQ(px(ballMiddle(2, 1)), ballPixel(4, 14, 14));
    EXPECT_EQ(px(ballX(2) + 10, ballY(1) + 12), ballPixel(4, 10, 12));
    EXPECT_EQ(px(ballMiddle(6, 7)), ballPixel(COLOUR_JOKER, 14, 14));
    // Empty squares show the level's two tiles.
    EXPECT_EQ(px(12, 67), pixelAt(SPRITE_BOARD_TILE + 2 * 2 + 1, 0, 0));
    EXPECT_EQ(px(36 + 5, 67 + 9), pixelAt(SPRITE_BOARD_TILE + 2 * 2, 5, 9));
    EXPECT_EQ(px(227, 282), pixelAt(SPRITE_BOARD_TILE + 2 * 2 + 1, 23, 23));
    // Around the board, the playing screen's background.
    EXPECT_EQ(px(5, 100), pixelAt(SPRITE_DESKTOP, 5, 100));
    EXPECT_EQ(px(105, 283), pixelAt(SPRITE_TRAY_CAP, 0, 0));
}

// A board of any rule set, its balls placed by column and row and faded in.
struct Placed {
    int col, row;
    int8_t colour;
};
void placeBalls(std::initializer_list<Placed> balls) {
    for (BoardCell& cell : game.cells) cell = BoardCell{COLOUR_EMPTY, 100, 0, 0, 0};
    for (const Placed& b : balls) cellAt(b.col, b.row).colour = b.colour;
}
struct Spot {
    int count = 0;
    double x = 0, y = 0;  // the middle of the pixels found, in screen coordinates (pixel centres at + 0.5)
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    void add(int px, int py) {
        ++count;
        x += px + 0.5, y += py + 0.5;
        left = std::min(left, px), right = std::max(right, px), top = std::min(top, py), bottom = std::max(bottom, py);
    }
    void finish() {
        if (count) x /= count, y /= count;
    }
};

// Every rule set's board through the game's own art, cut as a game's start
// cuts it. A ball's disc, the pixels that stay whatever tile lies under them,
// is centred on its cell and clear of its neighbours' cells; a neighbour's
// strip lies on the ball's rim on the neighbour's side; the link between two
// balls of a run glows half way between their centres.
TEST_F(BoardWithArt, EveryRuleSetsBallsSitOnTheirCellsWithStripsOnTheRimAndLinksBetween) {
    loadPieces();
    for (const uint8_t rules : {RULES_SMALL, RULES_LARGE, RULES_CLASSIC}) {
        SCOPED_TRACE(RULE_SETS[rules].key);
        game.ruleSet = rules;
        ASSERT_TRUE(useBoardArt());
        const BoardLayout b = boardLayout();
        const double k = b.cell / 24.0, radius = 11.3 * k, rim = 4.5 * k;
        auto frame = [](int level) {
            game.level = int16_t(level);
            boardFrame();
            return std::vector<uint16_t>(pixels(0), pixels(0) + 240 * 320);
        };

        // The disc of a lone ball: the same at three levels' tiles.
        placeBalls({{2, 2, 1}});
        const std::vector<uint16_t> one = frame(1), four = frame(4), eight = frame(8);
        Spot disc;
        for (int y = ballTop(b, 2); y < ballTop(b, 2) + b.ball; ++y)
            for (int x = ballLeft(b, 2); x < ballLeft(b, 2) + b.ball; ++x) {
                const size_t i = size_t(y) * 240 + size_t(x);
                if (one[i] == four[i] && one[i] == eight[i]) disc.add(x, y);
            }
        disc.finish();
        const double centreX = cellLeft(b, 2) + b.cell / 2.0, centreY = cellTop(b, 2) + b.cell / 2.0;
        EXPECT_NEAR(disc.x, centreX, 0.25);
        EXPECT_NEAR(disc.y, centreY, 0.25);
        EXPECT_GT(disc.right - disc.left + 1, b.cell * 3 / 4) << "a ball fills most of its cell";
        EXPECT_GE(disc.left, cellLeft(b, 2)) << "the disc stays on its own cell";
        EXPECT_LT(disc.right, cellLeft(b, 3));
        EXPECT_GE(disc.top, cellTop(b, 2));
        EXPECT_LT(disc.bottom, cellTop(b, 3));

        // A yellow neighbour on each side lays its strip on the blue ball's
        // rim toward it: what it changes in the ball's own cell (but for the
        // row and column the neighbour's picture reaches) lies on that rim.
        struct Side {
            const char* name;
            int dcol, drow;
        };
        for (const Side& side : {Side{"left", -1, 0}, Side{"right", 1, 0}, Side{"above", 0, -1}, Side{"below", 0, 1}}) {
            SCOPED_TRACE(side.name);
            placeBalls({{2, 2, 1}});
            const std::vector<uint16_t> alone = frame(1);
            placeBalls({{2, 2, 1}, {2 + side.dcol, 2 + side.drow, 5}});
            const std::vector<uint16_t> beside = frame(1);
            Spot strip;
            int offRim = 0;
            for (int y = cellTop(b, 2) + 1; y < cellTop(b, 3) - 1; ++y)
                for (int x = cellLeft(b, 2) + 1; x < cellLeft(b, 3) - 1; ++x) {
                    const size_t i = size_t(y) * 240 + size_t(x);
                    if (alone[i] == beside[i]) continue;
                    strip.add(x, y);
                    const double d = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY);
                    if (d < radius - rim - 1.5 || d > radius + 1.5) ++offRim;
                }
            strip.finish();
            EXPECT_GT(strip.count, b.cell) << "the strip shows";
            EXPECT_EQ(offRim, 0) << "strip pixels off the rim";
            // On the neighbour's side, across from the middle of the rim.
            const double along = side.dcol ? strip.y - centreY : strip.x - centreX;
            const double out = side.dcol ? (strip.x - centreX) * side.dcol : (strip.y - centreY) * side.drow;
            EXPECT_NEAR(along, 0.0, 1.0);
            EXPECT_GT(out, radius - rim);
        }

        // A run of three blue balls across, against the same three with the
        // last one red: between the first two balls' centres only the link
        // differs, and it glows at their middle, a cell's width on from the
        // first ball's centre (the piece lies a twenty-fourth of a cell right
        // of and below the exact middle, as Classic's always did).
        placeBalls({{1, 4, 1}, {2, 4, 1}, {3, 4, 1}});
        const std::vector<uint16_t> run = frame(1);
        placeBalls({{1, 4, 1}, {2, 4, 1}, {3, 4, 0}});
        const std::vector<uint16_t> pair = frame(1);
        Spot link;
        for (int y = cellTop(b, 4); y < cellTop(b, 5); ++y)
            for (int x = cellLeft(b, 1) + b.cell / 2; x < cellLeft(b, 2) + b.cell / 2; ++x) {
                const size_t i = size_t(y) * 240 + size_t(x);
                if (run[i] != pair[i]) link.add(x, y);
            }
        link.finish();
        EXPECT_GT(link.count, b.cell / 2) << "the link shows";
        EXPECT_NEAR(link.x, cellLeft(b, 2) + k, 1.0);
        EXPECT_NEAR(link.y, cellTop(b, 4) + b.cell / 2.0 + k, 1.0);
    }
}

TEST_F(BoardDrawing, ALanguageWithItsCatalogShowsItsOwnCaptionsFromThePage) {
    // A page whose caption rows each have a colour of their own: below the
    // screen's 320 rows, a band of 32 rows per language other than English
    // (in the order of LANGUAGES), its first 16 the copy of the score's row,
    // the next 16 that of the tray's.
    makeFilled(SPRITE_DESKTOP, 240, DESKTOP_PAGE_HEIGHT, BACKGROUND);
    auto rowColour = [](int language, int row) { return test::fromFields565(language, 31, row); };
    selectTarget(SPRITE_DESKTOP);
    for (int language = 1; language < LANGUAGE_COUNT; ++language)
        for (int row = 0; row < 2; ++row)
            fillRect(0, 320 + 32 * (language - 1) + 16 * row, 240, 16, rowColour(language, row));
    selectTarget(0);
    for (const char* code : {"de", "nl"}) {
        const int language = languageOfCode(code);
        ASSERT_TRUE(
            loadCatalogFile(language, (std::string(BEADRANKS_TEST_DATA_DIR "/locale/") + code + ".mo").c_str()));
    }
    for (const char* code : {"en", "de", "nl"}) {
        SCOPED_TRACE(code);
        const int language = languageOfCode(code);
        useLanguage(language);
        boardFrame();
        // The score's row across the screen from y 25, the tray's left of its cap from y 291.
        const struct { int32_t x, y, w; } rows[2] = {{0, 25, 240}, {0, 291, 105}};
        for (int row = 0; row < 2; ++row) {
            const uint16_t caption = language == LANGUAGE_ENGLISH ? BACKGROUND : rowColour(language, row);
            EXPECT_EQ(px(rows[row].x, rows[row].y), caption) << "row " << row;
            EXPECT_EQ(px(rows[row].x + rows[row].w - 1, rows[row].y + 15), caption) << "row " << row;
            EXPECT_EQ(px(rows[row].x, rows[row].y - 1), BACKGROUND) << "the band covers the caption's rows only";
            EXPECT_EQ(px(rows[row].x, rows[row].y + 16), BACKGROUND) << "the band covers the caption's rows only";
        }
        EXPECT_EQ(px(105, 291), CAP) << "the tray's caption row ends at its cap";
    }
    useLanguage(LANGUAGE_ENGLISH);
}

}  // namespace
}  // namespace br

namespace br {
namespace {

// Everything a frame's drawing could change if it did more than draw.
struct Moving {
    std::vector<uint8_t> bytes;
    int32_t nextRandom;
    bool operator==(const Moving&) const = default;
};

Moving movingState() {
    Moving m;
    const auto add = [&m](int32_t v) {
        for (int i = 0; i < 4; ++i) m.bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    };
    const auto addFloat = [&add](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        add(int32_t(bits));
    };
    for (const BoardCell& c : game.cells) {
        add(c.colour);
        add(c.alpha);
        add(c.wobbleAmplitude);
        add(c.jitterX);
        add(c.jitterY);
    }
    for (const NextBall& b : game.nextBalls) {
        add(b.colour);
        addFloat(b.trayPos);
        addFloat(b.trayVelocity);
    }
    for (const PopParticle& p : popParticles) {
        add(p.flying);
        if (!p.flying) continue;
        for (int32_t v : {int32_t(p.x), int32_t(p.y), int32_t(p.age), int32_t(p.vx), int32_t(p.vy), int32_t(p.colour)})
            add(v);
    }
    add(game.cursorX);
    add(game.cursorY);
    m.nextRandom = randomBelow(1000000);
    return m;
}

// A board with every animation under way: balls fading in and wobbling, a
// picked ball with its path preview, balls flying and the tray rolling.
class DrawingOnlyDraws : public BoardDrawing {
protected:
    void prepare() {
        resetGameState();
        clearPopParticles();
        resetBoardDrawing();
        resetInput();
        game.level = 1;
        game.ballsPerTurn = 2;
        setBoard({"1........", ".22......", "..3......", ".........", "....6....", ".........", "......7..",
                  ".........", "........5"});
        cellAt(4, 4).wobbleAmplitude = 16;
        cellAt(2, 2).alpha = 0;
        cellAt(6, 6).wobbleAmplitude = 9;
        select(0, 0);
        updateStylus(12 + 24 * 5 + 12, 67 + 24 * 7 + 12);
        popBall(8, 8, POP_LEFT);
        for (int i = 0; i < QUEUE_LENGTH; ++i) game.nextBalls[i] = NextBall{int8_t(i % 5), 30.0f * float(i + 1), 1.0f};
        seedRandom(11);
        clock.now = 1000;
    }
    static std::vector<uint16_t> backBufferPixels() {
        const uint16_t* p = pixels(0);
        return std::vector<uint16_t>(p, p + spriteWidth(0) * spriteHeight(0));
    }
    // Frames 10 ms apart, each updated and drawn `draws` times.
    void play(int frames, int draws) {
        for (int f = 0; f < frames; ++f) {
            clock.now += 10;
            updateBoard();
            for (int d = 0; d < draws; ++d) drawBoard();
        }
    }
};

TEST_F(DrawingOnlyDraws, AFrameDrawnTwiceOrNotAtAllLeavesTheGameAsOnce) {
    prepare();
    play(60, 1);
    const Moving once = movingState();
    const std::vector<uint16_t> pictureOnce = backBufferPixels();

    prepare();
    play(60, 2);
    EXPECT_TRUE(movingState() == once) << "drawing each frame twice changed the game";
    EXPECT_EQ(backBufferPixels(), pictureOnce) << "the second drawing differs from the first";

    prepare();
    play(60, 0);
    EXPECT_TRUE(movingState() == once) << "frames left undrawn changed the game";
    drawBoard();
    EXPECT_EQ(backBufferPixels(), pictureOnce) << "the last frame, drawn late, differs";
}

}  // namespace
}  // namespace br
