// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scene drawing for the art preview. Positions, flags and alphas are those
// the game's screens use, so the pictures show the art as players see it.
#include "artpreview/scenes.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/version.h"
#include "content/page_layout.h"
#include "content/sprite_slots.h"
#include "game/board_art.h"
#include "game/board_drawing.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "gfx/draw_flags.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprites.h"
#include "stage/settings.h"

namespace artpreview {

using namespace br;

namespace {

// These match the 240 by 320 screen mode that main sets before it calls a scene.
constexpr int W = 240, H = 320;
constexpr uint8_t SOLID_MASK = DRAW_MASK | DRAW_SOLID;
constexpr uint8_t CENTRED_SHADOW = TEXT_CENTRE | TEXT_SHADOW;

// Tiles the whole screen and then lays the frame, so a scene calls this before it draws anything
// else. The phase slides the tile rows up: with 27 they start at -27, 53, 133, 213 and 293. It
// must not be negative, or a strip at the top would keep the previous picture.
void drawBackdrop(int phase) {
    for (int y = -phase; y < H; y += 80)
        for (int x = 0; x < W; x += BACKDROP_TILE.w)
            drawSprite(SPRITE_BACKDROP_TILE, x, y, DRAW_OPAQUE, colourWhite(), -1);
    const uint16_t t = makeColour(10, 50, 90);
    // The edge loops leave out the 16-pixel corners, which are drawn on their own below. Across
    // 240 pixels that makes 13 pieces, at x 16 to 208, and down 320 pixels 18 pieces, at y 16 to
    // 288. Both sizes are multiples of 16, so the last piece ends where the corner begins.
    for (int x = 16; x < W - 16; x += 16) {
        drawSprite(SPRITE_BORDER + uint32_t(PIECE_TOP), x, 0, SOLID_MASK, t, -1);
        drawSprite(SPRITE_BORDER + uint32_t(PIECE_BOTTOM), x, H - 16, SOLID_MASK, t, -1);
    }
    for (int y = 16; y < H - 16; y += 16) {
        drawSprite(SPRITE_BORDER + uint32_t(PIECE_LEFT), 0, y, SOLID_MASK, t, -1);
        drawSprite(SPRITE_BORDER + uint32_t(PIECE_RIGHT), W - 16, y, SOLID_MASK, t, -1);
    }
    drawSprite(SPRITE_BORDER + uint32_t(PIECE_TOP_LEFT), 0, 0, SOLID_MASK, t, -1);
    drawSprite(SPRITE_BORDER + uint32_t(PIECE_TOP_RIGHT), W - 16, 0, SOLID_MASK, t, -1);
    drawSprite(SPRITE_BORDER + uint32_t(PIECE_BOTTOM_LEFT), 0, H - 16, SOLID_MASK, t, -1);
    drawSprite(SPRITE_BORDER + uint32_t(PIECE_BOTTOM_RIGHT), W - 16, H - 16, SOLID_MASK, t, -1);
}

// The width is read from the sprite itself, so the logo must have been loaded and cut before this
// runs.
void drawLogo() { drawSprite(SPRITE_LOGO, W / 2 - spriteWidth(SPRITE_LOGO) / 2, 20, DRAW_MASK, colourWhite(), -1); }

// A row of control pieces (button or text field) with its label.
void drawControl(SpriteId base, int x, int y, int pieces, const char* text, bool lit, bool disabled, int shadowLift) {
    // Here x is the centre of the row and y its top. The width and height come from the left end
    // piece and are used for the middle and right pieces too, so the three must be the same size.
    const int pw = spriteWidth(base), ph = spriteHeight(base);
    // The product is taken before halving, so an odd number of pieces keeps its half piece. The
    // offset o moves the face and the label together by one pixel down and right when the control
    // is lit or disabled.
    const int left = x - pieces * pw / 2, o = (lit || disabled) ? 1 : 0;
    for (int j = 0; j < pieces; ++j) {
        // The three slots from base are left end, middle and right end. Two pieces give base and
        // base + 2 with no middle; a single piece is just the left end.
        SpriteId piece = j == 0 ? base : (j == pieces - 1 ? base + 2 : base + 1);
        if (disabled) {
            // A disabled control gets one blended pass and no shadow.
            drawSprite(piece, left + j * pw + 1, y + 1, DRAW_BLEND, 0, 75);
        } else {
            // The shadow goes first so that the face covers it. With a lift of 3 an unlit control
            // has its shadow at +3 and its face at 0; a lit one has them at +2 and +1, so the gap
            // shrinks from 3 pixels to 1 and the control looks pressed. Working left to right, the
            // next face also covers what the previous piece's shadow left sticking out.
            drawSprite(piece, left + j * pw + shadowLift - o, y + shadowLift - o, SOLID_MASK, colourBlack(), 50);
            drawSprite(piece, left + j * pw + o, y + o, DRAW_MASK, colourWhite(), -1);
        }
    }
    drawText(x + o, y + (ph - lineHeight()) / 2 + o, text, disabled ? TEXT_CENTRE | TEXT_BLEND : CENTRED_SHADOW,
             colourWhite(), -1);
}

// Buttons stand 3 pixels above their shadow; the text field on the game-over screen calls
// drawControl directly with 5.
void drawButton(int x, int y, int pieces, const char* text, bool lit = false, bool disabled = false) {
    drawControl(SPRITE_BUTTON, x, y, pieces, text, lit, disabled, 3);
}

void drawPanel(int cols, int rows, uint16_t tint, int lift) {
    // Rows and lift are stretched by 1.4 and cut to whole numbers: 9 rows become 12.6, then 12. A
    // 13 by 9 panel with no lift therefore starts at x 120 - 104 = 16 and y 160 - 96 = 64.
    const int rowsShown = int(float(rows) * 1.4f), liftShown = int(float(lift) * 1.4f);
    // Centring counts 16 pixels to a patch while the loop steps by NINE_PATCH_PIXELS, so the two
    // have to agree for the panel to sit in the middle.
    const int x0 = W / 2 - cols * 16 / 2, y0 = H / 2 - 8 * rowsShown - liftShown;
    for (int r = 0; r < rowsShown; ++r)
        for (int c = 0; c < cols; ++c) {
            // The column picks 0, 1 or 2 and the row adds 0, 3 or 6, which numbers the nine
            // patches left to right and top to bottom. The right edge of a middle row is 2 + 3 =
            // 5, and the bottom left corner is 0 + 6 = 6.
            int p = c == cols - 1 ? 2 : (c == 0 ? 0 : 1);
            if (r > 0) p += r == rowsShown - 1 ? 6 : 3;
            drawSprite(SPRITE_PANEL + p, x0 + NINE_PATCH_PIXELS * c, y0 + NINE_PATCH_PIXELS * r, SOLID_MASK, tint, 50);
        }
}

// The game holds its text in Latin-1; this source file is UTF-8.
std::string latin1(const char* utf8) {
    std::string out;
    for (const char* c = utf8; *c; ++c) {
        const auto b = static_cast<unsigned char>(*c);
        // Lead bytes C2 and C3 cover exactly U+0080 to U+00FF, the part of Latin-1 that UTF-8
        // writes in two bytes. For é, C3 A9 gives 3 << 6 | 0x29 = 0xE9. Testing the second byte
        // also stops at a string that ends after the lead byte, because the terminator is not a
        // continuation byte.
        if ((b == 0xC2 || b == 0xC3) && (static_cast<unsigned char>(c[1]) & 0xC0) == 0x80) {
            out += char(((b & 0x1F) << 6) | (static_cast<unsigned char>(c[1]) & 0x3F));
            // Steps over the continuation byte, which would otherwise be copied as a character of
            // its own.
            ++c;
        } else {
            // ASCII is the same in both encodings. Bytes of longer sequences also come through
            // here unchanged, so the input should stay within Latin-1.
            out += char(b);
        }
    }
    return out;
}

void drawVersion(int x, int y) {
    char text[16];
    // The text is cut at 15 characters, the leading v included. GAME_VERSION may hold digits and
    // dots only, since another character would become a slot number by its distance from '0'.
    std::snprintf(text, sizeof text, "v%s", GAME_VERSION);
    for (const char* c = text; *c; ++c) {
        SpriteId id =
            *c == 'v' ? SPRITE_VERSION_V : (*c == '.' ? SPRITE_VERSION_DOT : SPRITE_VERSION_DIGITS + (*c - '0'));
        drawSprite(id, x, y, DRAW_MASK, colourWhite(), -1);
        // A dot takes 4 pixels and the other characters 6, so "v1.2" is drawn at offsets 0, 6, 12
        // and 16.
        x += *c == '.' ? 4 : 6;
    }
}

// The board of the playing pictures: colour codes, -1 empty.
struct BoardPicture {
    // Indexed by row first and then column, the reverse of the column, row order that the drawing
    // helpers take. Codes 0 to 8 are colours and 9 is the joker.
    int cells[9][9];
};

BoardPicture exampleBoard() {
    BoardPicture b;
    // Filling with bytes of 0xFF makes each int -1. This works because of that value's bit
    // pattern; another "empty" code would need a loop.
    std::memset(b.cells, -1, sizeof b.cells);
    for (int c = 1; c <= 4; ++c) b.cells[1][c] = 0;         // a run of four: links
    for (int r = 3; r <= 5; ++r) b.cells[r][1] = 1;         // a column of three
    for (int k = 0; k < 3; ++k) b.cells[3 + k][4 + k] = 4;  // a diagonal of three
    for (int r = 2; r <= 4; ++r) b.cells[r][7] = 9;         // jokers
    b.cells[6][2] = 5;
    b.cells[6][3] = 7;
    b.cells[7][2] = 8;
    b.cells[7][3] = 6;
    b.cells[5][2] = 2;
    // Two alike with no third in line, which shows that a pair gets no link.
    b.cells[8][8] = 3;
    b.cells[8][7] = 3;
    b.cells[7][6] = 2;
    // The ball that drawPlayingScreen picks up when it shows the hand. That function repeats its
    // place, column 6 of row 0, and its code 6, and needs columns 3 to 5 of this row empty for the
    // path.
    b.cells[0][6] = 6;
    return b;
}

// Indexed by colour code, with no entry for the joker's 9, so the code must be checked before a
// lookup.
const uint8_t LINK_TINT[9][3] = {{255, 150, 150}, {150, 150, 255}, {255, 150, 255}, {255, 150, 100}, {150, 255, 150},
                                 {255, 255, 150}, {150, 255, 255}, {255, 255, 255}, {0, 0, 0}};

// A cell's tile corner on screen.
int cellLeft(int col) { return BOARD_LEFT + CELL_PIXELS * col; }
int cellTop(int row) { return BOARD_TOP + CELL_PIXELS * row; }

// Builds the board in layers: desktop, tiles, balls with their edge strips, then links. The level
// counts from 1 and picks a pair of tiles, so level 2 uses the third and fourth tile slots. A
// selection of -1, -1 matches no cell.
void drawBoardPicture(const BoardPicture& b, int level, int selCol, int selRow) {
    // Outside the board the answer is -2. It is negative like an empty cell, so the strip tests
    // skip it, and it equals no ball's code, so the link tests fail at the border without a bounds
    // check.
    auto at = [&](int c, int r) { return (c < 0 || r < 0 || c > 8 || r > 8) ? -2 : b.cells[r][c]; };
    drawSprite(SPRITE_DESKTOP, 0, 0, DRAW_OPAQUE, colourWhite(), -1);
    for (int r = 8; r >= 0; --r)
        for (int c = 8; c >= 0; --c)
            drawSprite(SPRITE_FIRST_TILE + 2 * (level - 1) + ((c + r) % 2 == 0 ? 1 : 0), cellLeft(c), cellTop(r),
                       DRAW_OPAQUE, colourWhite(), -1);
    // The balls wait until the tile loop is done because they start one pixel above and left of
    // their cell. In a shared loop, the tile of the next cell visited would be painted over that
    // overhang.
    for (int r = 8; r >= 0; --r)
        for (int c = 8; c >= 0; --c) {
            int code = b.cells[r][c];
            if (code < 0) continue;
            const int x = cellLeft(c) - 1, y = cellTop(r) - 1;
            // The picked ball is drawn at 50 instead of 100, and its strips follow at 30 instead
            // of 80.
            const int alpha = (c == selCol && r == selRow) ? 50 : 100;
            drawSprite(SPRITE_FIRST_BALL + code, x, y, DRAW_MASK, 0, int16_t(alpha));
            const int16_t strip = int16_t(alpha - 20);
            // The strip uses the neighbour's colour, not this ball's: the edge sprites come in
            // fours per colour, one for each side. A neighbour of code 4 on the left selects edge
            // 16 + EDGE_LEFT. Empty and outside cells add nothing.
            if (at(c - 1, r) >= 0)
                drawSprite(SPRITE_FIRST_EDGE + 4 * at(c - 1, r) + EDGE_LEFT, x + 1, y + 7, DRAW_MASK, 0, strip);
            if (at(c + 1, r) >= 0)
                drawSprite(SPRITE_FIRST_EDGE + 4 * at(c + 1, r) + EDGE_RIGHT, x + 18, y + 7, DRAW_MASK, 0, strip);
            if (at(c, r - 1) >= 0)
                drawSprite(SPRITE_FIRST_EDGE + 4 * at(c, r - 1) + EDGE_TOP, x + 7, y + 1, DRAW_MASK, 0, strip);
            if (at(c, r + 1) >= 0)
                drawSprite(SPRITE_FIRST_EDGE + 4 * at(c, r + 1) + EDGE_BOTTOM, x + 7, y + 18, DRAW_MASK, 0, strip);
        }
    // Four directions are enough, since the opposite four would visit the same pairs from the
    // other end. The direction, sprite and offset arrays share one index and must be kept in the
    // same order.
    const int dirs[4][2] = {{1, 1}, {-1, 1}, {1, 0}, {0, 1}};
    const int sprite[4] = {SPRITE_LINK_DOWN_RIGHT, SPRITE_LINK_DOWN_LEFT, SPRITE_LINK_ACROSS, SPRITE_LINK_DOWN};
    const int offX[4] = {17, -7, 17, 5}, offY[4] = {17, 17, 5, 17};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            int code = b.cells[r][c];
            if (code < 0) continue;
            for (int d = 0; d < 4; ++d) {
                int dc = dirs[d][0], dr = dirs[d][1];
                if (at(c + dc, r + dr) != code) continue;
                // A link to the next ball needs a third of the same code, either beyond it or just
                // behind this one. In the run at columns 1 to 4, column 3 has nothing alike beyond
                // column 4 but column 2 behind it, so the run gets three links. Codes are compared
                // directly, so a joker links only with jokers.
                if (at(c + 2 * dc, r + 2 * dr) != code && at(c - dc, r - dr) != code) continue;
                // A joker has no tint of its own: its links are white.
                uint16_t tint =
                    code < 9 ? makeColour(LINK_TINT[code][0], LINK_TINT[code][1], LINK_TINT[code][2]) : colourWhite();
                const int x = cellLeft(c) - 1 + offX[d], y = cellTop(r) - 1 + offY[d];
                // The tint goes down first and the half-strength white over it; swapping them
                // would change the link's colour.
                drawSprite(sprite[d], x, y, SOLID_MASK, tint, 100);
                drawSprite(sprite[d], x, y, SOLID_MASK, colourWhite(), 50);
            }
        }
}

void drawDisplayAndTray(int score, int level, int best, const int* next, int nextCount) {
    // Sixteen bytes hold the longest 32-bit int, 11 characters with its sign, and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", score);
    drawText(48, 44, text, TEXT_CENTRE, colourWhite(), -1);
    std::snprintf(text, sizeof text, "%d", best);
    drawText(184, 44, text, TEXT_CENTRE, colourWhite(), -1);
    std::snprintf(text, sizeof text, "%d", level);
    drawText(119, 44, text, TEXT_CENTRE, colourWhite(), -1);
    // The coming balls as they settle: 23 pixels apart from the right end.
    for (int i = 0; i < nextCount; ++i)
        drawSprite(SPRITE_FIRST_BALL + next[i], 200 - 23 * i, 286, DRAW_MASK, colourWhite(), -1);
    // The glass and its shade share one position and come after the balls, so that the balls
    // appear to lie inside the tray. The opaque cap and end go last, over whatever reaches them.
    drawSprite(SPRITE_TRAY_GLASS, TRAY_GLASS.x, TRAY_GLASS.y, SOLID_MASK, colourWhite(), -1);
    drawSprite(SPRITE_TRAY_SHADE, TRAY_GLASS.x, TRAY_GLASS.y, SOLID_MASK, colourBlack(), -1);
    drawSprite(SPRITE_TRAY_CAP, TRAY_CAP.x, TRAY_CAP.y, DRAW_OPAQUE, colourWhite(), -1);
    drawSprite(SPRITE_TRAY_END, TRAY_END.x, TRAY_END.y, DRAW_OPAQUE, colourWhite(), -1);
}

}  // namespace

