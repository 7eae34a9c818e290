// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// JSON text: see json_text.h.
#include "base/json_text.h"

#include <cstdio>

namespace br {

void appendJsonString(std::string& out, const char* text) {
    out += '"';
    for (const char* c = text; *c; ++c) {
        // Where char is signed, bytes from 0x80 up would otherwise be negative and print as more
        // than four hex digits.
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u == '"' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u < 0x20 || u >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += char(u);
        }
    }
    out += '"';
}

void appendJsonKey(std::string& out, const char* key) {
    // Only the last character decides, so out must not be empty. A string value ending in '{'
    // still ends with its closing quote here.
    if (out.back() != '{' && out.back() != '[') out += ',';
    appendJsonString(out, key);
    out += ':';
}

void appendJsonInt(std::string& out, const char* key, int64_t value) {
    appendJsonKey(out, key);
    out += std::to_string(value);
}

void appendJsonBool(std::string& out, const char* key, bool value) {
    appendJsonKey(out, key);
    out += value ? "true" : "false";
}

}  // namespace br
