// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "base/settings_store.h"
#include "base/strings.h"
#include "support/test_services.h"

namespace br {
namespace {

// Checks that settings survive the trip between config.xml and the global values optionValue,
// launchCount and playerName. A test usually writes a file body through loadFrom, inspects or
// changes the globals, calls saveSettings and then searches the text from file() or loads again.
// Because those globals outlive a test object, they are reset both before and after each test.
class GameSettings : public test::FileFixture {
protected:
    void SetUp() override {
        FileFixture::SetUp();
        resetSettingsValues();
    }
    void TearDown() override {
        clearSettings();
        resetSettingsValues();
        FileFixture::TearDown();
    }
    // The body goes in verbatim, so callers supply the tabs, the line ends and any escaping such
    // as &amp;. Nothing is reset first: a second call in one test loads over the values the
    // previous one left.
    void loadFrom(const std::string& body) {
        writeText("data/config.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VantorXML>\n" + body + "</VantorXML>\n");
        loadSettings();
    }
    std::string file() const { return readText("data/config.xml"); }
};

TEST_F(GameSettings, MissingFileGivesDefaultsAndTheSaveCreatesIt) {
    loadSettings();
    // Listed in option index order, one entry per option. The loop runs to OPTION_COUNT, so a new
    // option needs its default added here.
    const int32_t defaults[] = {0, SOUND_NORMAL, 0, BALLS_SHAPES, HINTS_SHOW_ALL};
    for (int i = 0; i < OPTION_COUNT; ++i) EXPECT_EQ(optionValue[i], defaults[i]) << i;
    EXPECT_EQ(launchCount, 1);
    EXPECT_STREQ(playerName, "");
    ASSERT_TRUE(saveSettings());
    // The whole file is compared, which pins key order, indentation and spelling. No LastNameEntry
    // appears because the player name is empty.
    EXPECT_EQ(file(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              "<VantorXML>\n"
              "\t<ScreenMode>Window Mode</ScreenMode>\n"
              "\t<SoundVolume>Normal</SoundVolume>\n"
              "\t<EffectsLevel>Full</EffectsLevel>\n"
              "\t<BallsType>Shapes</BallsType>\n"
              "\t<Plays>1</Plays>\n"
              "\t<ShowHints>Show All</ShowHints>\n"
              "</VantorXML>\n");
}

TEST_F(GameSettings, ValuesAreReadByNameIgnoringCase) {
    loadFrom(
        "\t<SoundVolume>QUIET</SoundVolume>\n\t<BallsType>Round</BallsType>\n"
        "\t<ScreenMode>fullscreen</ScreenMode>\n\t<ShowHints>Reset Hints</ShowHints>\n");
    EXPECT_EQ(optionValue[OPTION_SOUND], SOUND_QUIET);
    EXPECT_EQ(optionValue[OPTION_BALLS], BALLS_SHAPES);  // "Round" names no value
    EXPECT_EQ(optionValue[OPTION_DISPLAY], 1);
    EXPECT_EQ(optionValue[OPTION_HINTS], HINTS_RESET);
    ASSERT_TRUE(saveSettings());
    // Saving writes each value's own spelling, not the text that was read: QUIET comes back as
    // Quiet, and the unknown Round is replaced by the default Shapes.
    EXPECT_NE(file().find("<SoundVolume>Quiet</SoundVolume>"), std::string::npos);
    EXPECT_NE(file().find("<BallsType>Shapes</BallsType>"), std::string::npos);
    EXPECT_NE(file().find("<ScreenMode>Fullscreen</ScreenMode>"), std::string::npos);
}

TEST_F(GameSettings, NewKeysFollowTheKeysReadAndUnknownKeysSurvive) {
    loadFrom("\t<Plays>5</Plays>\n\t<InfoTip3>2</InfoTip3>\n\t<Custom>kept</Custom>\n");
    EXPECT_EQ(launchCount, 5);
    ASSERT_TRUE(saveSettings());
    const std::string text = file();
    const size_t custom = text.find("<Custom>kept</Custom>");
    const size_t hints = text.find("<ShowHints>Show All</ShowHints>");
    ASSERT_NE(custom, std::string::npos);
    ASSERT_NE(hints, std::string::npos);
    // Custom was in the file and ShowHints was not, so the added key must come after it.
    EXPECT_LT(custom, hints);
    EXPECT_NE(text.find("<InfoTip3>2</InfoTip3>"), std::string::npos);
}

// A file of thousands of keys (a damaged or a hostile one) gives the defaults,
// and the options chosen afterwards are still written and read back.
TEST_F(GameSettings, AFileOfThousandsOfKeysLeavesRoomForTheGamesOwn) {
    std::string body;
    // The filler is three times SETTINGS_CAPACITY and precedes the real keys, so the store is full
    // before they are reached.
    for (int i = 0; i < 3 * SETTINGS_CAPACITY; ++i) body += "\t<Key" + std::to_string(i) + ">1</Key>\n";
    loadFrom(body + "\t<SoundVolume>Quiet</SoundVolume>\n\t<ShowHints>Off</ShowHints>\n");
    EXPECT_EQ(optionValue[OPTION_SOUND], SOUND_QUIET);  // a key the game put there first is read
    // The file says Off, yet the default stands; the option must still be savable below.
    EXPECT_EQ(optionValue[OPTION_HINTS], HINTS_SHOW_ALL);
    optionValue[OPTION_HINTS] = HINTS_OFF;
    strCopy(playerName, sizeof playerName, "Wren");
    ASSERT_TRUE(saveSettings());
    // Without this reset the checks after the reload would pass on the values just assigned.
    resetSettingsValues();
    loadSettings();
    EXPECT_EQ(optionValue[OPTION_SOUND], SOUND_QUIET);
    EXPECT_EQ(optionValue[OPTION_HINTS], HINTS_OFF);
    EXPECT_STREQ(playerName, "Wren");
}

TEST_F(GameSettings, LaunchCountIsAtLeastOne) {
    for (const char* plays : {"-4", "zero", "0"}) {
        loadFrom(std::string("\t<Plays>") + plays + "</Plays>\n");
        EXPECT_EQ(launchCount, 1) << plays;
    }
    loadFrom("\t<Plays>-4</Plays>\n");
    // The count is raised to 1 on loading, so one more gives 2. Had -4 been kept until the save,
    // the increment would have made it -3.
    ++launchCount;  // as start-up does
    ASSERT_TRUE(saveSettings());
    EXPECT_NE(file().find("<Plays>2</Plays>"), std::string::npos);
}

TEST_F(GameSettings, PlayerNameIsKeptAndNeverErased) {
    loadFrom("\t<LastNameEntry>Ada &amp; Bob</LastNameEntry>\n");
    EXPECT_STREQ(playerName, "Ada & Bob");
    // An empty name at save time must leave the stored one in place.
    playerName[0] = 0;
    ASSERT_TRUE(saveSettings());
    EXPECT_NE(file().find("<LastNameEntry>Ada &amp; Bob</LastNameEntry>"), std::string::npos);

    // The name entry takes 20 characters; a longer stored name is cut to them.
    loadFrom("\t<LastNameEntry>Twenty Characters Ok</LastNameEntry>\n");
    EXPECT_STREQ(playerName, "Twenty Characters Ok");
    loadFrom("\t<LastNameEntry>Twenty Characters Ok and more</LastNameEntry>\n");
    EXPECT_STREQ(playerName, "Twenty Characters Ok");

    // Angle brackets would break the markup if written raw, so this name tests escaping on save
    // and unescaping on load.
    strcpy(playerName, "<Eve>");
    ASSERT_TRUE(saveSettings());
    playerName[0] = 0;
    loadSettings();
    EXPECT_STREQ(playerName, "<Eve>");
}

// Every value of every option is stored under its own name and read back as
// itself; the names are part of config.xml's format and written out here.
TEST_F(GameSettings, EveryValueIsStoredByItsOwnNameAndReadBack) {
    struct Case {
        int option;
        int32_t value;
        const char* stored;
    };
    const Case cases[] = {
        {OPTION_DISPLAY, 0, "Window Mode"},       {OPTION_DISPLAY, 1, "Fullscreen"},
        {OPTION_SOUND, SOUND_LOUD, "Loud"},       {OPTION_SOUND, SOUND_NORMAL, "Normal"},
        {OPTION_SOUND, SOUND_LOWER, "Lower"},     {OPTION_SOUND, SOUND_QUIET, "Quiet"},
        {OPTION_SOUND, SOUND_OFF, "Off"},         {OPTION_EFFECTS, 0, "Full"},
        {OPTION_EFFECTS, 1, "Reduced"},           {OPTION_BALLS, BALLS_PLAIN, "Plain"},
        {OPTION_BALLS, BALLS_SHAPES, "Shapes"},   {OPTION_HINTS, HINTS_SHOW_ALL, "Show All"},
        {OPTION_HINTS, HINTS_AUTO, "Auto Hints"}, {OPTION_HINTS, HINTS_RESET, "Reset Hints"},
        {OPTION_HINTS, HINTS_OFF, "Off"},
    };
    for (const Case& c : cases) {
        // From the second round on, this loads the file the previous round saved, so other options
        // keep their earlier values. Only the option under test is checked.
        loadSettings();
        optionValue[c.option] = c.value;
        ASSERT_TRUE(saveSettings());
        const std::string key = OPTION_KEYS[c.option];
        // The key is part of the search because Off is a value of both the sound and the hints
        // option.
        EXPECT_NE(file().find("<" + key + ">" + c.stored + "</" + key + ">"), std::string::npos) << c.stored;
        // Store and values are both emptied so that the next load has only the file to draw on.
        // For a default such as SOUND_NORMAL the reset gives the same number, and the text check
        // above is what proves the name was written.
        clearSettings();
        resetSettingsValues();
        loadSettings();
        EXPECT_EQ(optionValue[c.option], c.value) << c.stored;
        clearSettings();
        resetSettingsValues();
    }
}

}  // namespace
}  // namespace br
