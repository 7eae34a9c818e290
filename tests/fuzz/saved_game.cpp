// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as the snapshot in "back.dat", given a correct
// digest trailer so that the reader gets past it. A game that is accepted is
// restored and played on for a few moves by the example player's decisions.
#include <cstdint>
#include <vector>

#include "base/guarded_file.h"
#include "saved_game_play.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    std::vector<uint8_t> image(data, data + size);
    image.resize(size + br::TRAILER_SIZE);
    br::makeIntegrityTrailer(image.data(), int32_t(size), image.data() + size);
    fuzzed_game::playSavedGame(br::RULES_CLASSIC, image.data(), int32_t(image.size()), int32_t(size));
    return 0;
}
