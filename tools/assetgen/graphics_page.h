// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main picture page ("graphics-pda.vtp"): every piece of the menus and the
// example player's hand that start-up cuts from it, each at the rectangle it
// is cut from. The board's own pieces are on the board pages (board_page.h).
#pragma once

#include "canvas.h"
#include "content/page_layout.h"

namespace assetgen {

Image renderGraphicsPage();

}  // namespace assetgen
