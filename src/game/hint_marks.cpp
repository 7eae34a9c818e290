// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint marks of the high-score tables: see hint_marks.h.
#include "game/hint_marks.h"

#include <cstring>

#include "base/byte_order.h"
#include "base/engine_services.h"
#include "base/file_layer.h"
#include "base/guarded_file.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "base/tracked_memory.h"
#include "game/high_scores.h"
#include "game/rule_set_file.h"

namespace br {

namespace {

// Remembers which results of the high-score table were made with hints, and how many, in one set
// in memory, `held`, that belongs to one rule set at a time. Queries and new marks first pass
// through holdTablesMarks, which reads the file again once the table in memory is another rule
// set's. A mark finds its result by content and not by rank, so it still holds when entries move
// up or down. Writing the file also drops the marks whose results have left the table.
constexpr RuleSetFileKind HINT_MARKS_KIND = {{'B', 'R', 'H', 'M'}, 1, "hints"};
RuleSetFileNames hintMarkNames = {};

constexpr int MARKS_CAPACITY = HIGH_SCORE_MAX_CAPACITY;
constexpr int32_t MARK_FIXED_BYTES = 2 + 4 + 4 + 4 + 1;  // all but the name's bytes
constexpr int32_t AT_COUNT = RULE_SET_HEADER_SIZE, AT_MARKS = AT_COUNT + 1;
constexpr int32_t MOST_BODY = AT_MARKS + MARKS_CAPACITY * (MARK_FIXED_BYTES + ENTRY_TEXT_SIZE - 1);
static_assert(MOST_BODY + TRAILER_SIZE <= GUARDED_FILE_LIMIT, "the most marks fit a guarded file");
static_assert(MARKS_CAPACITY <= UINT8_MAX, "the count fits its byte");

struct Mark {
    char name[ENTRY_TEXT_SIZE];
    int32_t score, level, lines;
    uint16_t hints;
};

struct Marks {
    int ruleSet;  // the rule set whose marks these are, -1 none read yet
    int count;
    Mark marks[MARKS_CAPACITY];
};
Marks held{-1, 0, {}};

// All four parts must agree, so results alike in name, score, level and lines share a mark.
bool matches(const Mark& m, int32_t rank) {
    return entryValue(rank, 0) == m.score && entryValue(rank, 1) == m.level && entryValue(rank, 2) == m.lines &&
           std::strcmp(entryString(rank, 0), m.name) == 0;
}

bool inTable(const Mark& m) {
    for (int32_t rank = 0; rank < highScores.capacity; ++rank)
        if (matches(m, rank)) return true;
    return false;
}

void readHeldMarks() {
    // Recorded before the load, so a missing or refused file counts as read with no marks and is
    // not tried again at each query.
    held.ruleSet = highScores.ruleSet;
    held.count = 0;
    int32_t length = 0;
    uint8_t* image = loadGuardedFile(hintMarksFileOf(held.ruleSet), MOST_BODY + TRAILER_SIZE, &length);
    if (!image) return;
    acceptHintMarksImage(image, length);
    freeMemory(image);
}

void holdTablesMarks() {
    if (held.ruleSet != highScores.ruleSet) readHeldMarks();
}

bool writeHeldMarks() {
    // Sized for the largest body and its trailer, so the loop below needs no check for room; only
    // the first `at` bytes are handed on as the body.
    uint8_t* image = static_cast<uint8_t*>(allocMemory(uint32_t(MOST_BODY + TRAILER_SIZE), 0));
    if (!image) return false;
    putRuleSetHeader(image, HINT_MARKS_KIND, held.ruleSet);
    int32_t at = AT_MARKS;
    int kept = 0;
    for (int i = 0; i < held.count; ++i) {
        const Mark& m = held.marks[i];
        if (!inTable(m)) continue;
        // Closes the gaps in place: `kept` never passes `i`, so no mark still to be visited is
        // overwritten. If mark 1 of 0, 1, 2 has left the table, mark 2 moves to slot 1.
        held.marks[kept++] = m;
        const size_t nameLength = std::strlen(m.name);
        storeBE16(image + at, m.hints);
        storeBE32(image + at + 2, uint32_t(m.score));
        storeBE32(image + at + 6, uint32_t(m.level));
        storeBE32(image + at + 10, uint32_t(m.lines));
        image[at + 14] = uint8_t(nameLength);
        std::memcpy(image + at + MARK_FIXED_BYTES, m.name, nameLength);
        // Records vary in length: names of 3 and 5 bytes take 18 and 20 bytes.
        at += MARK_FIXED_BYTES + int32_t(nameLength);
    }
    held.count = kept;
    image[AT_COUNT] = uint8_t(kept);
    const bool written = writeGuardedFile(hintMarksFileOf(held.ruleSet), image, at);
    freeMemory(image);
    return written;
}

}  // namespace

const char* hintMarksFileOf(int ruleSet) { return ruleSetFileName(hintMarkNames, HINT_MARKS_KIND, ruleSet); }

int32_t entryHints(int32_t rank) {
    if (rank < 0 || rank >= highScores.capacity) return 0;
    holdTablesMarks();
    for (int i = 0; i < held.count; ++i)
        if (matches(held.marks[i], rank)) return held.marks[i].hints;
    return 0;
}

bool markEntryHints(const char* name, int32_t score, int32_t level, int32_t lines, uint16_t hints) {
    // Must come before the mark is added: otherwise another rule set's marks could be written out
    // with it.
    holdTablesMarks();
    Mark m{};
    strCopy(m.name, sizeof m.name, name);
    m.score = score;
    m.level = level;
    m.lines = lines;
    m.hints = hints;
    if (!inTable(m)) return false;  // the result did not enter the table
    // Marks of results that have left the table give way first.
    if (held.count == MARKS_CAPACITY) {
        int kept = 0;
        for (int i = 0; i < held.count; ++i)
            if (inTable(held.marks[i])) held.marks[kept++] = held.marks[i];
        held.count = kept;
        if (held.count == MARKS_CAPACITY) return false;
    }
    // The mark stays in memory even when the write then fails.
    held.marks[held.count++] = m;
    return writeHeldMarks();
}

void dropHintMarks() {
    // Claims the set for the table's rule set without reading its file, whose old marks would
    // otherwise come back at the next query.
    held.ruleSet = highScores.ruleSet;
    held.count = 0;
    if (fileExists(hintMarksFileOf(held.ruleSet), OPEN_IN_WRITE_FOLDER)) writeHeldMarks();
}

bool acceptHintMarksImage(const uint8_t* image, int32_t length) {
    held.ruleSet = highScores.ruleSet;
    // The count stays 0 until the whole image has been accepted, so a refusal halfway leaves no
    // marks visible.
    held.count = 0;
    if (!trailerMatches(image, length)) return false;
    const int32_t body = length - TRAILER_SIZE;
    if (readRuleSetHeader(image, body, HINT_MARKS_KIND, held.ruleSet) != HEADER_FITS || body < AT_MARKS) return false;
    const int count = image[AT_COUNT];
    if (count > MARKS_CAPACITY) return false;
    int32_t at = AT_MARKS;
    for (int i = 0; i < count; ++i) {
        if (body - at < MARK_FIXED_BYTES) return false;
        const int32_t nameLength = image[at + 14];
        if (body - at - MARK_FIXED_BYTES < nameLength) return false;
        Mark& m = held.marks[i];
        m.hints = loadBE16(image + at);
        m.score = int32_t(loadBE32(image + at + 2));
        m.level = int32_t(loadBE32(image + at + 6));
        m.lines = int32_t(loadBE32(image + at + 10));
        std::memcpy(m.name, image + at + MARK_FIXED_BYTES, size_t(nameLength));
        m.name[nameLength] = '\0';
        // A mark of 0 hints is refused, since entryHints returns 0 for a result without a mark.
        if (m.hints == 0 || std::strlen(m.name) != size_t(nameLength)) return false;
        at += MARK_FIXED_BYTES + nameLength;
    }
    // Bytes left over after the last mark refuse the image too.
    if (at != body) return false;
    held.count = count;
    return true;
}

namespace {
const ResetHook moduleReset([] {
    // No rule set is -1, so the next query reads the file afresh.
    held.ruleSet = -1;
    held.count = 0;
});
}  // namespace

}  // namespace br
