// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu furniture: button and text-field pieces with their masks, the key
// caps of the on-screen keyboard, the nine-patch masks of panels and of the
// screen border, the scrolling backdrop tile, the version glyphs, the tagline
// under the title and the example player's pointing hand.
#pragma once

#include <string>

#include "canvas.h"
#include "content/page_layout.h"

namespace assetgen {

// Three pieces side by side (left, middle, right), 45 × 24; the middle one
// repeats without a seam.
Image renderButtonFace();
Grey renderButtonMask();
Image renderFieldFace();
Grey renderFieldMask();
// Three 13 × 18 key-cap pieces side by side on the colour key.
Image renderKeyCaps();
// 48 × 48 pictures of which each 16 × 16 ninth is one piece, read in rows.
Grey renderPanelPieces();
Grey renderBorderPieces();
Image renderBackdropTile();
// "v", "." and 0-9 in 7 × 11 cells, 8 pixels apart, on the colour key.
Image renderVersionGlyphs();
Grey renderTagline(int width, int height, const std::string& text);
// The hand on the colour key, its finger tip near the top left corner.
Image renderHand();

}  // namespace assetgen
