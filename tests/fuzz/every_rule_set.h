// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// For the fuzz targets of the files each rule set keeps of its own: the same
// bytes offered to the reader of every rule set, as a whole file as they
// stand and as the body of a file given a correct digest trailer, so that the
// reader gets past it. A body is taken by one rule set at most, the one its
// header names.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/guarded_file.h"
#include "game/rule_sets.h"

// offer(ruleSet, image, length) hands a whole image to the rule set's reader
// and answers whether it was taken.
template <class Offer>
void offerToEveryRuleSet(const uint8_t* data, size_t size, Offer offer) {
    std::vector<uint8_t> image(data, data + size);
    image.resize(size + br::TRAILER_SIZE);
    br::makeIntegrityTrailer(image.data(), int32_t(size), image.data() + size);
    int taken = 0;
    for (uint8_t ruleSet : {br::RULES_CLASSIC, br::RULES_SMALL, br::RULES_LARGE}) {
        offer(ruleSet, data, int32_t(size));
        taken += offer(ruleSet, image.data(), int32_t(image.size()));
    }
    if (taken > 1) std::abort();
}
