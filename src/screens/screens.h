// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's screens: each a pair of handlers (enter, frame) in its own file
// pair in this folder. registerGameScreens puts every one into the screen
// manager's table; start-up calls it.
#pragma once

namespace br {

void registerGameScreens();

}  // namespace br
