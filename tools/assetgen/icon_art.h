// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application icon for the desktop launcher: three glossy balls in a
// diagonal line on a rounded indigo tile, drawn afresh for each size.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int ICON_SIZES[] = {512, 256, 192, 128, 64, 48, 32, 16};  // 512 and 192: the web page's manifest

// RGBA pixels of the icon at size × size.
std::vector<uint8_t> renderIcon(int size);

}  // namespace assetgen