void drawPlayingScreen(int level, bool showHand) {
    // Target 0 is the sprite that saveBackBuffer reads, so a scene drawn to another target would
    // not reach the PNG.
    selectTarget(0);
    BoardPicture b = exampleBoard();
    const int selCol = showHand ? 6 : -1, selRow = showHand ? 0 : -1;
    drawBoardPicture(b, level, selCol, selRow);
    if (showHand) {
        // The picked ball's path to an empty cell, a bright spot travelling
        // along it, and the example player's hand resting on the target.
        const int path[3][2] = {{5, 0}, {4, 0}, {3, 0}};
        // One value for each step of the path, fading from column 5 to column 3. The steps sit two
        // pixels up and left of their cells, while the ball at the target below is drawn on the
        // cell's corner.
        const int alphas[3] = {52, 36, 24};
        for (int i = 0; i < 3; ++i)
            drawSprite(SPRITE_FIRST_BALL + 6, cellLeft(path[i][0]) - 2, cellTop(path[i][1]) - 2, DRAW_MASK, 0,
                       int16_t(alphas[i]));
        drawSprite(SPRITE_FIRST_BALL + 6, cellLeft(3), cellTop(0), DRAW_MASK, 0, 50);
        drawSprite(SPRITE_HAND, cellLeft(3) + CELL_PIXELS / 2, cellTop(0) + CELL_PIXELS / 2, 0, colourWhite(), -1);
    }
    const int next[3] = {5, 1, 3};
    drawDisplayAndTray(1275, level, 4820, next, 3);
}

