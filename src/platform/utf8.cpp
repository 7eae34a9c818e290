// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// UTF-8 decoding and encoding: see utf8.h.
#include "platform/utf8.h"

namespace br::platform {

namespace {

// Turns bytes into code points and back without keeping any state, so a caller walks through a
// text by advancing by each returned count. The decoder takes the length and the second byte's
// range from the lead byte, then appends six bits per following byte; the encoder chooses its
// length from the value alone.
bool continuation(uint8_t b) { return (b & 0xC0) == 0x80; }

}  // namespace

size_t decodeUtf8(const uint8_t* bytes, size_t available, uint32_t& codePoint) {
    // Set first, so that every early return below reports a failure; only the ASCII case and a
    // completed sequence replace it.
    codePoint = NOT_UTF8;
    if (available == 0) return 0;
    const uint8_t lead = bytes[0];
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    size_t length = 0;
    uint32_t value = 0;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 1;  // a continuation byte, C0, C1 or F5 ... FF: never a lead
    }
    for (size_t i = 1; i < length; ++i) {
        if (i >= available) return i;  // cut short
        const uint8_t b = bytes[i];
        // The byte that does not fit is left uncounted and the next call starts on it: E2 82 41
        // returns 2, then 41 decodes as 'A'.
        if (i == 1 ? (b < low || b > high) : !continuation(b)) return i;
        // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (b & 0x3F);
    }
    codePoint = value;
    return length;
}

size_t encodeUtf8(uint32_t codePoint, uint8_t out[UTF8_MOST_BYTES]) {
    if (codePoint < 0x80) {
        out[0] = uint8_t(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = uint8_t(0xC0 | (codePoint >> 6));
        out[1] = uint8_t(0x80 | (codePoint & 0x3F));
        return 2;
    }
    // Has to come before the three-byte case, whose range includes these values.
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;  // surrogates stand for nothing alone
    if (codePoint < 0x10000) {
        out[0] = uint8_t(0xE0 | (codePoint >> 12));
        out[1] = uint8_t(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = uint8_t(0x80 | (codePoint & 0x3F));
        return 3;
    }
    if (codePoint <= 0x10FFFF) {
        out[0] = uint8_t(0xF0 | (codePoint >> 18));
        out[1] = uint8_t(0x80 | ((codePoint >> 12) & 0x3F));
        out[2] = uint8_t(0x80 | ((codePoint >> 6) & 0x3F));
        out[3] = uint8_t(0x80 | (codePoint & 0x3F));
        return 4;
    }
    return 0;
}

}  // namespace br::platform
