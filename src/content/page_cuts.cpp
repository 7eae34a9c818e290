// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cut tables: see page_cuts.h. Every rectangle comes from page_layout.h.
#include "content/page_cuts.h"

#include "base/run_reset.h"
#include "content/page_layout.h"
#include "content/sprite_slots.h"
#include "gfx/font.h"
#include "gfx/sprite_cuts.h"

namespace br {

namespace {

// Builds lists of PageCut entries from the layout's rectangles, and cutAll turns such a list into
// sprites on a loaded page. Board art also depends on state: boardPageSlot reserves a page slot
// for a cell size, the page must then be loaded into that slot, and only after that can
// cutBoardArt or cutBallSprites cut from it. pageCells remembers which size owns which slot, and
// boardArtCell which size the board's slots were last asked to hold; moduleReset puts both back.
constexpr uint8_t MASK = CUT_BRIGHTNESS_MASK;

// Places are reckoned in int32_t and narrowed here, so they must lie within 0 to 65535. The
// trimmed mark is only recorded in the entry: cutAll does not pass it on.
PageCut cut(SpriteId id, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t flags, bool trimmed = false) {
    return {id, uint16_t(x), uint16_t(y), uint16_t(w), uint16_t(h), flags, trimmed};
}
PageCut cut(SpriteId id, const PageRect& r, uint8_t flags, bool trimmed = false) {
    return cut(id, r.x, r.y, r.w, r.h, flags, trimmed);
}

}  // namespace

std::vector<PageCut> graphicsPageCuts(bool withKeyCaps) {
    std::vector<PageCut> cuts{cut(SPRITE_TAGLINE, TAGLINE, MASK)};
    // The glyphs stand 8 pixels apart in the order "v", ".", "0" to "9", so digit d is glyph d +
    // 2: "3" is glyph 5, at x = 40.
    for (int32_t i = 0; i < VERSION_GLYPHS; ++i)
        cuts.push_back(cut(SPRITE_VERSION_V + i, VERSION_ROW.x + VERSION_GLYPH_STEP * i, VERSION_ROW.y,
                           VERSION_GLYPH_WIDTH, VERSION_GLYPH_HEIGHT, 0, true));
    cuts.push_back(cut(SPRITE_BACKDROP_TILE, BACKDROP_TILE, 0));
    if (withKeyCaps)
        for (int32_t i = 0; i < 3; ++i)
            cuts.push_back(
                cut(SPRITE_KEYCAP + i, KEYCAPS.x + KEYCAP_WIDTH * i, KEYCAPS.y, KEYCAP_WIDTH, KEYCAP_HEIGHT, 0));
    cuts.push_back(cut(SPRITE_HAND, HAND, 0, true));
    for (int32_t a = 0; a < 9; ++a)
        cuts.push_back(cut(SPRITE_PANEL + a, PANEL_PIECES.x + NINE_PATCH_PIXELS * a, PANEL_PIECES.y, NINE_PATCH_PIXELS,
                           NINE_PATCH_PIXELS, MASK));
    // Slots run row by row: r = 2, c = 1 is SPRITE_BORDER + 7, cut at x = 16, y = 98.
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 3; ++c)
            cuts.push_back(cut(SPRITE_BORDER + 3 * r + c, BORDER_PIECES.x + NINE_PATCH_PIXELS * c,
                               BORDER_PIECES.y + NINE_PATCH_PIXELS * r, NINE_PATCH_PIXELS, NINE_PATCH_PIXELS, MASK));
    for (int32_t j = 0; j < 3; ++j) {
        // Face and mask go to the same slot, the face first. The middle piece (j = 1) has its face
        // at x = 15 and its mask at x = 105.
        cuts.push_back(cut(SPRITE_BUTTON + j, BUTTON_FACE.x + BUTTON_PIECE_WIDTH * j, BUTTON_FACE.y, BUTTON_PIECE_WIDTH,
                           BUTTON_PIECE_HEIGHT, 0));
        cuts.push_back(cut(SPRITE_BUTTON + j, BUTTON_MASK.x + BUTTON_PIECE_WIDTH * j, BUTTON_MASK.y, BUTTON_PIECE_WIDTH,
                           BUTTON_PIECE_HEIGHT, MASK));
    }
    for (int32_t j = 0; j < 3; ++j) {
        cuts.push_back(cut(SPRITE_TEXT_FIELD + j, FIELD_FACE.x + BUTTON_PIECE_WIDTH * j, FIELD_FACE.y,
                           BUTTON_PIECE_WIDTH, BUTTON_PIECE_HEIGHT, 0));
        cuts.push_back(cut(SPRITE_TEXT_FIELD + j, FIELD_MASK.x + BUTTON_PIECE_WIDTH * j, FIELD_MASK.y,
                           BUTTON_PIECE_WIDTH, BUTTON_PIECE_HEIGHT, MASK));
    }
    return cuts;
}

std::vector<PageCut> logoCuts(uint16_t pageWidth, uint16_t pageHeight) {
    // The upper half is the colour, the lower half its mask. With an odd height the last row is
    // left out: 101 rows give two halves of 50.
    const uint16_t half = uint16_t(pageHeight / 2);
    return {cut(SPRITE_LOGO, 0, 0, pageWidth, half, 0), cut(SPRITE_LOGO, 0, half, pageWidth, half, MASK)};
}