void drawTitleScreen() {
    selectTarget(0);
    // The phase differs from scene to scene, so the backdrop is caught at a different point of its
    // scroll.
    drawBackdrop(27);
    drawLogo();
    drawSprite(SPRITE_TAGLINE, W / 2 - spriteWidth(SPRITE_TAGLINE) / 2, H - 18, SOLID_MASK, colourWhite(), 75);
    drawVersion(W - 32 - spriteHeight(243), 8);
    const char* labels[5] = {"Play Game", "High Scores", "Options", "Instructions", "Exit"};
    // The five buttons start at y 98, 132, 166, 200 and 234, with the first one lit.
    for (int i = 0; i < 5; ++i) drawButton(W / 2, 98 + 34 * i, 8, labels[i], i == 0);
}

void drawGameOverScreen() {
    selectTarget(0);
    drawBackdrop(61);
    // The panel goes between the backdrop and the text, since it would cover lines drawn before
    // it.
    drawPanel(13, 9, makeColour(40, 10, 20), 0);
    drawLogo();
    drawText(W / 2, 85, "Game Over", CENTRED_SHADOW, colourWhite(), -1);
    const char* lines[3] = {"Score: 3405", "Level: 6", "Lines: 41"};
    for (int i = 0; i < 3; ++i) drawText(W / 2, 107 + 14 * i, lines[i], CENTRED_SHADOW, colourWhite(), -1);
    drawText(W / 2, 160, "Well done! A new High Score!", CENTRED_SHADOW, colourWhite(), -1);
    drawText(W / 2, 175, "Type in your name...", CENTRED_SHADOW, colourWhite(), -1);
    drawControl(SPRITE_TEXT_FIELD, W / 2, 190, 12, "{Ada Lovel_}", false, false, 5);
    // The on-screen keyboard, shift on.
    const char* layout = "1234567890-=<~qwertyuiop()'~asdfghjkl;.@~~_zxcvbnm /~~~~";
    // Needed below to decide whether a key has room for a middle piece and where its right end
    // starts.
    const int capW = spriteWidth(5);
    // The layout string is four rows of 14 characters, with ~ filling the unused places. A row is
    // measured completely before it is drawn, because its left edge depends on the total width.
    for (int r = 0; r < 4; ++r) {
        const int top = 230 + 19 * r;
        // Labels have at most two characters, such as "OK", so four bytes leave room for the
        // terminator.
        char labels[14][4];
        int widths[14], count = 0, total = 0;
        for (int k = 0; k < 14; ++k) {
            char c = layout[14 * r + k];
            // Skipped places take no width, and count moves on only for real keys, so the last row
            // ends up with 10 keys.
            if (c == '~') continue;
            char* l = labels[count];
            if (c == ' ')
                std::strcpy(l, " ");
            else if (c == '<')
                std::strcpy(l, "<<");
            else if (c == '@')
                std::strcpy(l, "OK");
            else if (c == '_')
                std::strcpy(l, "Sh");
            else
                l[0] = (c >= 'a' && c <= 'z') ? char(c - 32) : c, l[1] = 0;
            // A key is its label plus 6 pixels, held between 15 and 39: a label 7 wide gives 13
            // and becomes 15. The space bar takes the full 39 directly.
            int w = c == ' ' ? 39 : textWidth(l, 0) + 6;
            widths[count] = w < 15 ? 15 : (w > 39 ? 39 : w);
            // The extra pixel is the gap after the key. The last key's gap is counted too, so the
            // row is centred with it.
            total += widths[count] + 1;
            ++count;
        }
        int x = (W - total) / 2;
        for (int k = 0; k < count; ++k) {
            // For a pressed key the shadow moves to +1 and the face to +2, instead of +3 and 0, so
            // the face covers most of the shadow. The test uses the position among the kept keys,
            // which equals the layout column here because the row has no ~ before it.
            const int w = widths[k], d = (r == 1 && k == 2) ? 2 : 0;  // "E" just pressed
            drawSprite(SPRITE_KEYCAP, x - d + 3, top - d + 3, DRAW_TINT, colourBlack(), -1);
            // A key no wider than its two ends has no gap for a middle piece. The right end is
            // placed from the key's right edge and drawn after the middle.
            if (w > 2 * capW)
                drawSprite(SPRITE_KEYCAP + 1, x + capW - d + 3, top - d + 3, DRAW_TINT, colourBlack(), -1);
            drawSprite(SPRITE_KEYCAP + 2, x + w - capW - d + 3, top - d + 3, DRAW_TINT, colourBlack(), -1);
            drawSprite(SPRITE_KEYCAP, x + d, top + d, 0, colourWhite(), -1);
            if (w > 2 * capW) drawSprite(SPRITE_KEYCAP + 1, x + capW + d, top + d, 0, colourWhite(), -1);
            drawSprite(SPRITE_KEYCAP + 2, x + w - capW + d, top + d, 0, colourWhite(), -1);
            drawText(x + d + w / 2, top + d + 1, labels[k], TEXT_CENTRE, colourWhite(), -1);
            x += w + 1;
        }
    }
}

