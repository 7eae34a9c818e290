// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The marks of the high-score results made with the coach's hints, so that
// the tables stay fair. They are kept beside each rule set's table, in
// "hints-KEY.dat" (Classic's "scores.vhs" keeps its format): the rule set's
// header (rule_set_file.h), a count, and for each mark the hints used, the
// score, the level and the lines (big-endian) and the name (its length in a
// byte, then its bytes), then the digest trailer. A mark names its result by
// name, score, level and lines; a mark that no entry of the table matches any
// more is left out when the file is next written, and a reset table drops
// them all.
#pragma once

#include <cstdint>

namespace br {

const char* hintMarksFileOf(int ruleSet);
// The hints used by the result at this rank of the table in memory (0: none,
// or no such rank).
int32_t entryHints(int32_t rank);
// A result entered into the table in memory with hints: marked, and the
// marks written; false when the file could not be written.
bool markEntryHints(const char* name, int32_t score, int32_t level, int32_t lines, uint16_t hints);
// The table in memory was reset: its marks are dropped (the file emptied, if there is one).
void dropHintMarks();
// Takes a whole file image (body and trailer) of the table's rule set; false,
// with no marks, when it is damaged or another rule set's.
bool acceptHintMarksImage(const uint8_t* image, int32_t length);

}  // namespace br
