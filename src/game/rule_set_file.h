// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The header that opens the files of every rule set but Classic (its saved
// game "back-KEY.dat" and its high-score table "scores-KEY.dat"): four letters
// naming the kind of file, the format's version, the rule set's key and its
// board's columns and rows. A file is only read by the rule set it was written
// for; one written for another rule set, another board or by a build with
// another format is refused with one line on standard error, once a run.
// Classic's files ("back.dat", "scores.vhs") keep their first formats, which
// have no such header.
#pragma once

#include <cstdint>

#include "game/rule_sets.h"

namespace br {

constexpr int32_t RULE_SET_HEADER_SIZE = 15;
constexpr int RULE_SET_KEY_BYTES = 8;  // the key, padded with zeros
constexpr int RULE_SET_FILE_NAME_SIZE = 32;
// Offsets in the header.
constexpr int32_t HEADER_AT_TAG = 0, HEADER_AT_VERSION = 4, HEADER_AT_KEY = 5, HEADER_AT_COLUMNS = 13,
                  HEADER_AT_ROWS = 14;

struct RuleSetFileKind {
    char tag[4];       // the file's first four bytes
    uint8_t version;   // of the layout after the header; a change of layout takes the next
    const char* stem;  // the file's name is STEM-KEY.dat
};

enum HeaderVerdict : uint8_t {
    HEADER_FITS,            // this kind of file, its version, the rule set's key and board
    HEADER_FOREIGN,         // too short or another kind of file: damaged, refused without a word
    HEADER_OTHER_VERSION,   // this kind of file in a format of another build
    HEADER_OTHER_RULE_SET,  // another key
    HEADER_OTHER_BOARD,     // the key, but not the board the table gives it
};

// The file of a kind for a rule set: "STEM-KEY.dat", made from the table's key
// (never from anything read) into the kind's names the first time it is asked
// for; "" for a rule set the table has not.
using RuleSetFileNames = char[RULE_SET_COUNT][RULE_SET_FILE_NAME_SIZE];
const char* ruleSetFileName(RuleSetFileNames& names, const RuleSetFileKind& kind, int ruleSet);

// Writes the RULE_SET_HEADER_SIZE bytes of the header at out.
void putRuleSetHeader(uint8_t* out, const RuleSetFileKind& kind, int ruleSet);
// What the first bytes of a body of length bytes say against the rule set.
HeaderVerdict readRuleSetHeader(const uint8_t* body, int32_t length, const RuleSetFileKind& kind, int ruleSet);

// For a verdict of another version, rule set or board: one line on standard
// error naming the file, the first time in the run that file is refused so;
// body is the header that was read. Nothing for the other verdicts.
void sayFileRefused(const char* file, HeaderVerdict verdict, const uint8_t* body);

}  // namespace br
