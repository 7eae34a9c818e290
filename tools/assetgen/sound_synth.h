// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ten sound effects, synthesised as 16-bit mono samples at 22 050 Hz:
// a pop, four wobbles, a page turn, three picks and the level-up fanfare.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int SAMPLE_RATE = 22050;

// The effect of a slot of br::GAME_SOUNDS (content/sound_list.h).
std::vector<int16_t> synthesiseEffect(int slot);

}  // namespace assetgen
