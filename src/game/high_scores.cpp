// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score tables of the rule sets and their files: see high_scores.h.
#include "game/high_scores.h"

#include "base/byte_order.h"
#include "base/guarded_file.h"
#include "base/random.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "base/tracked_memory.h"
#include "game/hint_marks.h"
#include "game/rule_set_file.h"

namespace br {

HighScoreTable highScores = {HIGH_SCORE_CAPACITY, {}, RULES_CLASSIC};

const char DEFAULT_NAMES[DEFAULT_NAME_COUNT][DEFAULT_NAME_SIZE] = {
    "Tilda Brook",     "Osric Vane",   "Juniper Holt",  "Mabel Quarry", "Fenwick Loam", "Petra Glass",
    "Corwin Ashby",    "Nell Tamsin",  "Rufus Penrose", "Ada Kettleby", "Bram Olliver", "Ione Marsh",
    "Hugo Brightwell", "Wren Caddick", "Sable Ferris",  "Quill Harrow", "Dorrit Vale",  "Lark Emberly"};

namespace {

constexpr char GAME_NAME[] = "BeadRanks1";
// The first offset of the string coding; it grows by one per byte.
constexpr uint8_t STRING_CODE_START = 0x4B;
// insertEntry puts this into every entry it ranks.
constexpr char ENTRY_MARKER[] = "beadranks:entry";
constexpr uint8_t FORMAT_VERSION = 1;
// Offsets in the file, after the identifier's a bytes at offset 9.
constexpr size_t AT_VERSION = 8, AT_IDENTIFIER = 9, AFTER_IDENTIFIER_TO_COUNT = 15;

// The other rule sets' files: the rule set's header, then the body of Classic's.
constexpr RuleSetFileKind SCORES_KIND = {{'B', 'R', 'H', 'S'}, RULE_SET_SCORES_VERSION, "scores"};
RuleSetFileNames scoresNames = {};

// Where the body of Classic's format starts in a file of the table's rule set.
int32_t bodyStart() { return highScores.ruleSet == RULES_CLASSIC ? 0 : RULE_SET_HEADER_SIZE; }

void clearEntry(HighScoreEntry& e) {
    for (auto& s : e.strings) s[0] = 0;
    for (int32_t& v : e.values) v = NO_VALUE;
    freeMemory(e.blob);
    e.blob = nullptr;
    e.blobLength = 0;
    e.marker[0] = 0;
    e.id = NO_VALUE;
    e.reserved = 0;
}

// Lies one past the ranked entries, so it moves with the capacity and the array needs capacity + 1
// slots. Its content lasts only until the next beginEntry, load or insertion.
HighScoreEntry& scratch() { return highScores.entries[highScores.capacity]; }

// The blob and the reserved word take no part, so entries that differ only there count as
// duplicates. The id does: two games with equal names and scores stay separate as long as their
// random ids differ.
bool sameEntry(const HighScoreEntry& a, const HighScoreEntry& b) {
    if (a.id != b.id || !strEqual(a.marker, b.marker, true)) return false;
    for (int i = 0; i < ENTRY_STRINGS; ++i)
        if (!strEqual(a.strings[i], b.strings[i], true)) return false;
    for (int i = 0; i < ENTRY_VALUES; ++i)
        if (a.values[i] != b.values[i]) return false;
    return true;
}

// Reads the file's parts in order; every read checks that the bytes are
// there, and the first failure sticks.
struct ByteReader {
    const uint8_t* data;
    size_t length;
    size_t at;
    bool ok;

