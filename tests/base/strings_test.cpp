// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace br {
namespace {

// Checks the C-string helpers: comparing, finding, replacing, joining, copying, trimming, changing
// case, parsing and formatting numbers, and converting between char and char16_t. The tests share
// no state: each works on its own literals or buffers, and several walk a table of cases. Many
// expectations sit at an edge, such as a result that just fills its buffer, is cut to fit or is
// refused.
TEST(Strings, EqualityHonoursExactnessAndWholeLength) {
    EXPECT_TRUE(strEqual("Options", "options", false));
    EXPECT_FALSE(strEqual("Options", "options", true));
    EXPECT_TRUE(strEqual("Options", "Options", true));
    EXPECT_FALSE(strEqual("Option", "Options", false));  // a prefix never equals the whole
    EXPECT_FALSE(strEqual("Options", "Option", false));
    EXPECT_FALSE(strEqual("\xC4", "\xE4", false));  // only A-Z change case
}

TEST(Strings, FindCases) {
    const char* text = "Sound: Normal";
    // Only exact 1 tells case apart here: 2 finds "normal" just as 0 does. An empty pattern
    // matches at offset 0, and a pattern one character longer than the text matches nowhere.
    struct Case {
        const char* pattern;
        int exact;
        long expected;  // offset, or -1 for none
    } cases[] = {
        {"", 1, 0},       {"Normal", 1, 7},          {"normal", 1, -1}, {"normal", 0, 7},
        {"normal", 2, 7}, {"Sound: Normal!", 1, -1}, {"al", 1, 11},     {"x", 0, -1},
    };
    for (const Case& c : cases) {
        const char* found = strFind(text, c.pattern, c.exact);
        EXPECT_EQ(found ? found - text : -1, c.expected) << c.pattern << " exact " << c.exact;
    }
    EXPECT_EQ(strFind("", "a", 1), nullptr);
}

TEST(Strings, ReplaceAllTurnsBackslashesIntoSlashes) {
    char path[64] = "data\\sub\\file.vtp";
    strReplaceAll(path, sizeof path, "\\", "/");
    EXPECT_STREQ(path, "data/sub/file.vtp");

    char text[64] = "aaa";
    // The first two letters become "b" and the search goes on behind them, so the single "a" left
    // over no longer matches.
    strReplaceAll(text, sizeof text, "aa", "b");  // continues after each match
    EXPECT_STREQ(text, "ba");
    // An empty pattern leaves the text alone.
    strReplaceAll(text, sizeof text, "", "x");
    EXPECT_STREQ(text, "ba");
}

TEST(Strings, ReplaceAllNeverWritesPastTheBuffer) {
    char text[8] = "abcabc";
    // The full result, "xyzbcxyzbc", has 10 characters, so it is cut to 7 and the terminator.
    strReplaceAll(text, sizeof text, "a", "xyz");
    EXPECT_STREQ(text, "xyzbcxy");

    static char big[20000];
    std::memset(big, 'a', 5000);
    big[5000] = 0;
    // The 15000 characters of the full result would fit into big, so the cut comes from the work
    // area and not from the capacity passed in.
    strReplaceAll(big, sizeof big, "a", "aaa");  // the work area holds 9999 characters
    EXPECT_EQ(std::strlen(big), 9999u);
}

TEST(Strings, PrependAndCopyRespectCapacity) {
    char name[16] = "";
    EXPECT_TRUE(strPrepend(name, sizeof name, "data/"));
    EXPECT_STREQ(name, "");  // an empty name stays empty

    char file[16] = "config.xml";
    // 5 and 10 characters with the terminator fill the 16 bytes exactly.
    EXPECT_TRUE(strPrepend(file, sizeof file, "data/"));
    EXPECT_STREQ(file, "data/config.xml");
    EXPECT_FALSE(strPrepend(file, sizeof file, "more/"));  // 20 characters do not fit
    EXPECT_STREQ(file, "data/config.xml");

    char small[6];
    // The capacity counts the terminator, so 6 bytes hold 5 characters.
    strCopy(small, sizeof small, "Fullscreen");
    EXPECT_STREQ(small, "Fulls");
}

TEST(Strings, CopyNPadsOrLeavesUnterminated) {
    char dst[8];
    std::memset(dst, 'x', sizeof dst);
    // The count is always filled: two letters and three zeros, with the sixth byte untouched.
    strCopyN(dst, "ab", 5);
    EXPECT_EQ(std::string(dst, 6), std::string("ab\0\0\0x", 6));
    std::memset(dst, 'x', sizeof dst);
    // A source longer than the count leaves no terminator, so the result is compared by length and
    // not as a C string.
    strCopyN(dst, "abcdef", 4);
    EXPECT_EQ(std::string(dst, 5), "abcdx");
}

TEST(Strings, TrimStripsBlanksAndTabsInAnyMix) {
    char text[32] = " \t inner text \t ";
    strTrim(text);
    EXPECT_STREQ(text, "inner text");
    char blanks[8] = " \t\t ";
    strTrim(blanks);
    EXPECT_STREQ(blanks, "");
}

TEST(Strings, CaseChangesAreAsciiOnly) {
    // Goes through all 256 byte values, so that letters above 127 are shown to stay as they are.
    for (int c = 0; c < 256; ++c) {
        const char ch = char(c);
        const bool lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z';
        EXPECT_EQ(toUpperAscii(ch), lower ? char(c - 32) : ch) << c;
        EXPECT_EQ(toLowerAscii(ch), upper ? char(c + 32) : ch) << c;
    }
    char text[] = "Hi-Scores 7\xE9";
    strUpper(text);
    EXPECT_STREQ(text, "HI-SCORES 7\xE9");
    strLower(text);
    EXPECT_STREQ(text, "hi-scores 7\xE9");
    strUpper(nullptr);  // ignored
}

TEST(Strings, ParseIntCases) {
    // One sign at most is taken, so "--3" gives 0, and reading stops at the first character that
    // is not a digit, so "4 2" gives 4.
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"  -12a", -12}, {"+", 0}, {"abc", 0}, {"\t+7", 7}, {"", 0}, {"--3", 0}, {"4 2", 4}, {"2147483647", 2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(parseInt(c.text), c.expected) << c.text;
    EXPECT_EQ(parseInt(nullptr), 0);
}

TEST(Strings, FormattingIsCutToTheBuffer) {
    char buf[8];
    // The return value is the 7 characters stored, not the 11 of the full text, which is what
    // snprintf would return.
    EXPECT_EQ(formatText(buf, sizeof buf, "%s=%d", "score", 12345), 7u);
    EXPECT_STREQ(buf, "score=1");
    intToText(buf, sizeof buf, -42);
    EXPECT_STREQ(buf, "-42");
    formatText(buf, sizeof buf, "%2d", 5);
    EXPECT_STREQ(buf, " 5");
}

TEST(Strings, WidenAndNarrowRoundTrip) {
    char16_t wide[16];
    // The capacity is given in char16_t units, not in bytes.
    widenText(wide, 16, "Ab\xE9");
    EXPECT_EQ(wide[2], char16_t(0xE9));  // bytes widen without sign extension
    EXPECT_EQ(wide[3], 0);
    char narrow[16];
    // Narrowing keeps the low byte of each unit, so 0x0141 becomes 0x41, "A".
    const char16_t source[] = {u'O', u'K', char16_t(0x0141), u'x', 0};  // low byte 0x41
    narrowText(narrow, sizeof narrow, source);
    EXPECT_STREQ(narrow, "OKAx");
    const char16_t stops[] = {u'a', char16_t(0x0100), u'b', 0};  // low byte 0 ends the text
    narrowText(narrow, sizeof narrow, stops);
    EXPECT_STREQ(narrow, "a");
}

}  // namespace
}  // namespace br
