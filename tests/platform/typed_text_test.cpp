// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// UTF-8 and typed text: every code point through the encoder and back, the
// ways bytes fail to be UTF-8 (each with the bytes it takes, so decoding goes
// on at the right place), and typed text as the Char and CharRefused messages
// every back end and the input scripts make of it.
#include "platform/typed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utf8.h"

namespace br::platform {
namespace {

TEST(Utf8, EveryCodePointEncodesAndDecodesBackInTheShortestForm) {
    for (uint32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c == 0xD800) c = 0xE000;  // surrogates have no UTF-8
        uint8_t bytes[UTF8_MOST_BYTES + 1] = {};
        const size_t n = encodeUtf8(c, bytes);
        const size_t shortest = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        ASSERT_EQ(n, shortest) << std::hex << c;
        uint32_t back = 0;
        ASSERT_EQ(decodeUtf8(bytes, n, back), n) << std::hex << c;
        ASSERT_EQ(back, c);
    }
    uint8_t bytes[UTF8_MOST_BYTES];
    for (uint32_t c : {0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu}) EXPECT_EQ(encodeUtf8(c, bytes), 0u) << std::hex << c;
}

TEST(Utf8, BytesThatAreNotUtf8AreRefusedAndTakeOnlyTheirOwnPart) {
    struct Case {
        const char* what;
        std::string bytes;
        size_t taken;  // by the first decode; the code point is NOT_UTF8
    };
    const Case cases[] = {
        {"a Latin-1 byte alone", "\xE9", 1},
        {"a Latin-1 byte before ASCII", "\xE9t\xE9", 1},
        {"a stray continuation byte", "\x80", 1},
        {"C0 and C1 never lead", "\xC0\xAF", 1},
        {"C1: an overlong 'A'", "\xC1\x81", 1},
        {"an overlong three-byte '/'", "\xE0\x80\xAF", 1},
        {"an overlong four-byte form", "\xF0\x80\x80\x80", 1},
        {"a surrogate", "\xED\xA0\x80", 1},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 1},
        {"F5 never leads", "\xF5\x80\x80\x80", 1},
        {"FF never leads", "\xFF", 1},
        {"two bytes of three, then ASCII", "\xE2\x82z", 2},
        {"three bytes of four, cut by the end", "\xF0\x9F\x98", 3},
        {"a lead cut by the end", "\xC3", 1},
    };
    for (const Case& c : cases) {
        uint32_t codePoint = 0;
        const auto* bytes = reinterpret_cast<const uint8_t*>(c.bytes.data());
        EXPECT_EQ(decodeUtf8(bytes, c.bytes.size(), codePoint), c.taken) << c.what;
        EXPECT_EQ(codePoint, NOT_UTF8) << c.what;
    }
    // Nothing past what is available is read: a sequence whose rest lies beyond is cut short.
    const uint8_t euro[] = {0xE2, 0x82, 0xAC};
    uint32_t codePoint = 0;
    EXPECT_EQ(decodeUtf8(euro, 2, codePoint), 2u);
    EXPECT_EQ(codePoint, NOT_UTF8);
    EXPECT_EQ(decodeUtf8(euro, 3, codePoint), 3u);
    EXPECT_EQ(codePoint, 0x20ACu);
}

// Typed text as the window messages it makes: each character's byte, "{refused}" for a refusal.
std::string typed(const std::string& utf8) {
    std::string out;
    typedTextMessages(utf8.c_str(), [&out](const Message& m) {
        if (m.type == MessageType::Char) {
            EXPECT_LE(m.param, 0xFFu);
            out += char(m.param);
        } else {
            EXPECT_EQ(int(m.type), int(MessageType::CharRefused));
            out += "{refused}";
        }
    });
    return out;
}

TEST(TypedText, LatinOneIsTypedAsItsBytesAndEverythingElseIsRefused) {
    struct Case {
        const char* utf8;
        std::string messages;
    };
    const Case cases[] = {
        {"Robin", "Robin"},
        {"Jos\xC3\xA9", "Jos\xE9"},
        {"Zo\xC3\xAB", "Zo\xEB"},
        {"\xC3\x80\xC3\xBF", "\xC0\xFF"},  // À and ÿ, the ends of Latin-1's letters
        {"\xC2\xA0", "\xA0"},              // the no-break space, Latin-1's first printable above ASCII
        {"\xC5\x81ukasz", "{refused}ukasz"},
        {"\xC4\x80", "{refused}"},  // U+0100, just past Latin-1
        {"5\xE2\x82\xAC!", "5{refused}!"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", "{refused}"},        // two Chinese characters: one answer
        {"\xF0\x9F\x98\x80 ok", "{refused} ok"},          // an emoji
        {"a\xE9z", "a{refused}z"},                        // Latin-1 bytes are not UTF-8
        {"\xC5\x82\xE9\xF0\x9F\x98", "{refused}"},        // refusals in a row are one
        {"\xC5\x82\x61\xC5\x82", "{refused}a{refused}"},  // ... but not across a character
        {"tab\there\x7F", "tabhere"},                     // controls and Delete are keys, not text
        {"\xC2\x85\xC2\x9F", ""},                         // C1 controls too
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.utf8), c.messages) << c.utf8;
}

// The web page hands over one code point per key.
TEST(TypedText, OneCodePointMakesACharARefusalOrNothing) {
    struct Case {
        uint32_t codePoint;
        MessageType type;
    };
    const Case cases[] = {
        {' ', MessageType::Char},
        {'~', MessageType::Char},
        {0xA0, MessageType::Char},
        {0xE9, MessageType::Char},
        {0xFF, MessageType::Char},
        {0x100, MessageType::CharRefused},
        {0x142, MessageType::CharRefused},
        {0x20AC, MessageType::CharRefused},
        {0x1F600, MessageType::CharRefused},
        {0x110000, MessageType::CharRefused},
        {0, MessageType::None},
        {'\r', MessageType::None},
        {0x7F, MessageType::None},
        {0x9F, MessageType::None},
    };
    for (const Case& c : cases) {
        const Message m = typedCharacter(c.codePoint);
        EXPECT_EQ(int(m.type), int(c.type)) << std::hex << c.codePoint;
        EXPECT_EQ(m.param, c.type == MessageType::Char ? c.codePoint : 0u) << std::hex << c.codePoint;
    }
}

}  // namespace
}  // namespace br::platform
