// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as "scores-small.dat" and "scores-large.dat" (the
// rule set's header, then the body of "scores.vhs"), as the body of a file
// given a correct digest trailer so that the reader gets past it, and as a
// whole file as they stand; each rule set's table is offered the same bytes.
// The table must stay ranked and every text terminated.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/guarded_file.h"
#include "game/high_scores.h"
#include "high_scores_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    std::vector<uint8_t> image(data, data + size);
    image.resize(size + br::TRAILER_SIZE);
    br::makeIntegrityTrailer(image.data(), int32_t(size), image.data() + size);
    int taken = 0;
    for (uint8_t ruleSet : {br::RULES_SMALL, br::RULES_LARGE}) {
        br::highScores.ruleSet = ruleSet;
        br::clearHighScores();
        br::acceptHighScoreImage(data, int32_t(size));
        checkHighScoreTable();
        br::clearHighScores();
        taken += br::acceptHighScoreImage(image.data(), int32_t(image.size()));
        checkHighScoreTable();
    }
    if (taken > 1) std::abort();  // a file names one rule set
    br::highScores.ruleSet = br::RULES_CLASSIC;
    br::clearHighScores();
    return 0;
}