    // The subtraction is unsigned and relies on at never passing length. Comparing what is left,
    // rather than at + n, cannot overflow for a huge n taken from the file.
    bool has(size_t n) {
        if (ok && length - at < n) ok = false;
        return ok;
    }
    uint8_t byte() { return has(1) ? data[at++] : 0; }
    uint32_t u32() {
        if (!has(4)) return 0;
        at += 4;
        return loadLE32(data + at - 4);
    }
    int32_t i32() { return int32_t(u32()); }
    void skip(uint32_t n) {
        if (has(n)) at += n;
    }
    void text(char* out, size_t capacity) {
        if (!ok) return;
        const size_t used = decodeFileString(data + at, length - at, out, capacity);
        if (used == 0) ok = false;
        at += used;
    }
};

// Reads one entry into e (cleared first). A blob is copied only when keepBlob
// is set; otherwise it is skipped.
void readEntry(ByteReader& r, HighScoreEntry& e, bool keepBlob) {
    clearEntry(e);
    e.id = r.i32();
    e.reserved = r.i32();
    r.text(e.marker, sizeof e.marker);
    const uint8_t strings = r.byte();
    if (strings > ENTRY_STRINGS) r.ok = false;
    for (int i = 0; r.ok && i < strings; ++i) r.text(e.strings[i], sizeof e.strings[i]);
    const uint8_t values = r.byte();
    if (values > ENTRY_VALUES) r.ok = false;
    for (int i = 0; r.ok && i < values; ++i) e.values[i] = r.i32();
    r.byte();  // always 1; not looked at
    const int32_t blobLength = r.i32();
    if (blobLength < 0 || !r.has(uint32_t(blobLength))) r.ok = false;
    if (!r.ok) return;
    if (keepBlob && blobLength > 0) {
        e.blob = static_cast<uint8_t*>(allocMemory(uint32_t(blobLength), 0));
        // When the allocation fails the entry is kept without its blob: blobLength stays 0 from
        // clearEntry, and the skip below still passes the bytes, so the next entry starts at the
        // right place.
        if (e.blob) {
            for (int32_t i = 0; i < blobLength; ++i) e.blob[i] = r.data[r.at + size_t(i)];
            e.blobLength = blobLength;
        }
    }
    r.skip(uint32_t(blobLength));
    r.skip(r.u32());  // an extra block we do not use
}

// Walks the body of a file whose trailer is already checked. With commit
// unset nothing changes and the answer says whether the whole body is sound;
// with commit set every entry goes into the table.
bool parseBody(const uint8_t* body, size_t length, bool commit) {
    if (length <= AT_IDENTIFIER || body[AT_VERSION] != FORMAT_VERSION) return false;
    ByteReader r{body, length, AT_IDENTIFIER, true};
    char identifier[ENTRY_TEXT_SIZE];
    r.text(identifier, sizeof identifier);
    if (!r.ok || !strEqual(identifier, gameIdentifier(), true)) return false;
    // Passes 6 bytes (15 - 9) unchecked: the 1, the letters VHSB and the 0 that writeHighScores
    // puts between identifier and count. This advance bypasses has, so the next line must confirm
    // that at is still within length.
    r.at = r.at + AFTER_IDENTIFIER_TO_COUNT - AT_IDENTIFIER;
    if (r.at > length) return false;
    const uint32_t count = r.u32();
    r.skip(r.u32());  // an extra header block we do not use
    static HighScoreEntry unused;
    for (uint32_t i = 0; r.ok && i < count; ++i) {
        HighScoreEntry& e = commit ? scratch() : unused;
        readEntry(r, e, commit);
        // Unfilled ranks are saved with the id NO_VALUE and are passed over here. The insertion
        // has to come before the next readEntry, which clears the work slot.
        if (commit && r.ok && e.id != NO_VALUE) insertEntry();
    }
    return r.ok;
}

size_t encodedLength(const char* text) { return strLength(text) + 1; }

}  // namespace

const char* gameIdentifier() {
    static char upper[sizeof GAME_NAME] = "";
    if (!upper[0]) {
        strCopy(upper, sizeof upper, GAME_NAME);
        strUpper(upper);
    }
    return upper;
}

void setHighScoreCapacity(int32_t capacity) {
    clearHighScores();
    highScores.capacity = clampValue(capacity, HIGH_SCORE_MIN_CAPACITY, HIGH_SCORE_MAX_CAPACITY);
}

void clearHighScores() {
    for (HighScoreEntry& e : highScores.entries) clearEntry(e);
}

void beginEntry() {
    clearEntry(scratch());
    scratch().id = randomRange(1, 32767);
}

void setEntryStrings(const char* s0, const char* s1, const char* s2, const char* s3, const char* s4) {
    const char* given[ENTRY_STRINGS] = {s0, s1, s2, s3, s4};
    for (int i = 0; i < ENTRY_STRINGS; ++i) strCopy(scratch().strings[i], ENTRY_TEXT_SIZE, given[i] ? given[i] : "");
}

void setEntryValues(int32_t v0, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
    const int32_t given[ENTRY_VALUES] = {v0, v1, v2, v3, v4};
    for (int i = 0; i < ENTRY_VALUES; ++i) scratch().values[i] = given[i];
}

void insertEntry() {
    HighScoreEntry* e = highScores.entries;
    const int32_t capacity = highScores.capacity;
    // The marker is part of sameEntry's comparison, so it must be in place before the duplicate
    // search.
    strCopy(scratch().marker, ENTRY_TEXT_SIZE, ENTRY_MARKER);
    for (int32_t r = 0; r < capacity; ++r)
        if (sameEntry(e[r], scratch())) return;
    // Only a strictly higher score climbs past an entry: on a tie the older ranks higher.
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        // Each pass lifts the new entry by one rank. With capacity 3, ranks 900, 700, 500 and a
        // new 800, the first pass gives 900, 700, 800 and leaves 500 in the work slot, the second
        // gives 900, 800, 700, and the third exchanges nothing and ends the loop.
        for (int32_t k = 0; k < capacity; ++k) {
            const int32_t upper = e[k].values[0], lower = e[k + 1].values[0];
            if (lower != NO_VALUE && (upper == NO_VALUE || upper < lower)) {
                // The struct copy carries the blob pointer along, so ownership moves with the
                // entry; the blob of a pushed-out entry is freed when the work slot is next
                // cleared.
                const HighScoreEntry kept = e[k];
                e[k] = e[k + 1];
                e[k + 1] = kept;
                exchanged = true;
            }
        }
    }
}

