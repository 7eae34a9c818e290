// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cuts that start-up makes from the sprite pages, as tables: which sprite
// comes from which rectangle of which page, as colour or as brightness mask.
// Start-up cuts with them, and so do the art preview and the checks of the
// generated files.
#pragma once

#include <cstdint>
#include <vector>

#include "content/sprite_slots.h"
#include "gfx/sprites.h"

namespace br {

struct PageCut {
    SpriteId id;
    uint16_t x, y, w, h;
    uint8_t flags;  // 0 colour, CUT_BRIGHTNESS_MASK mask
    bool trimmed;   // the piece stands on the colour key and is cut to its content
};

// The graphics page's pieces; the key caps only when the on-screen keyboard is used.
std::vector<PageCut> graphicsPageCuts(bool withKeyCaps);
// The logo page's two halves, for a page of the given size.
std::vector<PageCut> logoCuts(uint16_t pageWidth, uint16_t pageHeight);
std::vector<PageCut> trayCuts();

// The first slot of each kind of board piece a set of board art is cut into
// (the links in the order of SPRITE_LINK_DOWN_RIGHT ... SPRITE_LINK_DOWN).
struct BoardSlots {
    SpriteId ball, edge, link, tile;
};
constexpr BoardSlots CLASSIC_BOARD_SLOTS = {SPRITE_FIRST_BALL, SPRITE_FIRST_EDGE, SPRITE_LINK_DOWN_RIGHT,
                                            SPRITE_FIRST_TILE};
constexpr BoardSlots BOARD_ART_SLOTS = {SPRITE_BOARD_BALL, SPRITE_BOARD_EDGE, SPRITE_BOARD_LINK_DOWN_RIGHT,
                                        SPRITE_BOARD_TILE};
// The board's art at a cell size from its board page (page_layout.h
// boardPage): the balls of one look (0 plain, 1 shapes) with their edge
// strips, the link pieces and the tiles.
std::vector<PageCut> boardArtCuts(int32_t cell, int style, const BoardSlots& slots);

// The slot the board page of a cell size is loaded into (start-up loads one
// for each rule set's cell size and keeps it for the cuts): the slot it has,
// or else one of its own; 0 when all BOARD_PAGE_SLOTS are taken.
SpriteId boardPageSlot(int32_t cell);
// Cuts the board art of a cell size in a look into the board's slots
// (BOARD_ART_SLOTS), which the board draws; false when that size's page is not
// loaded. The next cutBallSprites cuts that size again.
bool cutBoardArt(int32_t cell, int style);
// Cuts Classic's board art in a look (0 plain, 1 shapes: the Balls option's
// values) into its slots (CLASSIC_BOARD_SLOTS), and the board's slots again at
// the size they hold (Classic's until cutBoardArt names another); false when a
// page is missing.
bool cutBallSprites(int style);
// The game's font from the font page loaded into page (its grid in page_layout.h).
void defineGameFont(SpriteId page);

// Makes every cut of the table from page; false when one failed (the others are still made).
bool cutAll(SpriteId page, const std::vector<PageCut>& cuts);

}  // namespace br
