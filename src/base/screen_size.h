// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's screen: a 240 x 320 portrait picture of 16-bit pixels. Every
// layout, the back buffer, the stylus area and the window are sized from here.
#pragma once

namespace br {

constexpr int SCREEN_WIDTH = 240;
constexpr int SCREEN_HEIGHT = 320;
constexpr int SCREEN_DEPTH = 16;  // bits per pixel

}  // namespace br
