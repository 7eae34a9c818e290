// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "config.xml" pinned by its known text: read into the options, the name, the
// launch count and the hints' counts, and written from them as exactly that
// text. Then the reader's limits, each at its edge and one past it.
#include <filesystem>
#include <string>

#include "base/settings_store.h"
#include "base/strings.h"
#include "stage/hints.h"
#include "stage/settings.h"
#include "support/test_services.h"

namespace br::test {
namespace {

// As the game writes it: the keys start-up seeds first, the hints' counts
// (InfoTip1 ... InfoTip8 for hint slots 0 ... 7), then the keys the options
// add; "<", ">" and "&" escaped, and the name's Latin-1 letters above 127 as
// UTF-8, as the declaration says. Written by hand.
std::string knownConfig(const char* nameInFile) {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
               "<VantorXML>\n"
               "\t<ScreenMode>Fullscreen</ScreenMode>\n"
               "\t<SoundVolume>Quiet</SoundVolume>\n"
               "\t<EffectsLevel>Reduced</EffectsLevel>\n"
               "\t<BallsType>Plain</BallsType>\n"
               "\t<Plays>42</Plays>\n"
               "\t<InfoTip1>12</InfoTip1>\n"
               "\t<InfoTip2>3</InfoTip2>\n"
               "\t<InfoTip3>1</InfoTip3>\n"
               "\t<InfoTip4>0</InfoTip4>\n"
               "\t<InfoTip5>7</InfoTip5>\n"
               "\t<InfoTip6>2</InfoTip6>\n"
               "\t<InfoTip7>3</InfoTip7>\n"
               "\t<InfoTip8>3</InfoTip8>\n"
               "\t<ShowHints>Off</ShowHints>\n"
               "\t<LastNameEntry>") +
           nameInFile +
           "</LastNameEntry>\n"
           "</VantorXML>\n";
}

// The name as the file holds it and as the game does (Latin-1).
struct KnownName {
    const char* inFile;
    const char* inGame;
};
const KnownName KNOWN_NAMES[] = {
    {"Tom &amp; &lt;Jo&gt;", "Tom & <Jo>"},
    {"Jos\xC3\xA9 &amp; Zo\xC3\xAB \xC3\x86\xC3\xBF", "Jos\xE9 & Zo\xEB \xC6\xFF"},
};
const int32_t KNOWN_OPTIONS[OPTION_COUNT] = {1, SOUND_QUIET, 1, BALLS_PLAIN, HINTS_OFF};
const int16_t KNOWN_SHOWN[] = {12, 3, 1, 0, 7, 2, 3, 3};

class ConfigFile : public FileFixture {
protected:
    void SetUp() override {
        FileFixture::SetUp();
        resetSettingsValues();
        registerGameHints();
    }
    void TearDown() override {
        releaseHints();
        clearSettings();
        resetSettingsValues();
        FileFixture::TearDown();
    }
};

TEST_F(ConfigFile, KnownTextIsReadIntoTheSettings) {
    for (const KnownName& name : KNOWN_NAMES) {
        resetSettingsValues();
        writeText("data/config.xml", knownConfig(name.inFile));
        loadSettings();
        loadHintCounts();
        for (int i = 0; i < OPTION_COUNT; ++i) EXPECT_EQ(optionValue[i], KNOWN_OPTIONS[i]) << OPTION_KEYS[i];
        EXPECT_EQ(launchCount, 42);
        EXPECT_STREQ(playerName, name.inGame);
        for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(hints[slot].shownCount, KNOWN_SHOWN[slot]) << slot;
    }
}

TEST_F(ConfigFile, TheSettingsAreWrittenAsTheKnownText) {
    for (const KnownName& name : KNOWN_NAMES) {
        std::filesystem::remove(root / "data" / "config.xml");
        resetSettingsValues();
        loadSettings();  // no file: the start-up keys
        for (int i = 0; i < OPTION_COUNT; ++i) optionValue[i] = KNOWN_OPTIONS[i];
        launchCount = 42;
        strCopy(playerName, sizeof playerName, name.inGame);
        for (int slot = 0; slot < 8; ++slot) hints[slot].shownCount = KNOWN_SHOWN[slot];
        saveHintCounts();
        ASSERT_TRUE(saveSettings());
        EXPECT_EQ(readText("data/config.xml"), knownConfig(name.inFile));
    }
}

// The reader never refuses a file; it keeps at most 255 characters of a tag or
// a value (an escape or a UTF-8 sequence counting as one), gathering at most
// five raw bytes for each. Each row is an edge the reader keeps whole and one byte past it.
TEST_F(ConfigFile, EachLimitOfTheReaderHoldsAtItsEdge) {
    const auto repeat = [](const char* piece, int times) {
        std::string s;
        for (int i = 0; i < times; ++i) s += piece;
        return s;
    };
    const std::string v255(255, 'v'), amps255 = repeat("&amp;", 255);
    struct Case {
        const char* limit;
        std::string tag, value;              // as the file holds them
        std::string expectTag, expectValue;  // as the store keeps them
    };
    const Case cases[] = {
        {"a value of 255 characters", "Key", v255, "Key", v255},
        {"a value of 256 characters", "Key", v255 + "w", "Key", v255},
        {"a tag of 255 characters", std::string(255, 't'), "x", std::string(255, 't'), "x"},
        {"a tag of 256 characters", std::string(256, 't'), "x", std::string(255, 't'), "x"},
        {"255 escapes, all the raw room", "Key", amps255, "Key", std::string(255, '&')},
        {"255 escapes and raw bytes past the room", "Key", amps255 + std::string(2000, 'w'), "Key",
         std::string(255, '&')},
        {"255 Latin-1 letters in UTF-8", "Key", repeat("\xC3\xA9", 255), "Key", std::string(255, '\xE9')},
        {"256 Latin-1 letters in UTF-8", "Key", repeat("\xC3\xA9", 256), "Key", std::string(255, '\xE9')},
        {"255 emoji, four bytes each, beyond Latin-1", "Key", repeat("\xF0\x9F\x98\x80", 255), "Key",
         std::string(255, '?')},
        {"255 emoji and raw bytes past the room", "Key", repeat("\xF0\x9F\x98\x80", 255) + std::string(2000, 'w'),
         "Key", std::string(255, '?')},
    };
    for (const Case& c : cases) {
        clearSettings();
        writeText("data/config.xml", "<VantorXML><" + c.tag + ">" + c.value + "</" + c.tag + "><After>1</After>");
        ASSERT_TRUE(loadSettingsFile("config.xml", OPEN_IN_WRITE_FOLDER)) << c.limit;
        const char* value = getSetting(c.expectTag.c_str());
        ASSERT_NE(value, nullptr) << c.limit;
        EXPECT_EQ(value, c.expectValue) << c.limit;
        EXPECT_EQ(settingsStore().entries[0].name, c.expectTag) << c.limit;
        EXPECT_STREQ(getSetting("After"), "1") << c.limit << ": the rest of the file is read as before";
    }
}

}  // namespace
}  // namespace br::test