int32_t entryValue(int32_t rank, int32_t index) {
    if (rank < 0 || rank >= highScores.capacity || index < 0 || index >= ENTRY_VALUES) return 0;
    const int32_t v = highScores.entries[rank].values[index];
    return v == NO_VALUE ? 0 : v;
}

const char* entryString(int32_t rank, int32_t index) {
    if (rank < 0 || rank >= highScores.capacity || index < 0 || index >= ENTRY_STRINGS) return "";
    return highScores.entries[rank].strings[index];
}

void fillDefaultHighScores(int32_t low, int32_t high) {
    // A draw that repeats an earlier default is dropped as a duplicate and
    // drawn again; 18 names and 51 scores leave plenty of distinct pairs.
    while (highScores.entries[highScores.capacity - 1].id == NO_VALUE) {
        beginEntry();
        const char* name = DEFAULT_NAMES[randomBelow(DEFAULT_NAME_COUNT)];
        // With low 100 and high 600, a draw of 609 becomes 600 and 104 becomes 100; the extra 9
        // gives the top score the same ten draws as the others.
        int32_t value = randomRange(low, high + 9);
        value -= value % 10;
        setEntryStrings(name, "", "", "", "");
        setEntryValues(value, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE);
        // Replaces the random id from beginEntry: with equal ids, sameEntry can recognise a
        // repeated name and score.
        scratch().id = 0;
        insertEntry();
    }
}

size_t encodeFileString(const char* text, uint8_t* out, size_t room) {
    const size_t n = encodedLength(text);
    if (n > room) return 0;
    uint8_t k = STRING_CODE_START;
    // The terminator is coded as well: "AB" becomes 0x8C, 0x8E, 0x4D. The offset is a single byte
    // and wraps after 255, in decoding just as here.
    for (size_t i = 0; i < n; ++i, ++k) out[i] = uint8_t(uint8_t(text[i]) + k);
    return n;
}

size_t decodeFileString(const uint8_t* data, size_t available, char* text, size_t capacity) {
    if (capacity == 0) return 0;
    uint8_t k = STRING_CODE_START;
    for (size_t i = 0; i < available; ++i, ++k) {
        const uint8_t c = uint8_t(data[i] - k);
        if (c == 0) {
            text[i] = 0;
            return i + 1;
        }
        // The last place is kept for the terminator, so with capacity 4 three characters fit and a
        // fourth makes the whole string a failure, not a shortened success.
        if (i + 1 >= capacity) {
            text[capacity - 1] = 0;
            return 0;
        }
        text[i] = char(c);
    }
    text[available < capacity ? available : capacity - 1] = 0;
    return 0;
}

namespace {

// acceptHighScoreImage, and what the header said of the image when the rule
// set has one (HEADER_FOREIGN when it was refused before the header).
bool takeImage(const uint8_t* image, int32_t length, HeaderVerdict* verdict) {
    *verdict = HEADER_FOREIGN;
    if (!trailerMatches(image, length)) return false;
    const int32_t start = bodyStart();
    if (start > 0) {
        *verdict = readRuleSetHeader(image, length - TRAILER_SIZE, SCORES_KIND, highScores.ruleSet);
        if (*verdict != HEADER_FITS) return false;
    }
    const uint8_t* body = image + start;
    const size_t bodyLength = size_t(length - TRAILER_SIZE - start);
    if (!parseBody(body, bodyLength, false)) return false;
    parseBody(body, bodyLength, true);
    return true;
}

}  // namespace

