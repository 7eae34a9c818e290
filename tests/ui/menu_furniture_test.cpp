// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu furniture: which panel and border piece lands in which cell, the
// backdrop's creep, and where the logo, the version and a centred line go.
#include "ui/menu_furniture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/version.h"
#include "gfx/pixel_format.h"
#include "ui/ui_fixture.h"

namespace br {
namespace {

// Draws the menu furniture into sprite 0, a 240 x 320 picture, and reads the pixels back to tell
// what landed where. SetUp makes artwork that identifies itself: a see-through column in each
// frame piece, a colour for each row of the backdrop tile and one for each version glyph. The
// tests then compare cells or single pixels with positions worked out by hand. Those that draw
// several cases wipe the picture in between, as leftovers would be read as part of the next one.
// The layout fields of screenManager and the backdrop's scroll are state that the drawing depends
// on.
class MenuFurniture : public test::UiFixture {
protected:
    static uint16_t tileColour(int row) { return uint16_t(0x2000 + row); }
    static uint16_t glyphColour(uint32_t id) { return uint16_t(0x3000 + id); }

    void SetUp() override {
        UiFixture::SetUp();
        // Nine pieces of each 3 x 3 frame; piece p has one see-through pixel,
        // in column p of its top row, so a cell tells which piece it holds.
        for (uint32_t p = 0; p < 9; ++p)
            for (SpriteId first : {SpriteId(SPRITE_PANEL), SpriteId(SPRITE_BORDER)}) {
                makeFilled(first + p, 16, 16, test::fromFields565(20, 20, 20));
                setPixel(first + p, int(p), 0, colourKey());
                // The scan follows the pixel change, so that it sees the see-through pixel just
                // set.
                scanColourKey(first + p);
            }
        // The backdrop tile: a colour of its own on every row.
        ASSERT_TRUE(createSprite(SPRITE_BACKDROP_TILE, 80, 80, 16));
        // With one colour a row, a single pixel is enough to tell how far the tile has been
        // shifted up.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) setPixel(SPRITE_BACKDROP_TILE, x, y, tileColour(y));
        for (uint32_t id = SPRITE_VERSION_V; id <= SPRITE_VERSION_DIGITS + 9; ++id)
            makeFilled(id, 2, 3, glyphColour(id));
    }

    // The piece in the 16 x 16 cell at (x, y) drawn in colour: its see-through
    // column; -1 when no piece is drawn there; -2 for anything else.
    static int pieceAt(int x, int y, uint16_t colour) {
        // A cell reaching past the picture counts as empty before any pixel is read.
        if (x < 0 || y < 0 || x + 16 > 240 || y + 16 > 320) return -1;
        // Collects the columns of the cell's top row that are not in the colour; a properly placed
        // piece p leaves just column p.
        std::vector<int> clear;
        for (int dx = 0; dx < 16; ++dx)
            if (at(x + dx, y) != colour) clear.push_back(dx);
        // The centre pixel tells an empty cell from a misplaced piece: a panel drawn one pixel too
        // low leaves the top row of its first cells bare but their centres coloured, which gives
        // -2.
        if (clear.size() == 16 && at(x + 8, y + 8) != colour) return -1;
        return clear.size() == 1 && at(x + 8, y + 8) == colour ? clear[0] : -2;
    }

