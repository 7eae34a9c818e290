// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// For the high-score fuzz targets: what the table must be after any file,
// taken or refused: ranked, every text terminated, every blob as long as it
// says.
#pragma once

#include <cstdlib>

#include "base/strings.h"
#include "game/high_scores.h"

inline void checkHighScoreTable() {
    const br::HighScoreTable& t = br::highScores;
    for (int r = 0; r <= t.capacity; ++r) {
        const br::HighScoreEntry& e = t.entries[r];
        for (const auto& s : e.strings)
            if (br::strLength(s) >= br::ENTRY_TEXT_SIZE) std::abort();
        if (br::strLength(e.marker) >= br::ENTRY_TEXT_SIZE) std::abort();
        if (e.blobLength < 0 || (e.blobLength > 0) != (e.blob != nullptr)) std::abort();
        if (r > 0 && r < t.capacity && e.values[0] != br::NO_VALUE &&
            (t.entries[r - 1].values[0] == br::NO_VALUE || t.entries[r - 1].values[0] < e.values[0]))
            std::abort();
    }
}
