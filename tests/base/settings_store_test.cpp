// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/settings_store.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/test_services.h"

namespace br {
namespace {

// Drives the settings store through its set, get, load and save calls, checking both what the
// store keeps and the exact text of the file. The store is shared state, so the fixture empties it
// before and after each test. load() writes a given text to data/config.xml and reads it with the
// real loader, while save() writes the store to that same file. A round trip therefore needs
// clearSettings() between the two, or the old entries would hide a failed read. Some tests look
// straight into settingsStore(), where the order and spelling of entries show.
class SettingsStoreTest : public test::FileFixture {
protected:
    void SetUp() override {
        FileFixture::SetUp();
        clearSettings();
    }
    void TearDown() override {
        clearSettings();
        FileFixture::TearDown();
    }
    // Adds the file's pairs to whatever the store already holds, so a test that wants only the
    // file's contents clears the store first.
    bool load(const std::string& text) {
        writeText("data/config.xml", text);
        return loadSettingsFile("config.xml", OPEN_IN_WRITE_FOLDER);
    }
    bool save() { return saveSettingsFile("config.xml", OPEN_WRITE | OPEN_IN_WRITE_FOLDER); }
    // Adds up the used flags below count, so a place whose flag is off would not be counted.
    int usedCount() const {
        int n = 0;
        for (int i = 0; i < settingsStore().count; ++i) n += settingsStore().entries[i].used;
        return n;
    }
};

TEST_F(SettingsStoreTest, SetGetReplaceAndCase) {
    EXPECT_EQ(getSetting("Missing"), nullptr);
    EXPECT_TRUE(setSetting("SoundVolume", "Normal"));
    EXPECT_TRUE(setSetting("soundvolume", "Off"));  // same key: the new spelling is kept
    EXPECT_EQ(settingsStore().count, 1);
    EXPECT_EQ(settingsStore().entries[0].name, "soundvolume");
    EXPECT_STREQ(getSetting("SOUNDVOLUME"), "Off");
    EXPECT_TRUE(settingEquals("SoundVolume", "OFF"));
    // The whole value must match: "Of" is only a prefix of "Off".
    EXPECT_FALSE(settingEquals("SoundVolume", "Of"));
    EXPECT_FALSE(settingEquals("Nothing", "Off"));

    EXPECT_TRUE(setSettingInt("Plays", -7));
    EXPECT_STREQ(getSetting("Plays"), "-7");
    // Number reading skips the blank, takes the sign and digits and stops at the letter, so "
    // -12a" gives -12.
    EXPECT_TRUE(setSetting("Mixed", " -12a"));
    EXPECT_EQ(getSettingInt("Mixed"), -12);
    EXPECT_TRUE(setSetting("Letters", "abc"));
    // Text without digits and an absent key both read as 0, so a caller that must tell them apart
    // has to use getSetting.
    EXPECT_EQ(getSettingInt("Letters"), 0);
    EXPECT_EQ(getSettingInt("Absent"), 0);
}

TEST_F(SettingsStoreTest, StoreRefusesNewKeysWhenFull) {
    for (int i = 0; i < SETTINGS_CAPACITY; ++i) ASSERT_TRUE(setSettingInt(("k" + std::to_string(i)).c_str(), i));
    EXPECT_FALSE(setSetting("OneMore", "x"));
    EXPECT_EQ(getSetting("OneMore"), nullptr);
    EXPECT_TRUE(setSetting("K999", "updated"));  // existing keys still change
    EXPECT_STREQ(getSetting("k999"), "updated");
}

TEST_F(SettingsStoreTest, InAStoreFilledByAFileTheProgramsKeysTakeTheLastPlaces) {
    ASSERT_TRUE(setSetting("Early", "before"));
    std::string text;
    // Twice as many keys as places, so the store is full long before the text ends. Each value is
    // closed by a plain </k>: the reader does not match closing names with opening ones.
    for (int i = 0; i < 2 * SETTINGS_CAPACITY; ++i) text += "<k" + std::to_string(i) + ">v</k>";
    EXPECT_TRUE(load(text + "<Early>from the file</Early>"));
    EXPECT_EQ(settingsStore().count, SETTINGS_CAPACITY);
    EXPECT_STREQ(getSetting("Early"), "from the file");  // already there: still read
    // Early holds the first place and k0 to k998 the 999 after it, which puts k998 in the last of
    // the 1000 places.
    EXPECT_STREQ(getSetting("k998"), "v");

    // A new key set by the program does not fail in this full store: it takes the last place from
    // k998, which came from the file.
    ASSERT_TRUE(setSetting("ShowHints", "Off"));
    ASSERT_TRUE(setSetting("k5", "set"));  // the program's from now on: with Early and ShowHints, three
    EXPECT_EQ(getSetting("k998"), nullptr);
    EXPECT_EQ(settingsStore().entries[SETTINGS_CAPACITY - 1].name, "ShowHints");
    // With three places already the program's, 997 new keys can still push out entries that came
    // from the file. The next one finds nothing left to replace.
    for (int i = 0; i < SETTINGS_CAPACITY - 3; ++i) ASSERT_TRUE(setSettingInt(("n" + std::to_string(i)).c_str(), i));
    EXPECT_FALSE(setSetting("OneMore", "x"));  // every place is the program's
    EXPECT_STREQ(getSetting("Early"), "from the file");
    EXPECT_STREQ(getSetting("k5"), "set");
    EXPECT_STREQ(getSetting("ShowHints"), "Off");
}

TEST_F(SettingsStoreTest, WritesTheFixedLayout) {
    setSetting("ScreenMode", "Window Mode");
    setSetting("Plays", "3");
    ASSERT_TRUE(save());
    // Comparing the whole text pins the declaration, the tabs, the line ends and the order, which
    // is the order the keys were first set in.
    EXPECT_EQ(readText("data/config.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              "<VantorXML>\n"
              "\t<ScreenMode>Window Mode</ScreenMode>\n"
              "\t<Plays>3</Plays>\n"
              "</VantorXML>\n");
}

TEST_F(SettingsStoreTest, ReaderPicksTagAndTextPairs) {
    // The value of a is trimmed to "1", the empty b makes no entry, and A then replaces a under
    // its new spelling, which leaves one entry.
    ASSERT_TRUE(load("<r><a> 1 </a><b></b><A>2</A></r>"));
    EXPECT_EQ(usedCount(), 1);
    EXPECT_EQ(settingsStore().entries[0].name, "A");
    EXPECT_STREQ(getSetting("a"), "2");

    clearSettings();
    // A line break inside a value reads as a space, and the two bytes C3 A9 become the single byte
    // E9 both at the end of a value and in its middle.
    ASSERT_TRUE(load("<x>\n<Name>two\nlines</Name><End>caf\xC3\xA9</End><Mid>a\xC3\xA9z</Mid>"));
    EXPECT_STREQ(getSetting("Name"), "two lines");
    EXPECT_STREQ(getSetting("End"), "caf\xE9");
    EXPECT_STREQ(getSetting("Mid"), "a\xE9z");

    clearSettings();
    setSetting("Keep", "me");
    // No declaration or root element is needed for a pair to be read.
    ASSERT_TRUE(load("<soundvolume>Off</soundvolume>"));
    EXPECT_STREQ(getSetting("SoundVolume"), "Off");
    EXPECT_STREQ(getSetting("Keep"), "me");  // loading adds to the store
    EXPECT_FALSE(loadSettingsFile("nothing.xml", OPEN_IN_WRITE_FOLDER));
    EXPECT_STREQ(getSetting("Keep"), "me");
}

TEST_F(SettingsStoreTest, SpecialCharactersRoundTrip) {
    const char* tricky = "<Tom & \"Jerry\">";
    setSetting("LastNameEntry", tricky);
    // Keys are escaped as well as values, since a bare & in a tag would not be valid XML.
    setSetting("a&b", "x");
    ASSERT_TRUE(save());
    EXPECT_NE(readText("data/config.xml").find("<LastNameEntry>&lt;Tom &amp; \"Jerry\"&gt;</LastNameEntry>"),
              std::string::npos);
    clearSettings();
    ASSERT_TRUE(load(readText("data/config.xml")));
    EXPECT_STREQ(getSetting("LastNameEntry"), tricky);
    EXPECT_STREQ(getSetting("a&b"), "x");
}

// The file is UTF-8 and the values Latin-1: each byte above 127 is written
// as its two bytes and read back as it was, next to the escapes.
TEST_F(SettingsStoreTest, LatinOneValuesAreWrittenAsUtf8AndReadBack) {
    std::string everyByte;  // from '!': the reader takes controls for spaces and trims a value's spaces
    // These 223 bytes stay under the 255-character limit, so a difference after reading cannot
    // come from cutting.
    for (int b = '!'; b < 256; ++b) everyByte += char(b);
    setSetting("LastNameEntry", "Jos\xE9 & Zo\xEB");
    setSetting("Every", everyByte.c_str());
    setSetting("Caf\xE9", "tag");
    ASSERT_TRUE(save());
    const std::string text = readText("data/config.xml");
    EXPECT_NE(text.find("<LastNameEntry>Jos\xC3\xA9 &amp; Zo\xC3\xAB</LastNameEntry>"), std::string::npos) << text;
    EXPECT_NE(text.find("<Caf\xC3\xA9>tag</Caf\xC3\xA9>"), std::string::npos) << text;
    // Bytes 80 to BF are written after a C2 and bytes C0 to FF after a C3, so A0 becomes C2 A0 and
    // FF becomes C3 BF. This line and the next look at both groups.
    EXPECT_NE(text.find("\xC2\xA0\xC2\xA1"), std::string::npos) << text;
    EXPECT_NE(text.find("\xC3\xBE\xC3\xBF<"), std::string::npos) << text;
    clearSettings();
    ASSERT_TRUE(load(text));
    EXPECT_STREQ(getSetting("LastNameEntry"), "Jos\xE9 & Zo\xEB");
    EXPECT_EQ(std::string(getSetting("Every")), everyByte);
    EXPECT_STREQ(getSetting("Caf\xE9"), "tag");
}

// What Latin-1 cannot hold reads as '?': a character beyond it, and each run of
// bytes that is not UTF-8, the reader going on at the first byte that may
// start a character. Nothing else of the value or the file is lost.
TEST_F(SettingsStoreTest, CharactersBeyondLatinOneAndBytesThatAreNotUtf8ReadAsQuestionMarks) {
    struct Case {
        const char* what;
        std::string value;  // as the file holds it
        std::string read;   // as the store keeps it
    };
    // The count of question marks shows where reading resumes. E2 82 is a proper beginning of a
    // longer character, so the cut piece gives one mark. C0 can begin nothing and A0 may not
    // follow ED, so there each byte gives its own.
    const Case cases[] = {
        {"Latin-1 letters", "Zo\xC3\xAB", "Zo\xEB"},
        {"a letter beyond Latin-1", "\xC5\x81ukasz", "?ukasz"},
        {"the euro sign", "5 \xE2\x82\xAC", "5 ?"},
        {"an emoji",
         "a\xF0\x9F\x98\x80"
         "b",
         "a?b"},
        {"a name written in Latin-1, not UTF-8", "Jos\xE9", "Jos?"},
        {"a sequence cut by the next character", "x\xE2\x82y", "x?y"},
        {"a sequence cut by the end of the value", "x\xC3", "x?"},
        {"stray continuation bytes", "\x80\xBF.", "??."},
        {"an overlong '<'", "\xC0\xBC", "??"},
        {"a surrogate", "\xED\xA0\x80", "???"},
        {"a UTF-8 byte-order mark in a value", "\xEF\xBB\xBFv", "?v"},
    };
    for (const Case& c : cases) {
        clearSettings();
        ASSERT_TRUE(load("<VantorXML><Key>" + c.value + "</Key><After>1</After></VantorXML>")) << c.what;
        const char* value = getSetting("Key");
        ASSERT_NE(value, nullptr) << c.what;
        EXPECT_EQ(std::string(value), c.read) << c.what;
        // A sequence cut short just before the closing tag must not swallow its "<", or this next
        // pair would be lost.
        EXPECT_STREQ(getSetting("After"), "1") << c.what;
    }
    // The byte-order mark a text editor may put before the declaration changes nothing.
    clearSettings();
    ASSERT_TRUE(
        load("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VantorXML><Plays>3</Plays></VantorXML>"));
    EXPECT_STREQ(getSetting("Plays"), "3");
    // The declaration and the root element have no text of their own, so neither becomes an entry.
    EXPECT_EQ(usedCount(), 1);
}

TEST_F(SettingsStoreTest, LongTagsAndValuesAreCutAt255) {
    const std::string longValue(300, 'v');
    ASSERT_TRUE(load("<Key>" + longValue + "</Key><" + std::string(400, 't') + ">x</t>"));
    EXPECT_EQ(std::string(getSetting("Key")), std::string(255, 'v'));
    // The cut name is the key from then on, so the lookup uses 255 letters and not the 400 in the
    // file.
    EXPECT_STREQ(getSetting(std::string(255, 't').c_str()), "x");

    // Escapes count as one character each, so 255 of them still fit.
    clearSettings();
    setSetting("Amps", std::string(255, '&').c_str());
    ASSERT_TRUE(save());
    clearSettings();
    ASSERT_TRUE(load(readText("data/config.xml")));
    EXPECT_EQ(std::string(getSetting("Amps")), std::string(255, '&'));
}

TEST_F(SettingsStoreTest, FailedSaveKeepsThePreviousFile) {
    setSetting("Plays", "1");
    ASSERT_TRUE(save());
    const std::string before = readText("data/config.xml");
    setSetting("Plays", "2");
    // The budget is lowered for this one save and put back right after it.
    fake.writeBudget = 50;
    EXPECT_FALSE(save());
    fake.writeBudget = -1;
    EXPECT_EQ(readText("data/config.xml"), before);
    EXPECT_STREQ(getSetting("Plays"), "2");  // memory is unaffected
}

// Damaged files give what can be read, never a crash.
TEST_F(SettingsStoreTest, DamagedFiles) {
    // The fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string garbage(4096, '\0');
    for (char& c : garbage) c = char(rng());
    // A value runs up to the next "<", so "7>8" stays whole, and "9" with no "<" after it is not
    // stored. Nul bytes read as spaces. That row passes its length, 19, because a plain literal
    // would end at the first nul, and it is split before the 2 so that the digit does not join the
    // escape.
    struct Case {
        const char* what;
        std::string text;
        const char* key;     // a key to look up, or nullptr
        const char* expect;  // its value, or nullptr for absent
    } cases[] = {
        {"empty file", "", "Plays", nullptr},
        {"binary garbage", garbage, nullptr, nullptr},
        {"unbalanced open brackets", "<<<Plays>>>7<<<", "Plays", nullptr},
        {"closing bracket inside a value", "<Plays>7>8</Plays>", "Plays", "7>8"},
        {"text after the last bracket", "<Plays>9", "Plays", nullptr},
        {"no tags at all", "just some words", "Plays", nullptr},
        {"10000-character tag", "<" + std::string(10000, 'k') + ">v</k><Plays>4</Plays>", "Plays", "4"},
        {"huge file", std::string(3 << 20, 'x') + "<Plays>5</Plays>", "Plays", "5"},
        {"nul bytes",
         std::string("<Plays>1\0\0"
                     "2</Plays>",
                     19),
         "Plays", "1  2"},
    };
    for (const Case& c : cases) {
        clearSettings();
        // Even an empty file counts as loaded.
        EXPECT_TRUE(load(c.text)) << c.what;
        if (c.key) {
            const char* v = getSetting(c.key);
            if (c.expect)
                EXPECT_STREQ(v, c.expect) << c.what;
            else
                EXPECT_EQ(v, nullptr) << c.what;
        }
        // The limits must hold for every entry, including those that garbage happens to produce.
        for (int i = 0; i < settingsStore().count; ++i) {
            EXPECT_LE(settingsStore().entries[i].name.size(), size_t(SETTINGS_TEXT_LIMIT)) << c.what;
            EXPECT_LE(settingsStore().entries[i].value.size(), size_t(SETTINGS_TEXT_LIMIT)) << c.what;
        }
    }
    EXPECT_EQ(openFileCount(), 0);
}

}  // namespace
}  // namespace br
