// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title "BeadRanks": chunky rounded letters in warm gold with a dark
// outline, a gloss and a soft shadow; the two a's are glossy balls.
#pragma once

#include "canvas.h"

namespace assetgen {

constexpr int LOGO_WIDTH = 236;
constexpr int LOGO_HALF_HEIGHT = 56;

struct Wordmark {
    Image colour;  // the letters; outside them the shadow colour
    Grey mask;     // letters at full strength, their shadow softer
};

// The title drawn into a width × height box, centred, with the given cap
// height in pixels and the baseline at baselineY.
Wordmark renderWordmark(int width, int height, float capHeight, float baselineY);

// The logo page: the colour picture above, its brightness mask below.
Image renderLogoPage();

}  // namespace assetgen