void drawInstructionsScreen() {
    selectTarget(0);
    drawBackdrop(9);
    drawText(W / 2, 25, "Instructions (1/4)", CENTRED_SHADOW, colourWhite(), -1);
    drawWrappedText(10, 80, 100,
                    "You can move one ball at a time. Try to create lines of 5 or more balls of the same color.",
                    CENTRED_SHADOW, colourWhite(), -1);
    drawWrappedText(10, 210, 220,
                    "The lines can go in any direction including diagonals. When a line is formed, the balls are "
                    "removed!",
                    CENTRED_SHADOW, colourWhite(), -1);
    // The same part of the desktop is drawn twice, first in black 4 pixels lower and further right
    // as a shadow, then in its own colours on top.
    drawSpritePart(SPRITE_DESKTOP, INSTRUCTION_PICTURE.x, INSTRUCTION_PICTURE.y, INSTRUCTION_PICTURE.w,
                   INSTRUCTION_PICTURE.h, W / 2 + 14, 70, DRAW_OPAQUE | DRAW_TINT, colourBlack(), -1);
    drawSpritePart(SPRITE_DESKTOP, INSTRUCTION_PICTURE.x, INSTRUCTION_PICTURE.y, INSTRUCTION_PICTURE.w,
                   INSTRUCTION_PICTURE.h, W / 2 + 10, 66, DRAW_OPAQUE, colourWhite(), -1);
    // Lit and disabled together looks the same as disabled alone: the offset is 1 either way and
    // the disabled branch is taken. The heading shows page 1, so there is no page to go back to.
    drawButton(25, 20, 2, "<", true, true);
    drawButton(W - 25, 20, 2, ">");
    drawButton(W / 2 + 82, H - 40, 4, "Back");
    drawButton(W / 2 - 32, H - 40, 10, "Watch Example", true);
}

