// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the best results of the rule set played and its file: ranked
// entries of five strings and five values (the game uses the name, the score,
// the level and the lines), a scratch entry in which a new result is built
// before it is inserted in rank order, made-up default results, and the file
// format with its lightly scrambled strings and digest trailer. Each rule set
// has a table of its own: Classic's is "scores.vhs" in its first format, every
// other rule set's is "scores-KEY.dat", the rule set's header
// (rule_set_file.h) and then the same body; one table is in memory at a time
// (docs/save-files.md). A damaged file is rejected as a whole and leaves the
// table untouched.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/rule_sets.h"

namespace br {

constexpr int32_t NO_VALUE = 0x7FFFFFFF;  // an absent value; as id: an empty slot
constexpr int ENTRY_STRINGS = 5;
constexpr int ENTRY_VALUES = 5;
constexpr int ENTRY_TEXT_SIZE = 256;  // 255 characters and the terminator
constexpr int32_t HIGH_SCORE_MIN_CAPACITY = 5;
constexpr int32_t HIGH_SCORE_MAX_CAPACITY = 200;
constexpr int32_t HIGH_SCORE_CAPACITY = 15;
constexpr int DEFAULT_NAME_COUNT = 18;
constexpr int DEFAULT_NAME_SIZE = 16;
constexpr char HIGH_SCORES_FILE[] = "scores.vhs";  // Classic's
// The made-up results of a new table lie between these scores.
constexpr int32_t DEFAULT_SCORES_LOW = 300, DEFAULT_SCORES_HIGH = 800;
// The version of the other rule sets' files, in their header.
constexpr uint8_t RULE_SET_SCORES_VERSION = 1;

struct HighScoreEntry {
    char strings[ENTRY_STRINGS][ENTRY_TEXT_SIZE];  // 0: the player's name
    int32_t values[ENTRY_VALUES];                  // 0 score (the ranking key), 1 level, 2 lines
    uint8_t* blob;                                 // owned, tracked; no entry the game makes has one
    int32_t blobLength;
    char marker[ENTRY_TEXT_SIZE];
    int32_t id;  // NO_VALUE empty, 0 a default, 1 ... 32767 a player's
    int32_t reserved;
};

struct HighScoreTable {
    int32_t capacity;
    // Ranks 0 ... capacity - 1, then the scratch entry at index capacity.
    HighScoreEntry entries[HIGH_SCORE_MAX_CAPACITY + 1];
    uint8_t ruleSet;  // the RULE_SETS entry whose table this is: its file and format
};

extern HighScoreTable highScores;
extern const char DEFAULT_NAMES[DEFAULT_NAME_COUNT][DEFAULT_NAME_SIZE];

// The game identifier the file carries, in upper case.
const char* gameIdentifier();

// Clamps to 5 ... 200; the entries are cleared.
void setHighScoreCapacity(int32_t capacity);
void clearHighScores();
void beginEntry();
void setEntryStrings(const char* s0, const char* s1, const char* s2, const char* s3, const char* s4);
void setEntryValues(int32_t v0, int32_t v1, int32_t v2, int32_t v3, int32_t v4);
void insertEntry();
int32_t entryValue(int32_t rank, int32_t index);
const char* entryString(int32_t rank, int32_t index);
void fillDefaultHighScores(int32_t low, int32_t high);

// The high-score file of a rule set: "scores.vhs" for Classic,
// "scores-KEY.dat" for the others.
const char* highScoresFileOf(int ruleSet);
// The table becomes the rule set's: emptied to the usual capacity and read
// from the rule set's file, or, when that is missing or refused, filled with
// made-up results, which are written to the file, as the first start does.
// A rule set the table has not changes nothing.
void useHighScoresOf(int ruleSet);
// useHighScoresOf, unless the table already is the rule set's.
void switchHighScoresTo(int ruleSet);
// Writes the table to the file of its rule set; false when the file could not
// be written, the table staying as it is.
bool writeHighScores();
// Empties the table and fills it with made-up results, then writes it.
void resetHighScores();

// Reads and writes a file of that name in the format of the table's rule set.
// A file of another rule set, board or format is said in one line on standard
// error (rule_set_file.h).
bool readHighScores(const char* name);
bool writeHighScores(const char* name);
// Takes a whole file image (body and trailer) of the table's rule set into
// the table; false, with the table untouched, when it is changed, foreign or
// damaged. Says nothing.
bool acceptHighScoreImage(const uint8_t* image, int32_t length);

// The string coding of the file. encodeFileString answers the bytes written
// (terminator included), or 0 when they do not fit. decodeFileString answers
// the bytes it took (terminator included), or 0 when no terminator comes
// within the data or the text does not fit the capacity.
size_t encodeFileString(const char* text, uint8_t* out, size_t room);
size_t decodeFileString(const uint8_t* data, size_t available, char* text, size_t capacity);

}  // namespace br
