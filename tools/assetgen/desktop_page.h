// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The playing screen's background page ("desktop-pda.vtp", 240 wide): the
// display of score, level and best score, the board frame and the tray, with
// each language's captions below the screen's rows (CAPTION_ROWS); and,
// under the place where the board tiles are drawn, the ball pictures of both
// looks with their shared masks, the tray's shadow mask and the picture of the
// first instructions page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "canvas.h"
#include "content/page_layout.h"

namespace assetgen {

// A language's captions, CAPTIONS' order, in Latin-1.
using Captions = std::array<std::string, 4>;
// Which caption is wider than its place, and by how much; empty when all fit.
std::string captionMisfit(const Captions& words);
// languages: the captions of each language, LANGUAGES' order (English first).
Image renderDesktopPage(const std::vector<Captions>& languages);

// The picture of a line of five being made (INSTRUCTION_PICTURE's size).
Image renderInstructionPicture();

}  // namespace assetgen
