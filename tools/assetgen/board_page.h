// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A board page ("board-CELL.vtp"): the board's art at one cell size, laid
// out by content/page_layout.h boardPage: the tiles of the ten levels, the
// balls of both looks and the joker, the ball's mask, the strip masks and the
// link pieces.
#pragma once

#include <cstdint>

#include "package_writer.h"

namespace assetgen {

Page renderBoardPage(int32_t cell);

}  // namespace assetgen