std::vector<PageCut> boardArtCuts(int32_t cell, int style, const BoardSlots& slots) {
    const BoardPage page = boardPage(cell);
    std::vector<PageCut> cuts;
    // Any style but 0 takes the shapes, so the index stays within the two looks.
    const PageRect& balls = page.balls[style == 0 ? 0 : 1];
    for (int32_t b = 0; b < 10; ++b) {
        // Colour codes 0 ... 8, then 9 the joker, side by side.
        const int32_t x = balls.x + page.ball * b, y = balls.y;
        cuts.push_back(cut(slots.ball + b, x, y, page.ball, page.ball, 0));
        // All ten balls share the page's one mask.
        cuts.push_back(cut(slots.ball + b, page.ballMask, MASK));
        for (int side = 0; side < 4; ++side) {
            const PageRect strip = ballStrip(cell, side), mask = stripMaskPlace(cell, side);
            // Each ball has four edge slots in a row: ball 3's right strip (side 2) is slots.edge
            // + 14. Its colour comes from the ball's own picture, its mask from the cell shared by
            // all balls.
            const SpriteId id = slots.edge + 4 * b + SpriteId(side);
            cuts.push_back(cut(id, x + strip.x, y + strip.y, strip.w, strip.h, 0));
            cuts.push_back(cut(id, page.stripMasks.x + mask.x, page.stripMasks.y + mask.y, mask.w, mask.h, MASK));
        }
    }
    // A link is drawn in its tint through its mask; its colour cut only gives
    // the slot the piece's size, so that a piece of another size can follow.
    for (int32_t k = 0; k < 4; ++k)
        for (uint8_t flags : {uint8_t(0), MASK})
            cuts.push_back(
                cut(slots.link + k, page.links.x + page.linkStep * k, page.links.y, page.link, page.link, flags));
    // Tiles lie in pairs, a column on the page for each level: level 4 with even = 1 is slots.tile
    // + 9, at x = 96, y = 24 for a cell of 24.
    for (int32_t level = 0; level < LEVEL_COUNT; ++level)
        for (int32_t even = 0; even < 2; ++even)
            cuts.push_back(cut(slots.tile + 2 * level + even, page.tiles.x + cell * level, page.tiles.y + cell * even,
                               cell, cell, 0));
    return cuts;
}

std::vector<PageCut> trayCuts() {
    // Glass and shade are cut as masks alone. The end piece covers the glass's last three columns,
    // 225 to 227.
    return {cut(SPRITE_TRAY_CAP, TRAY_CAP, 0), cut(SPRITE_TRAY_GLASS, TRAY_GLASS, MASK),
            cut(SPRITE_TRAY_END, TRAY_END, 0), cut(SPRITE_TRAY_SHADE, TRAY_SHADE, MASK)};
}

namespace {

// The cell size of each board page slot (0: free), and the size the board's slots hold.
int32_t pageCells[BOARD_PAGE_SLOTS] = {};
int32_t boardArtCell = CELL_PIXELS;

const ResetHook moduleReset([] {
    for (int32_t& cell : pageCells) cell = 0;
    boardArtCell = CELL_PIXELS;
});

// The slot of a cell size's page when it is loaded, else 0.
SpriteId loadedBoardPage(int32_t cell) {
    // The size alone is not enough, since boardPageSlot reserves a slot before its page is loaded.
    for (uint32_t i = 0; i < BOARD_PAGE_SLOTS; ++i)
        if (pageCells[i] == cell && isSpriteValid(SPRITE_BOARD_PAGE + i)) return SPRITE_BOARD_PAGE + i;
    return 0;
}

bool cutFromBoardPage(int32_t cell, int style, const BoardSlots& slots) {
    const SpriteId page = loadedBoardPage(cell);
    // Without a page nothing is cut, and the slots keep what they held.
    return page != 0 && cutAll(page, boardArtCuts(cell, style, slots));
}

}  // namespace

SpriteId boardPageSlot(int32_t cell) {
    // The size's own slot is looked for before a free one, so asking again gives the same answer.
    // A cell of 0 must not be passed: it marks a free slot.
    for (uint32_t i = 0; i < BOARD_PAGE_SLOTS; ++i)
        if (pageCells[i] == cell) return SPRITE_BOARD_PAGE + i;
    for (uint32_t i = 0; i < BOARD_PAGE_SLOTS; ++i)
        if (pageCells[i] == 0) {
            pageCells[i] = cell;
            return SPRITE_BOARD_PAGE + i;
        }
    return 0;
}

bool cutBoardArt(int32_t cell, int style) {
    // Noted before the cut and kept even if that fails, so that a later cutBallSprites tries this
    // size.
    boardArtCell = cell;
    return cutFromBoardPage(cell, style, BOARD_ART_SLOTS);
}

bool cutBallSprites(int style) {
    // Cut into a variable first, so that a missing Classic page does not keep the board's slots
    // from being cut.
    const bool classic = cutFromBoardPage(CELL_PIXELS, style, CLASSIC_BOARD_SLOTS);
    return cutFromBoardPage(boardArtCell, style, BOARD_ART_SLOTS) && classic;
}

// Every character of the page has a slot of its own among the font's.
static_assert(FONT_LAST_CHAR - FONT_FIRST_CHAR + 1 <= int(FONT_SLOTS));
static_assert(FONT_LAST_CHAR <= 255);

void defineGameFont(SpriteId page) {
    // In this grid "A" (65) is cell 32, in row 1 and column 14, at x = 196, y = 16.
    defineFont(page, 0, 0, FONT_CELL_WIDTH, FONT_CELL_HEIGHT, FONT_CELLS_PER_ROW, FONT_FIRST_CHAR, FONT_LAST_CHAR, 0);
}

bool cutAll(SpriteId page, const std::vector<PageCut>& cuts) {
    bool all = true;
    // defineSprite stands left of && so that it still runs after a failure. Entries are made in
    // table order, which puts a slot's colour before its mask.
    for (const PageCut& c : cuts) all = defineSprite(c.id, page, c.x, c.y, c.w, c.h, c.flags) && all;
    return all;
}

}  // namespace br
