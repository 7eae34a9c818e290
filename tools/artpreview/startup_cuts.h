// The cuts that start-up makes from the four sprite pages, as tables: which
// sprite comes from which rectangle of which page, as colour or as brightness
// mask. The art preview and the checks of the generated files cut with them.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/sprites.h"

namespace artpreview {

struct PageCut {
    br::SpriteId id;
    uint16_t x, y, w, h;
    uint8_t flags;  // 0 colour, CUT_BRIGHTNESS_MASK mask
    bool trimmed;   // the piece stands on the colour key and is cut to its content
};

// Slots the pages are loaded into.
constexpr br::SpriteId PAGE_SLOT = 2;
constexpr br::SpriteId DESKTOP_SLOT = 50;

std::vector<PageCut> graphicsPageCuts();
// The logo page's two halves, for a page of the given size.
std::vector<PageCut> logoCuts(uint16_t pageWidth, uint16_t pageHeight);
// The balls of one look (0 plain, 1 shapes) from the desktop page.
std::vector<PageCut> ballCuts(int style);
std::vector<PageCut> trayCuts();

bool cutAll(br::SpriteId page, const std::vector<PageCut>& cuts);
// Loads the four packages from "data/" as start-up does and makes its cuts,
// the balls in the given look; false at the first failure.
bool loadAndCut(int ballStyle);

}  // namespace artpreview