void drawLettersScreen() {
    selectTarget(0);
    drawBackdrop(40);
    drawText(W / 2, 22, latin1("Réglages").c_str(), CENTRED_SHADOW, colourWhite(), -1);
    // Every Latin-1 glyph, sixteen to a row from 0xA0.
    for (int c = 0xA1; c <= 0xFF; ++c) {
        // This is already a Latin-1 byte, so it skips latin1(). The counter is an int because a
        // char could not pass 0xFF to end the loop. For 0xE9, column 9 and row 4 give x 139 and y
        // 118.
        const char text[2] = {char(c), 0};
        drawText(W / 2 - 8 * 13 + 13 * (c % 16) + 6, 46 + 18 * ((c - 0xA0) / 16), text, CENTRED_SHADOW, colourWhite(),
                 -1);
    }
    const char* lines[5] = {"Übung  Größe  Año  Ação", "ÉCHAP  Niveau\u00a0: 3  « Jouer »", "¿Seguir? ¡Sí!  Nº 1  40°",
                            "Préférences  À bientôt  Ôter", "Opções  Recorde  Giù  Pièce"};
    // The converted string is a temporary that lives until the end of the statement, long enough
    // for the call but not for a pointer kept afterwards.
    for (int i = 0; i < 5; ++i)
        drawText(W / 2, 164 + 16 * i, latin1(lines[i]).c_str(), CENTRED_SHADOW, colourWhite(), -1);
    drawButton(W / 2 - 56, 262, 6, latin1("Réglages").c_str(), true);
    drawButton(W / 2 + 56, 262, 6, latin1("Übung").c_str());
}

