// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cuts that start-up makes from the sprite pages, as tables: which sprite
// comes from which rectangle of which page, as colour or as brightness mask.
// Start-up cuts with them, and so do the art preview and the checks of the
// generated files.
#pragma once

#include <cstdint>
#include <vector>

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
// The balls of one look (0 plain, 1 shapes) from the desktop page.
std::vector<PageCut> ballCuts(int style);
std::vector<PageCut> trayCuts();

// Cuts the balls of a look (0 plain, 1 shapes: the Balls option's values) from the desktop page.
void cutBallSprites(int style);
// The game's font from the font page loaded into page (its grid in page_layout.h).
void defineGameFont(SpriteId page);

// Makes every cut of the table from page; false when one failed (the others are still made).
bool cutAll(SpriteId page, const std::vector<PageCut>& cuts);

}  // namespace br
