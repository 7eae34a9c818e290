// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The playing screen's background page ("desktop-pda.vtp", 240 wide): the
// display of score, level and best score, the board frame with its dark
// inside and the tray, with each language's captions below the screen's rows
// (CAPTION_ROWS) and below those the tray's shadow mask and the picture of
// the first instructions page. Written already rounded to 16 bits, as it was
// rounded with Classic's balls in the board's area, and so are Classic's balls
// for their board page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "canvas.h"
#include "content/page_layout.h"
#include "package_writer.h"

namespace assetgen {

// A language's captions, CAPTIONS' order, in Latin-1.
using Captions = std::array<std::string, 4>;
// Which caption is wider than its place, and by how much; empty when all fit.
std::string captionMisfit(const Captions& words);
// languages: the captions of each language, LANGUAGES' order (English first).
Page renderDesktopPage(const std::vector<Captions>& languages);
// Classic's ball pictures of a look (0 plain, 1 shapes), codes 0 ... 9, in the
// 16 bits the loader gave them on the desktop page, as exact colours.
std::vector<Page> classicBallsAsLoaded(int style);

// The picture of a line of five being made (INSTRUCTION_PICTURE's size).
Image renderInstructionPicture();

}  // namespace assetgen
