// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Appending to a JSON object kept as text, as the state dump is written: a
// key with its value, the comma before it when the object or array already
// holds something.
#pragma once

#include <cstdint>
#include <string>

namespace br {

// A string value; control and non-ASCII bytes as code points of the same
// value, so that every byte of a name survives and the text stays valid JSON.
void appendJsonString(std::string& out, const char* text);
// The key and its colon, after a comma unless the text ends with '{' or '['.
void appendJsonKey(std::string& out, const char* key);
void appendJsonInt(std::string& out, const char* key, int64_t value);
void appendJsonBool(std::string& out, const char* key, bool value);

}  // namespace br
