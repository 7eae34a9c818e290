// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's own operations on zero-terminated 8-bit strings. Case rules are
// ASCII only. Every operation that writes a destination takes its capacity in
// bytes (terminator included) and cuts the result to fit, always terminating it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace br {

size_t strLength(const char* s);
// Copies src into dst, cut to cap - 1 characters.
char* strCopy(char* dst, size_t cap, const char* src);
// Copies up to n characters; pads with zeros when src is shorter; writes no
// terminator when src has n or more characters.
void strCopyN(char* dst, const char* src, size_t n);
void clearText(char* s);
bool strEqual(const char* a, const char* b, bool exact);
// First occurrence of pattern in text, or nullptr. exact == 1 compares as is,
// any other value ignores the case of A-Z.
const char* strFind(const char* text, const char* pattern, int exact);
// Replaces every occurrence of pattern, left to right; the result is cut to
// cap - 1 characters. An empty pattern changes nothing.
void strReplaceAll(char* s, size_t cap, const char* pattern, const char* replacement);
// Inserts prefix in front of s; nothing changes when either is empty. Answers
// false (and leaves s unchanged) when the result would not fit.
bool strPrepend(char* s, size_t cap, const char* prefix);
void strTrim(char* s);
char toUpperAscii(char c);
char toLowerAscii(char c);
void strUpper(char* s);
void strLower(char* s);
// printf into buf, cut to cap - 1 characters. Answers the length written.
size_t formatText(char* buf, size_t cap, const char* format, ...) __attribute__((format(printf, 3, 4)));
void intToText(char* buf, size_t cap, int32_t value);
int32_t parseInt(const char* s);
// Copies each byte into a 16-bit character, terminator included, cut to cap.
void widenText(char16_t* dst, size_t cap, const char* src);
// Copies the low byte of each 16-bit character until a low byte of 0.
void narrowText(char* dst, size_t cap, const char16_t* src);

}  // namespace br
