// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as the body of "scores.vhs", given a correct digest
// trailer so that the reader gets past it, and also as a whole file as they
// stand. The table must stay ranked and every text terminated.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/guarded_file.h"
#include "base/strings.h"
#include "game/high_scores.h"

namespace {

void checkTable() {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    br::clearHighScores();
    br::acceptHighScoreImage(data, int32_t(size));
    checkTable();

    std::vector<uint8_t> image(data, data + size);
    image.resize(size + br::TRAILER_SIZE);
    br::makeIntegrityTrailer(image.data(), int32_t(size), image.data() + size);
    br::clearHighScores();
    br::acceptHighScoreImage(image.data(), int32_t(image.size()));
    checkTable();
    br::clearHighScores();
    return 0;
}