// Unlike the other scenes, this one fills the global game state and lets the game's own board code
// draw it, so it overwrites whatever state was there.
void drawRuleSetBoard(uint8_t ruleSet, int level, int style) {
    resetGameState();
    for (BoardCell& cell : game.cells) cell = BoardCell{COLOUR_EMPTY, 0, 0, 0, 0};
    optionValue[OPTION_BALLS] = style;
    game.ruleSet = ruleSet;
    game.level = int16_t(level);
    game.score = 640;
    game.ballsPerTurn = 3;
    // These take no argument, so the rule set is stored in the game state before they are asked.
    // They let the corner balls follow the board's size.
    const int last = boardColumns() - 1, bottom = boardRows() - 1;
    struct Placed {
        int col, row;
        int8_t colour;
    };
    // The fixed places reach column 5 and row 6, so the board needs at least 7 rows, and 7 columns
    // to keep the right-hand balls apart from the run down column 5. Where two entries name one
    // cell, the later one wins.
    const Placed balls[] = {
        {0, 0, 3},         {last, 0, 5}, {0, bottom, 6},
        {last, bottom, 8},                                      // the corners
        {1, 2, 0},         {2, 2, 0},    {3, 2, 0},             // a run across
        {5, 1, 1},         {5, 2, 1},    {5, 3, 1},             // a run down
        {1, 4, 4},         {2, 5, 4},    {3, 6, 4},             // a diagonal
        {2, 4, 2},         {3, 4, 7},    {3, 5, COLOUR_JOKER},  // neighbours
        {last, 3, 5},      {last, 4, 6},
    };
    for (const Placed& b : balls) {
        BoardCell& cell = cellAt(b.col, b.row);
        cell.colour = b.colour;
        // Clearing the board left zero here, so setting the colour alone would not be enough.
        cell.alpha = 100;
    }
    const int8_t next[3] = {2, 5, 0};
    // The offsets are 0, 23 and 46, the same spacing drawDisplayAndTray uses for its coming balls.
    for (int i = 0; i < 3; ++i) game.nextBalls[i] = NextBall{next[i], 23.0f * float(i), 0.0f};
    setHighScoreCapacity(15);
    clearHighScores();
    useBoardArt();
    selectTarget(0);
    // By now the cells, coming balls, scores and art are in place and the target is chosen; the
    // update then runs once before the board is drawn.
    updateBoard();
    drawBoard();
}

}  // namespace artpreview
