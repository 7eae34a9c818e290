// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the best results and its file "scores.vhs": ranked entries of
// five strings and five values (the game uses the name, the score, the level
// and the lines), a scratch entry in which a new result is built before it is
// inserted in rank order, made-up default results, and the file format with
// its lightly scrambled strings and digest trailer. A damaged file is
// rejected as a whole and leaves the table untouched.
#pragma once

#include <cstddef>
#include <cstdint>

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
constexpr char HIGH_SCORES_FILE[] = "scores.vhs";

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

// Replaced by the per-rule-set tables.
// Makes highScores hold the table of a rule set (a RuleSetIndex).
void useHighScoresOf(int ruleSet);

bool readHighScores(const char* name);
// False when the file could not be written; the table stays as it is.
bool writeHighScores(const char* name);
// Takes a whole file image (body and trailer) into the table; false, with the
// table untouched, when it is changed, foreign or damaged.
bool acceptHighScoreImage(const uint8_t* image, int32_t length);

// The string coding of the file. encodeFileString answers the bytes written
// (terminator included), or 0 when they do not fit. decodeFileString answers
// the bytes it took (terminator included), or 0 when no terminator comes
// within the data or the text does not fit the capacity.
size_t encodeFileString(const char* text, uint8_t* out, size_t room);
size_t decodeFileString(const uint8_t* data, size_t available, char* text, size_t capacity);

}  // namespace br
