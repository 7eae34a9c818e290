// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as the body of "back-small.dat" and of
// "back-large.dat" (the rule set's header, the game at offsets that follow
// from the board's cell count), given a correct digest trailer so that the
// reader gets past it; each rule set's reader is offered the same bytes. A
// game that is accepted is restored and played on for a few moves by the
// example player's decisions; its landing cells stay free cells of the board.
#include <cstdint>
#include <vector>

#include "base/guarded_file.h"
#include "saved_game_play.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    std::vector<uint8_t> image(data, data + size);
    image.resize(size + br::TRAILER_SIZE);
    br::makeIntegrityTrailer(image.data(), int32_t(size), image.data() + size);
    int taken = 0;
    for (uint8_t ruleSet : {br::RULES_SMALL, br::RULES_LARGE})
        taken += fuzzed_game::playSavedGame(ruleSet, image.data(), int32_t(image.size()), int32_t(size));
    if (taken > 1) std::abort();  // a file names one rule set
    return 0;
}
