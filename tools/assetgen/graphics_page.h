// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main picture page ("graphics-pda.vtp"): every piece of the menus and of
// the board that start-up cuts from it, each at the rectangle it is cut from.
#pragma once

#include "canvas.h"
#include "content/page_layout.h"

namespace assetgen {

Image renderGraphicsPage();

}  // namespace assetgen
