// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings store: a flat list of named text values kept in the order their
// names were first set, saved as a small XML file of one root element with one
// child element per value. Names (and values, in settingEquals) are compared
// ignoring the case of A-Z.
//
// The writer escapes "<", ">" and "&" as &lt; &gt; &amp; and the reader decodes
// them, so any text value reads back as it was written. Values in the program
// are Latin-1 and the file is UTF-8, as its declaration says: the writer
// writes each byte above 127 as its two bytes of UTF-8 and the reader turns
// them back. A character of the file beyond Latin-1 reads as '?', and so
// does each run of bytes that is not UTF-8 (decodeUtf8, platform/utf8.h).
#pragma once

#include <cstdint>
#include <string>

namespace br {

constexpr int SETTINGS_CAPACITY = 1000;
// The reader keeps at most this many characters of a tag or a value.
constexpr int SETTINGS_TEXT_LIMIT = 255;

struct SettingsEntry {
    std::string name;  // the key as last set
    std::string value;
    bool used = false;
    bool onlyRead = false;  // came from the file and the program has not set it since
};

struct SettingsStore {
    SettingsEntry entries[SETTINGS_CAPACITY];
    int count = 0;  // entries ever appended
};

void clearSettings();
// A new key goes after the others; in a full store it takes the place of the
// last key that only a file gave, so that a file of thousands of keys cannot
// keep the program's own from being stored.
bool setSetting(const char* name, const char* value);
const char* getSetting(const char* name);  // nullptr when absent
bool settingEquals(const char* name, const char* text);
bool setSettingInt(const char* name, int32_t value);
int32_t getSettingInt(const char* name);
bool saveSettingsFile(const char* fileName, uint32_t openFlags);
bool loadSettingsFile(const char* fileName, uint32_t openFlags);

const SettingsStore& settingsStore();

}  // namespace br