    // A copy, because the next draw changes the same pixels.
    static std::vector<uint16_t> picture() { return {pixels(0), pixels(0) + 240 * 320}; }
};

TEST_F(MenuFurniture, APanelIsCentredAndItsRowsStretchedByFourTenths) {
    struct Case {
        int cols, rows, lift;
        int x0, y0, across, down;
        std::vector<std::string> pieces;  // row by row; empty: only the extent is checked
    };
    // The rows drawn are rows + rows * 4 / 10, rounded down: 5 gives 7, 11 gives 15, and 1 and 2
    // stay as they are. The left edge is 120 - 8 * cols, so 9 columns start at 48.
    const Case cases[] = {
        {9, 3, 0, 48, 160 - 8 * 4, 9, 4, {}},
        {9, 5, 0, 48, 160 - 8 * 7, 9, 7, {}},
        {9, 9, 0, 48, 160 - 8 * 12, 9, 12, {}},
        {9, 11, 7, 48, 160 - 8 * 15 - 9, 9, 15, {}},  // the lift stretched too: 7 gives 9
        {1, 1, 0, 112, 152, 1, 1, {"2"}},             // one row is a top row; one column a right one
        {2, 2, 0, 104, 144, 2, 2, {"02", "68"}},
        {1, 3, 0, 112, 128, 1, 4, {"2", "5", "5", "8"}},
        {3, 5, 0, 96, 104, 3, 7, {"012", "345", "345", "345", "345", "345", "678"}},
    };
    const uint16_t tint = makeColour(200, 40, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "panel " << c.cols << " x " << c.rows << ", lift " << c.lift);
        fillSprite(0, background, 0);
        drawPanel(c.cols, c.rows, tint, c.lift);
        // The loops go one cell beyond the panel on each side, so a row or column too many is
        // caught as well as a missing one.
        for (int r = -1; r <= c.down; ++r)
            for (int col = -1; col <= c.across; ++col) {
                const int piece = pieceAt(c.x0 + 16 * col, c.y0 + 16 * r, tint);
                const bool inside = r >= 0 && r < c.down && col >= 0 && col < c.across;
                if (!inside)
                    EXPECT_EQ(piece, -1) << "outside at " << col << ", " << r;
                else if (!c.pieces.empty())
                    EXPECT_EQ(piece, c.pieces[size_t(r)][size_t(col)] - '0') << "cell " << col << ", " << r;
                else
                    EXPECT_GE(piece, 0) << "cell " << col << ", " << r;
            }
    }
    // The corners of the game's largest panel.
    fillSprite(0, background, 0);
    // The table checks only the extent of this size. Its top is 160 - 8 * 15 - 9 = 31, and the
    // last of its 15 rows starts at 31 + 16 * 14 = 255.
    drawPanel(9, 11, tint, 7);
    EXPECT_EQ(pieceAt(48, 31, tint), 0);
    EXPECT_EQ(pieceAt(48 + 16 * 8, 31, tint), 2);
    EXPECT_EQ(pieceAt(48, 31 + 16 * 14, tint), 6);
    EXPECT_EQ(pieceAt(48 + 16 * 8, 31 + 16 * 14, tint), 8);
    EXPECT_EQ(pieceAt(48 + 16 * 4, 31 + 16 * 7, tint), 4);
}

TEST_F(MenuFurniture, TheBorderFramesTheLayoutAndTheTilesFillThePicture) {
    const uint16_t border = makeColour(10, 50, 90);
    // Both layouts are whole multiples of 16 in each direction, so the border pieces meet without
    // overlapping; 144 x 288 puts the right column at 128 and the bottom row at 272.
    for (const auto& [w, h] : {std::pair{240, 320}, std::pair{144, 288}}) {
        SCOPED_TRACE(testing::Message() << "layout " << w << " x " << h);
        screenManager.layoutWidth = int16_t(w);
        screenManager.layoutHeight = int16_t(h);
        fillSprite(0, background, 0);
        drawBackdrop();
        const int right = w - 16, bottom = h - 16;
        EXPECT_EQ(pieceAt(0, 0, border), 0);
        EXPECT_EQ(pieceAt(right, 0, border), 2);
        EXPECT_EQ(pieceAt(0, bottom, border), 6);
        EXPECT_EQ(pieceAt(right, bottom, border), 8);
        for (int x = 16; x < right; x += 16) {
            EXPECT_EQ(pieceAt(x, 0, border), 1) << x;
            EXPECT_EQ(pieceAt(x, bottom, border), 7) << x;
        }
        for (int y = 16; y < bottom; y += 16) {
            EXPECT_EQ(pieceAt(0, y, border), 3) << y;
            EXPECT_EQ(pieceAt(right, y, border), 5) << y;
        }
        // The cells diagonally inside two opposite corners show that the border is one piece
        // thick. Tiles there count as no piece, since their colours are not the border's.
        EXPECT_EQ(pieceAt(16, 16, border), -1);
        EXPECT_EQ(pieceAt(right - 16, bottom - 16, border), -1);
        // The tiles cover the whole 240 x 320 picture, whatever the layout.
        EXPECT_EQ(find(background).first, -1);
    }
}

TEST_F(MenuFurniture, TheBackdropCreepsUpAPixelAFrameAndRepeatsEightyAndZero) {
    // The scroll may start anywhere from 0 to 80. The longest way to 79 is from 80, through 0,
    // which takes 80 draws, so the limit of 81 stops a scroll that is stuck.
    for (int frames = 0; backdropScroll() != 79; ++frames) {
        ASSERT_LT(frames, 81);
        drawBackdrop();
    }
    drawBackdrop();
    ASSERT_EQ(backdropScroll(), 80);
    // Picture row y shows tile row (y + scroll) % 80, so at 80 row 100 shows tile row 20. Row 16
    // is the first one below the top border.
    EXPECT_EQ(at(100, 16), tileColour(16));
    EXPECT_EQ(at(100, 100), tileColour(20));
    const std::vector<uint16_t> at80 = picture();

    drawBackdrop();
    ASSERT_EQ(backdropScroll(), 0);
    // The tile is 80 rows high, so the step from 80 to 0 changes nothing on screen: the picture
    // stands still for one frame and the cycle takes 81.
    EXPECT_TRUE(picture() == at80) << "80 and 0 show the same picture";

    drawBackdrop();
    EXPECT_EQ(backdropScroll(), 1);
    // One pixel further, row 16 shows tile row 17, row 79 wraps to tile row 0, and row 303, the
    // last above the bottom border of a 320-pixel layout, shows 64.
    EXPECT_EQ(at(100, 16), tileColour(17));
    EXPECT_EQ(at(100, 79), tileColour(0));
    EXPECT_EQ(at(100, 303), tileColour(304 % 80));
}

TEST_F(MenuFurniture, TheLogoHangsCentredBelowTheTop) {
    // The odd width pins down the rounding: 101 / 2 is 50, so the logo covers columns 70 to 170,
    // and rows 20 to 49. The checks take pixels on both sides of these edges.
    makeFilled(SPRITE_LOGO, 101, 30, test::fromFields565(30, 50, 10));
    drawLogo();
    const uint16_t logo = test::fromFields565(30, 50, 10);
    EXPECT_EQ(at(70, 20), logo);  // 120 - 101 / 2
    EXPECT_EQ(at(170, 49), logo);
    EXPECT_EQ(at(69, 20), background);
    EXPECT_EQ(at(171, 20), background);
    EXPECT_EQ(at(70, 19), background);
    EXPECT_EQ(at(70, 50), background);
}

TEST_F(MenuFurniture, TheVersionIsSetInItsGlyphsAdvancingSixAndFourAfterADot) {
    // Where each glyph should start, character by character.
    std::vector<std::pair<int, uint16_t>> expected = {{10, glyphColour(SPRITE_VERSION_V)}};
    int x = 16;
    // The V at 10 advances by 6 like a digit. A version "1.2" would give 16 for the 1, 22 for the
    // dot and 26 for the 2. The sum for the digits holds only for a version made of digits and
    // dots.
    for (const char* c = GAME_VERSION; *c; ++c) {
        const bool dot = *c == '.';
        expected.push_back({x, glyphColour(dot ? SPRITE_VERSION_DOT : SPRITE_VERSION_DIGITS + uint32_t(*c - '0'))});
        x += dot ? 4 : 6;
    }
    drawVersion(10, 200);
    std::vector<std::pair<int, uint16_t>> found;
    // A glyph starts where a pixel is not background and differs from the one to its left. Glyphs
    // are 2 pixels wide and advance by at least 4, so equal digits side by side still count
    // separately.
    for (int px = 0; px < 240; ++px)
        if (at(px, 200) != background && (px == 0 || at(px - 1, 200) != at(px, 200)))
            found.push_back({px, at(px, 200)});
    EXPECT_EQ(found, expected);
    EXPECT_EQ(at(10, 202), glyphColour(SPRITE_VERSION_V));
    EXPECT_EQ(at(10, 199), background);
}

TEST_F(MenuFurniture, ACentredLineMovesTheLineDownByFourteenScaledPixels) {
    defineBarFont();
    int32_t y = 50;
    // The line's position is passed in and moved on by the call, so the next line can follow
    // without any sum by the caller.
    drawCentredLine(y, "AB");
    EXPECT_EQ(y, 64);
    const auto [ax, ay] = find(barColour('A'));
    EXPECT_EQ(ay, 53);
    EXPECT_EQ(find(barColour('B')).first - ax, 5);
    EXPECT_NEAR(ax + 5, 120, 2) << "the 10-pixel line is centred";

    // Without wiping, the search for the A's colour could find the line drawn before.
    fillSprite(0, background, 0);
    screenManager.layoutWidth = 200;
    screenManager.layoutScale = 2;
    drawCentredLine(y, "AB");
    EXPECT_EQ(y, 64 + 28);
    // A layout 200 wide has its centre at 100 instead of 120, hence 20 less. The scale doubles the
    // step to the next line, but the glyphs still start 3 pixels below the line's position.
    EXPECT_EQ(find(barColour('A')), std::make_pair(ax - 20, 64 + 3));
}

}  // namespace
}  // namespace br
