// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The header of a rule set's own files: see rule_set_file.h.
#include "game/rule_set_file.h"

#include <cstdio>

#include "base/run_reset.h"
#include "base/strings.h"
#include "game/rule_sets.h"

namespace br {

namespace {

// The files a run has already said it refused; a file is read again each
// time the level choice looks for a saved game, and one line says enough.
constexpr int SAID_CAPACITY = 2 * RULE_SET_COUNT;
// Holds copies of the names, so a caller's buffer need not outlive the call.
char said[SAID_CAPACITY][RULE_SET_FILE_NAME_SIZE];
int saidCount = 0;

// Asking also records: the first question about a file returns false and notes its name, later
// ones return true. Once the list is full, new names are no longer noted and keep returning false.
bool alreadySaid(const char* file) {
    for (int i = 0; i < saidCount; ++i)
        if (strEqual(said[i], file, true)) return true;
    if (saidCount < SAID_CAPACITY) strCopy(said[saidCount++], RULE_SET_FILE_NAME_SIZE, file);
    return false;
}

// Pads a short key with zeros to fill its field in the header.
uint8_t keyByte(const char* key, int at) {
    const size_t length = strLength(key);
    return size_t(at) < length ? uint8_t(key[at]) : 0;
}

bool keyIs(const uint8_t* field, const char* key) {
    // A key longer than the field could match only by its beginning, so it never matches.
    if (strLength(key) > size_t(RULE_SET_KEY_BYTES)) return false;
    // The padding is compared too, so a key that merely begins another one is not taken for it.
    for (int i = 0; i < RULE_SET_KEY_BYTES; ++i)
        if (field[i] != keyByte(key, i)) return false;
    return true;
}

}  // namespace

const char* ruleSetFileName(RuleSetFileNames& names, const RuleSetFileKind& kind, int ruleSet) {
    if (ruleSet < 0 || ruleSet >= RULE_SET_COUNT) return "";
    char* name = names[ruleSet];
    // Formatted on first use and kept in the caller's table, so the pointer returned stays good as
    // long as that table. The stem "hints" and a key "abc" would give "hints-abc.dat".
    if (!name[0]) formatText(name, RULE_SET_FILE_NAME_SIZE, "%s-%s.dat", kind.stem, RULE_SETS[ruleSet].key);
    return name;
}

// The rule set's number is not checked here, unlike in readRuleSetHeader, and `out` must have room
// for the whole header.
void putRuleSetHeader(uint8_t* out, const RuleSetFileKind& kind, int ruleSet) {
    const RuleSet& rules = RULE_SETS[ruleSet];
    for (int i = 0; i < 4; ++i) out[HEADER_AT_TAG + i] = uint8_t(kind.tag[i]);
    out[HEADER_AT_VERSION] = kind.version;
    for (int i = 0; i < RULE_SET_KEY_BYTES; ++i) out[HEADER_AT_KEY + i] = keyByte(rules.key, i);
    out[HEADER_AT_COLUMNS] = uint8_t(rules.columns);
    out[HEADER_AT_ROWS] = uint8_t(rules.rows);
}

// The first mismatch decides the verdict, so a file of another version is reported as that,
// whatever its key or board.
HeaderVerdict readRuleSetHeader(const uint8_t* body, int32_t length, const RuleSetFileKind& kind, int ruleSet) {
    if (!body || length < RULE_SET_HEADER_SIZE || ruleSet < 0 || ruleSet >= RULE_SET_COUNT) return HEADER_FOREIGN;
    for (int i = 0; i < 4; ++i)
        if (body[HEADER_AT_TAG + i] != uint8_t(kind.tag[i])) return HEADER_FOREIGN;
    if (body[HEADER_AT_VERSION] != kind.version) return HEADER_OTHER_VERSION;
    const RuleSet& rules = RULE_SETS[ruleSet];
    if (!keyIs(body + HEADER_AT_KEY, rules.key)) return HEADER_OTHER_RULE_SET;
    if (body[HEADER_AT_COLUMNS] != uint8_t(rules.columns) || body[HEADER_AT_ROWS] != uint8_t(rules.rows))
        return HEADER_OTHER_BOARD;
    return HEADER_FITS;
}

void sayFileRefused(const char* file, HeaderVerdict verdict, const uint8_t* body) {
    // alreadySaid stands last because it notes the name: a file that fits or is foreign must not
    // use up a place. Leaving on HEADER_FOREIGN also matters because `body` may then be null or
    // too short to read below.
    if (verdict == HEADER_FITS || verdict == HEADER_FOREIGN || alreadySaid(file)) return;
    switch (verdict) {
        case HEADER_OTHER_VERSION:
            std::fprintf(stderr, "beadranks: %s is from another version of the game (format %d), not loaded\n", file,
                         int(body[HEADER_AT_VERSION]));
            break;
        case HEADER_OTHER_RULE_SET: {
            // Only a key of the table is named: the file's bytes are not printed.
            const char* named = "";
            for (const RuleSet& r : RULE_SETS)
                if (keyIs(body + HEADER_AT_KEY, r.key)) named = r.key;
            if (named[0])
                std::fprintf(stderr, "beadranks: %s is for another rule set (%s), not loaded\n", file, named);
            else
                std::fprintf(stderr, "beadranks: %s is for another rule set, not loaded\n", file);
            break;
        }
        // Only the board's size is left as a reason here.
        default:
            std::fprintf(stderr, "beadranks: %s is for another board (%d x %d), not loaded\n", file,
                         int(body[HEADER_AT_COLUMNS]), int(body[HEADER_AT_ROWS]));
            break;
    }
}

namespace {
const ResetHook moduleReset([] {
    // Forgets the names, so the next run reports each refused file anew.
    for (auto& name : said) name[0] = 0;
    saidCount = 0;
});
}  // namespace

}  // namespace br