bool acceptHighScoreImage(const uint8_t* image, int32_t length) {
    HeaderVerdict verdict;
    return takeImage(image, length, &verdict);
}

bool readHighScores(const char* name) {
    int32_t length = 0;
    uint8_t* image = loadGuardedFile(name, GUARDED_FILE_LIMIT, &length);
    if (!image) return false;
    HeaderVerdict verdict;
    const bool read = takeImage(image, length, &verdict);
    sayFileRefused(name, verdict, image);
    freeMemory(image);
    return read;
}

bool writeHighScores(const char* name) {
    const int32_t capacity = highScores.capacity;
    const char* identifier = gameIdentifier();
    size_t total = size_t(bodyStart()) + 9 + encodedLength(identifier) + 1 + 4 + 1 + 4 + 4;
    for (int32_t r = 0; r < capacity; ++r) {
        const HighScoreEntry& e = highScores.entries[r];
        total += 8 + encodedLength(e.marker) + 1 + 1 + 4 * ENTRY_VALUES + 1 + 4 + size_t(e.blobLength) + 4;
        for (const auto& s : e.strings) total += encodedLength(s);
    }
    total += 4 + 16 + 4;
    auto* image = static_cast<uint8_t*>(allocMemory(uint32_t(total + TRAILER_SIZE), MEM_ZERO));
    if (!image) return false;

    uint8_t* p = image;
    if (bodyStart() > 0) {
        putRuleSetHeader(p, SCORES_KIND, highScores.ruleSet);
        p += RULE_SET_HEADER_SIZE;
    }
    auto putBytes = [&p](const void* bytes, size_t n) {
        for (size_t i = 0; i < n; ++i) *p++ = static_cast<const uint8_t*>(bytes)[i];
    };
    auto putText = [&p](const char* text) { p += encodeFileString(text, p, encodedLength(text)); };
    auto putWord = [&p](uint32_t v) {
        storeLE32(p, v);
        p += 4;
    };
    putBytes("VGRS", 4);
    putWord(uint32_t(randomRange(0, 32767)));
    *p++ = FORMAT_VERSION;
    putText(identifier);
    *p++ = 1;
    putBytes("VHSB", 4);
    *p++ = 0;
    putWord(uint32_t(capacity));
    putWord(0);  // no extra header block
    for (int32_t r = 0; r < capacity; ++r) {
        const HighScoreEntry& e = highScores.entries[r];
        putWord(uint32_t(e.id));
        putWord(uint32_t(e.reserved));
        putText(e.marker);
        *p++ = ENTRY_STRINGS;
        for (const auto& s : e.strings) putText(s);
        *p++ = ENTRY_VALUES;
        for (int32_t v : e.values) putWord(uint32_t(v));
        *p++ = 1;
        putWord(uint32_t(e.blobLength));
        if (e.blobLength > 0) putBytes(e.blob, size_t(e.blobLength));
        putWord(0);  // no extra entry block
    }
    putBytes("BING", 4);
    p += 16;  // reserved, zeros
    putBytes("BONG", 4);

    const bool written = writeGuardedFile(name, image, int32_t(p - image));
    freeMemory(image);
    return written;
}

const char* highScoresFileOf(int ruleSet) {
    return ruleSet == RULES_CLASSIC ? HIGH_SCORES_FILE : ruleSetFileName(scoresNames, SCORES_KIND, ruleSet);
}

bool writeHighScores() { return writeHighScores(highScoresFileOf(highScores.ruleSet)); }

void resetHighScores() {
    clearHighScores();
    fillDefaultHighScores(DEFAULT_SCORES_LOW, DEFAULT_SCORES_HIGH);
    writeHighScores();
    dropHintMarks();
}

void useHighScoresOf(int ruleSet) {
    if (ruleSet < 0 || ruleSet >= RULE_SET_COUNT) return;
    setHighScoreCapacity(HIGH_SCORE_CAPACITY);
    highScores.ruleSet = uint8_t(ruleSet);
    if (!readHighScores(highScoresFileOf(ruleSet))) resetHighScores();
}

void switchHighScoresTo(int ruleSet) {
    if (ruleSet != highScores.ruleSet) useHighScoresOf(ruleSet);
}

namespace {
const ResetHook moduleReset([] { highScores = HighScoreTable{HIGH_SCORE_CAPACITY, {}, RULES_CLASSIC}; });
}  // namespace

}  // namespace br
