// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as "hints-classic.dat", "hints-small.dat" and
// "hints-large.dat" (the rule set's header, a count, then each mark: hints,
// score, level, lines and the name with its length), as a whole file as they
// stand and as the body of a file given a correct digest trailer. When the
// marks are taken, a table is made of the results the file names, and each
// must then show its hints (none of them 0); a refused file marks nothing
// (the table's empty entries match no mark then).
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/byte_order.h"
#include "base/guarded_file.h"
#include "base/strings.h"
#include "every_rule_set.h"
#include "game/high_scores.h"
#include "game/hint_marks.h"
#include "game/rule_set_file.h"

namespace {

constexpr int32_t AT_COUNT = br::RULE_SET_HEADER_SIZE, AT_MARKS = AT_COUNT + 1, MARK_FIXED_BYTES = 15;

// A table of the results the marks of a taken file name, in the file's order.
int tableOfMarks(const uint8_t* body, int32_t length) {
    br::setHighScoreCapacity(br::HIGH_SCORE_MAX_CAPACITY);
    const int count = body[AT_COUNT];
    if (count > br::HIGH_SCORE_MAX_CAPACITY) std::abort();
    int32_t at = AT_MARKS;
    for (int i = 0; i < count; ++i) {
        if (length - at < MARK_FIXED_BYTES) std::abort();
        const int nameLength = body[at + 14];
        if (length - at - MARK_FIXED_BYTES < nameLength) std::abort();
        br::HighScoreEntry& e = br::highScores.entries[i];
        std::memcpy(e.strings[0], body + at + MARK_FIXED_BYTES, size_t(nameLength));
        e.strings[0][nameLength] = '\0';
        e.values[0] = int32_t(br::loadBE32(body + at + 2));
        e.values[1] = int32_t(br::loadBE32(body + at + 6));
        e.values[2] = int32_t(br::loadBE32(body + at + 10));
        e.id = 1;
        at += MARK_FIXED_BYTES + nameLength;
    }
    if (at != length) std::abort();
    return count;
}

bool offer(uint8_t ruleSet, const uint8_t* image, int32_t length) {
    br::highScores.ruleSet = ruleSet;
    br::clearHighScores();
    const bool taken = br::acceptHintMarksImage(image, length);
    if (taken) {
        const int count = tableOfMarks(image, length - br::TRAILER_SIZE);
        for (int r = 0; r < count; ++r)
            if (br::entryHints(r) <= 0 || br::strLength(br::entryString(r, 0)) >= br::ENTRY_TEXT_SIZE) std::abort();
    } else {
        br::setHighScoreCapacity(br::HIGH_SCORE_MAX_CAPACITY);
        for (int r = 0; r < br::highScores.capacity; ++r)
            if (br::entryHints(r) != 0) std::abort();
    }
    return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    offerToEveryRuleSet(data, size, offer);
    br::highScores.ruleSet = br::RULES_CLASSIC;
    br::clearHighScores();
    return 0;
}
