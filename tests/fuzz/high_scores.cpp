// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as the body of "scores.vhs", given a correct digest
// trailer so that the reader gets past it, and also as a whole file as they
// stand. The table must stay ranked and every text terminated.
#include <cstdint>
#include <vector>

#include "base/guarded_file.h"
#include "game/high_scores.h"
#include "high_scores_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    br::clearHighScores();
    br::acceptHighScoreImage(data, int32_t(size));
    checkHighScoreTable();

    std::vector<uint8_t> image(data, data + size);
    image.resize(size + br::TRAILER_SIZE);
    br::makeIntegrityTrailer(image.data(), int32_t(size), image.data() + size);
    br::clearHighScores();
    br::acceptHighScoreImage(image.data(), int32_t(image.size()));
    checkHighScoreTable();
    br::clearHighScores();
    return 0;
}
