// The main picture page ("graphics-pda.vtp"): every piece of the menus and of
// the board that start-up cuts from it, each at the rectangle it is cut from.
#pragma once

#include "canvas.h"

namespace assetgen {

constexpr int GRAPHICS_PAGE_WIDTH = 272;
constexpr int GRAPHICS_PAGE_HEIGHT = 174;

Image renderGraphicsPage();

}  // namespace assetgen
