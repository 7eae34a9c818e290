// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's string library: see strings.h.
#include "base/strings.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace br {

// Works on zero-terminated byte strings in buffers the caller owns; nothing here allocates. Case
// changes and caseless compares go through toLowerAscii and toUpperAscii, so bytes beyond the
// ASCII letters, accented Latin-1 ones among them, pass unchanged whatever the locale. The only
// state kept between calls is strReplaceAll's static work buffer, so calls of that function must
// not overlap.
size_t strLength(const char* s) { return s ? std::strlen(s) : 0; }

char* strCopy(char* dst, size_t cap, const char* src) {
    if (!dst || cap == 0) return dst;
    size_t n = src ? std::strlen(src) : 0;
    if (n > cap - 1) n = cap - 1;
    // memmove lets src overlap dst, as when a text is shifted within its own buffer. A null src
    // copies nothing and leaves an empty string.
    std::memmove(dst, src ? src : "", n);
    dst[n] = 0;
    return dst;
}

void strCopyN(char* dst, const char* src, size_t n) {
    size_t i = 0;
    for (; i < n && src[i]; ++i) dst[i] = src[i];
    for (; i < n; ++i) dst[i] = 0;
}

void clearText(char* s) {
    if (s) s[0] = 0;
}

char toUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
char toLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool strEqual(const char* a, const char* b, bool exact) {
    // Two null pointers are equal, but null and an empty text are not.
    if (!a || !b) return a == b;
    for (;; ++a, ++b) {
        char x = exact ? *a : toLowerAscii(*a);
        char y = exact ? *b : toLowerAscii(*b);
        if (x != y) return false;
        if (x == 0) return true;
    }
}

const char* strFind(const char* text, const char* pattern, int exact) {
    if (!text || !pattern) return nullptr;
    if (!pattern[0]) return text;
    for (const char* t = text; *t; ++t) {
        size_t i = 0;
        for (; pattern[i] && t[i]; ++i) {
            char x = exact == 1 ? t[i] : toLowerAscii(t[i]);
            char y = exact == 1 ? pattern[i] : toLowerAscii(pattern[i]);
            if (x != y) break;
        }
        // Tested before the end of the text, so that a match on its last characters counts: "ab"
        // in "cab".
        if (!pattern[i]) return t;
        if (!t[i]) return nullptr;  // the rest of the text is shorter than the pattern
    }
    return nullptr;
}

void strReplaceAll(char* s, size_t cap, const char* pattern, const char* replacement) {
    if (!s || cap == 0 || !pattern || !pattern[0]) return;
    // The result is built aside because a replacement longer than the pattern would overwrite text
    // not yet read.
    static char work[10000];
    // The smaller buffer sets the limit, less the terminator: a cap of 64 gives 63, a cap of 20000
    // gives 9999.
    const size_t limit = (cap < sizeof work ? cap : sizeof work) - 1;
    const size_t patLen = std::strlen(pattern);
    const size_t repLen = replacement ? std::strlen(replacement) : 0;
    size_t out = 0;
    const char* p = s;
    while (*p && out < limit) {
        if (std::strncmp(p, pattern, patLen) == 0) {
            size_t n = repLen < limit - out ? repLen : limit - out;
            std::memcpy(work + out, replacement, n);
            out += n;
            // The scan goes on behind the match and never looks at the replacement, so turning "a"
            // into "aa" ends.
            p += patLen;
        } else {
            work[out++] = *p++;
        }
    }
    std::memcpy(s, work, out);
    s[out] = 0;
}

bool strPrepend(char* s, size_t cap, const char* prefix) {
    if (!s || !prefix || !s[0] || !prefix[0]) return true;
    size_t a = std::strlen(prefix), b = std::strlen(s);
    if (a + b + 1 > cap) return false;
    // The text moves first, terminator included, to open the gap; its old and new places may
    // overlap.
    std::memmove(s + a, s, b + 1);
    std::memcpy(s, prefix, a);
    return true;
}

namespace {
// Strips c from both ends of s; answers the new length.
size_t stripBoth(char* s, char c) {
    size_t n = std::strlen(s);
    while (n > 0 && s[n - 1] == c) s[--n] = 0;
    size_t lead = 0;
    while (lead < n && s[lead] == c) ++lead;
    if (lead) std::memmove(s, s + lead, n - lead + 1);
    return n - lead;
}
}  // namespace

void strTrim(char* s) {
    if (!s) return;
    size_t before;
    // Taking off spaces can uncover tabs and the reverse, so the rounds go on until the length
    // stays: " \t x" needs a second one to lose its inner space.
    do {
        before = std::strlen(s);
        stripBoth(s, ' ');
        stripBoth(s, '\t');
    } while (std::strlen(s) != before);
}

void strUpper(char* s) {
    for (; s && *s; ++s) *s = toUpperAscii(*s);
}

void strLower(char* s) {
    for (; s && *s; ++s) *s = toLowerAscii(*s);
}

size_t formatText(char* buf, size_t cap, const char* format, ...) {
    if (!buf || cap == 0) return 0;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buf, cap, format, args);
    va_end(args);
    if (n < 0) {
        buf[0] = 0;
        return 0;
    }
    // vsnprintf answers the length the uncut text would have: 12 characters into a cap of 8 answer
    // 7 here.
    return size_t(n) < cap ? size_t(n) : cap - 1;
}

void intToText(char* buf, size_t cap, int32_t value) {
    if (buf) formatText(buf, cap, "%d", value);
}

int32_t parseInt(const char* s) {
    if (!s) return 0;
    while (*s == ' ' || *s == '\t') ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    uint32_t v = 0;  // too many digits wrap around (modulo 2^32) instead of overflowing
    for (; *s >= '0' && *s <= '9'; ++s) v = v * 10u + uint32_t(*s - '0');
    return int32_t(negative ? 0u - v : v);
}

void widenText(char16_t* dst, size_t cap, const char* src) {
    if (!dst || cap == 0) return;
    size_t i = 0;
    // The step through uint8_t keeps a signed char from spreading its sign: 0xE9 becomes 0x00E9,
    // not 0xFFE9.
    for (; src && src[i] && i + 1 < cap; ++i) dst[i] = char16_t(uint8_t(src[i]));
    dst[i] = 0;
}

void narrowText(char* dst, size_t cap, const char16_t* src) {
    if (!dst || cap == 0) return;
    size_t i = 0;
    for (; src && (src[i] & 0xFF) && i + 1 < cap; ++i) dst[i] = char(src[i] & 0xFF);
    dst[i] = 0;
}

}  // namespace br
