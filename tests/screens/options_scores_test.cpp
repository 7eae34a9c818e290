// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Options and High Scores screens in the real program on the headless back
// end, reached from the title: what they offer, what their buttons change, what
// the player hears and what lands in "config.xml" and "scores.vhs". The real
// screens run wrapped: each frame notes the sounds it started, the Options
// frames note the look of the balls, and the title notes the settings file it
// finds on coming back from Options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/catalog.h"
#include "base/file_layer.h"
#include "base/settings_store.h"
#include "content/sprite_slots.h"
#include "game/high_scores.h"
#include "gfx/sprites.h"
#include "platform/backend.h"
#include "platform/headless/headless_wave_output.h"
#include "screens/game_over_screen.h"
#include "screens/high_scores_screen.h"
#include "screens/options_screen.h"
#include "screens/screens.h"
#include "screens/title_screen.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "support/scenes.h"

namespace br {
namespace {

namespace fs = std::filesystem;
using namespace scenes;

struct Heard {
    int screen;
    int slot;
    int volume;
    bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* os) {
    *os << "screen " << h.screen << " slot " << h.slot << " volume " << h.volume;
}

struct BallLook {
    int balls;           // the Balls option after the frame
    uint64_t hash;       // of Classic's first ball sprite's pixels after the frame
    uint64_t boardHash;  // of the board's first ball sprite's (the rule set in play's art)
};

std::vector<Heard> heard;
std::vector<BallLook> ballLooks;
std::string configOnReturn;  // config.xml as the title's first frame after Options found it
fs::path watchedSave;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

template <int SCREEN, void (*RUN)()>
void listened() {
    auto* wave = dynamic_cast<platform::HeadlessWaveOutput*>(&platform::waveOutput());
    const int before = wave ? wave->plays : 0;
    RUN();
    if (!wave) return;
    for (int back = wave->plays - before - 1; back >= 0; --back)
        if (const platform::HeadlessWavePlay* play = wave->recentPlay(back))
            heard.push_back({SCREEN, int(play->slot), int(play->volume)});
}

uint64_t ballHash(SpriteId ball) {
    const uint8_t* pixels = spritePixels(ball);
    if (!pixels) return 0;
    uint64_t hash = 1469598103934665603ull;
    const int32_t bytes = spriteWidth(ball) * spriteHeight(ball) * 2;
    for (int32_t i = 0; i < bytes; ++i) hash = (hash ^ pixels[i]) * 1099511628211ull;
    return hash;
}

void watchedOptions() {
    listened<SCREEN_OPTIONS, runOptions>();
    ballLooks.push_back({int(optionValue[OPTION_BALLS]), ballHash(SPRITE_FIRST_BALL), ballHash(SPRITE_BOARD_BALL)});
}

void watchedTitle() {
    listened<SCREEN_TITLE, runTitle>();
    if (screenManager.previousScreen == SCREEN_OPTIONS && configOnReturn.empty())
        configOnReturn = readFile(watchedSave / SETTINGS_FILE);
}

void registerWatched() {
    registerGameScreens();
    registerScreen(SCREEN_TITLE, enterTitle, watchedTitle);
    registerScreen(SCREEN_OPTIONS, enterOptions, watchedOptions);
    registerScreen(SCREEN_HI_SCORES, enterHighScores, listened<SCREEN_HI_SCORES, runHighScores>);
    registerScreen(SCREEN_GAME_OVER, enterGameOver, listened<SCREEN_GAME_OVER, runGameOver>);
}

// Stand-ins for the screens on the way to Options from a game: Choose Level
// opens the In-Game Menu on a tap, and the menu opens Options.
bool enterStandIn(uint8_t) { return true; }
template <int NEXT>
void openOnTap() {
    if (popStylusEvent().type == EVENT_RELEASE) switchScreen(NEXT);
}
void registerWithMenuStandIn() {
    registerWatched();
    registerScreen(SCREEN_CHOOSE_LEVEL, enterStandIn, openOnTap<SCREEN_IN_GAME_MENU>);
    registerScreen(SCREEN_IN_GAME_MENU, enterStandIn, openOnTap<SCREEN_OPTIONS>);
}

// Taps where the buttons stand (their top edge plus half a button).
constexpr char TAP_HIGH_SCORES[] = "tap 120 144";
constexpr char TAP_OPTIONS[] = "tap 120 178";
constexpr char TAP_SOUND[] = "tap 120 127";
constexpr char TAP_BALLS[] = "tap 120 151";
constexpr char TAP_OPTIONS_BACK[] = "tap 120 292";
constexpr char TAP_SCORES_BACK[] = "tap 70 299";
constexpr char TAP_RESET[] = "tap 165 299";
constexpr char TAP_YES[] = "tap 75 172";
constexpr char TAP_NO[] = "tap 165 172";

constexpr int WOBBLE_1 = 1, WOBBLE_2 = 2;  // the sound numbers, written out

class OptionsAndScores : public testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-options-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        watchedSave = dir / "save";
        heard.clear();
        ballLooks.clear();
        configOnReturn.clear();
        registerScreens = registerWatched;
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        fs::remove_all(dir);
    }

    // A save folder past the first launches with these settings stored too.
    void prepare(void (*layOut)(), std::vector<std::pair<const char*, const char*>> settings = {}) {
        ASSERT_TRUE(prepareFolder(dir / "save", layOut));
        for (const auto& [key, value] : settings) ASSERT_TRUE(setSetting(key, value));
        ASSERT_TRUE(saveSettingsFile(SETTINGS_FILE, OPEN_WRITE | OPEN_IN_WRITE_FOLDER));
    }
    // Plays the timed script lines from the title; each dump is (time, file name).
    int play(const std::string& script, int closeAt, std::vector<std::pair<int, std::string>> dumps = {}) {
        std::ofstream(dir / "script.txt") << script << closeAt << " close\n";
        std::vector<std::string> args = {"--script", (dir / "script.txt").string()};
        for (const auto& [ms, name] : dumps)
            args.insert(args.end(), {"--state-at", std::to_string(ms), (dir / name).string()});
        return runHeadless(dir / "save", BEADRANKS_TEST_DATA_DIR, args);
    }
    std::string dump(const std::string& name) { return readFile(dir / name); }

public:
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    static std::string at(int ms, const char* tap) { return std::to_string(ms) + " " + tap + "\n"; }
    static std::string widget(int slot, const char* text, int state, int x, int y) {
        return "{\"slot\":" + std::to_string(slot) + ",\"kind\":\"button\",\"text\":\"" + text +
               "\",\"state\":" + std::to_string(state) + ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
               "}";
    }
    static std::vector<Heard> heardOn(int screen) {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.screen == screen) out.push_back(h);
        return out;
    }
};

TEST_F(OptionsAndScores, OptionsTurnSoundAndBallsAndBackWritesThemLeavingTheOtherOptionsAlone) {
    prepare(nullptr, {{"ScreenMode", "Fullscreen"}, {"EffectsLevel", "Reduced"}, {"ShowHints", "Auto Hints"}});
    // Sound: Normal -> Off (silent) -> Normal (heard) -> Off; Balls: Shapes -> Plain; Back, silent with Sound Off.
    const std::string script = at(300, TAP_OPTIONS) + at(1000, TAP_SOUND) + at(1300, TAP_SOUND) + at(1600, TAP_SOUND) +
                               at(1900, TAP_BALLS) + at(2400, TAP_OPTIONS_BACK);
    ASSERT_EQ(play(script, 3000, {{800, "options.json"}, {2200, "changed.json"}, {2900, "back.json"}}), 0);

    const std::string options = dump("options.json"), changed = dump("changed.json"), back = dump("back.json");
    EXPECT_TRUE(has(options, "\"screen\":10,")) << options;
    EXPECT_TRUE(has(options, widget(0, "Back", 1, 120, 280))) << options;
    EXPECT_TRUE(has(options, widget(2, "Sound: Normal", 1, 120, 115))) << options;
    EXPECT_TRUE(has(options, widget(4, "Balls: Shapes", 1, 120, 139))) << options;
    EXPECT_TRUE(has(changed, widget(2, "Sound: Off", 1, 120, 115))) << changed;
    EXPECT_TRUE(has(changed, widget(4, "Balls: Plain", 1, 120, 139))) << changed;
    EXPECT_TRUE(has(back, "\"screenName\":\"Title\"")) << back;

    // The title's Options entry at Normal, then on Options only the turn back to Normal, at that same volume.
    ASSERT_EQ(heardOn(SCREEN_TITLE).size(), 1u);
    const Heard opening = heardOn(SCREEN_TITLE)[0];
    EXPECT_EQ(opening.slot, WOBBLE_1);
    EXPECT_EQ(heardOn(SCREEN_OPTIONS), (std::vector<Heard>{{SCREEN_OPTIONS, WOBBLE_1, opening.volume}}));

    // Back wrote the settings before the title's first frame; the options without a button kept their values.
    for (const char* line :
         {"<SoundVolume>Off</SoundVolume>", "<BallsType>Plain</BallsType>", "<ScreenMode>Fullscreen</ScreenMode>",
          "<EffectsLevel>Reduced</EffectsLevel>", "<ShowHints>Auto Hints</ShowHints>"})
        EXPECT_TRUE(has(configOnReturn, line)) << line << " in\n" << configOnReturn;
}

// The Language button on a German desktop: Automatic (German), English,
// each of the others and Automatic again. Each choice shows at once, English
// chosen is English whatever the desktop speaks, and the choice last left
// with Back is the next run's, Automatic included.
TEST_F(OptionsAndScores, TheLanguageChosenShowsAtOnceAndIsTheNextRunsAutomaticIncluded) {
    const DesktopLocale desktop("de_DE.UTF-8");
    prepare(nullptr);
    const std::string german = poTranslation("de", "Language: %s"), automatic = poTranslation("de", "Automatic"),
                      playGame = poTranslation("de", "Play Game");
    ASSERT_FALSE(german.empty() || automatic.empty() || playGame.empty()) << "po/de.po lacks a text of the test";
    const std::string germanAutomatic = german.substr(0, german.find("%s")) + automatic;
    const auto languageButton = [](const std::string& text) { return widget(6, text.c_str(), 1, 120, 163); };
    constexpr char TAP_LANGUAGE[] = "tap 120 175";

    // English chosen: the Options and the title after them in English, and so is the next start.
    ASSERT_EQ(play(at(300, TAP_OPTIONS) + at(1000, TAP_LANGUAGE) + at(1400, TAP_OPTIONS_BACK), 2600,
                   {{800, "automatic.json"}, {1200, "english.json"}, {2400, "title.json"}}),
              0);
    EXPECT_TRUE(has(dump("automatic.json"), languageButton(germanAutomatic))) << dump("automatic.json");
    EXPECT_TRUE(has(dump("english.json"), languageButton("Language: English"))) << dump("english.json");
    EXPECT_TRUE(has(dump("english.json"), widget(0, "Back", 1, 120, 280))) << dump("english.json");
    EXPECT_TRUE(has(dump("title.json"), "\"text\":\"Play Game\"")) << dump("title.json");
    EXPECT_TRUE(has(readFile(dir / "save" / SETTINGS_FILE), "<Language>en</Language>"));

    // On from English through the other six to Automatic: German again, and so is the next start.
    std::string taps = at(300, TAP_OPTIONS);
    for (int i = 0; i < LANGUAGE_COUNT; ++i) taps += at(1000 + 300 * i, TAP_LANGUAGE);
    const int back = 1000 + 300 * LANGUAGE_COUNT;
    ASSERT_EQ(play(taps + at(back, TAP_OPTIONS_BACK), back + 1200,
                   {{800, "kept.json"}, {back - 100, "automatic-again.json"}, {back + 1000, "title-again.json"}}),
              0);
    EXPECT_TRUE(has(dump("kept.json"), languageButton("Language: English"))) << dump("kept.json");
    EXPECT_TRUE(has(dump("automatic-again.json"), languageButton(germanAutomatic))) << dump("automatic-again.json");
    EXPECT_TRUE(has(dump("title-again.json"), "\"text\":\"" + playGame + "\"")) << dump("title-again.json");
    ASSERT_EQ(play("", 600, {{400, "next-start.json"}}), 0);
    EXPECT_TRUE(has(dump("next-start.json"), "\"text\":\"" + playGame + "\"")) << dump("next-start.json");
    EXPECT_FALSE(has(readFile(dir / "save" / SETTINGS_FILE), "<Language>en</Language>"));
}

TEST_F(OptionsAndScores, OpenedFromTheInGameMenuBackReturnsToTheMenu) {
    prepare(nullptr);
    registerScreens = registerWithMenuStandIn;
    const std::string script = at(300, TAP_PLAY_GAME) + at(700, "tap 10 10") + at(1100, "tap 10 10") +
                               at(1500, TAP_BALLS) + at(1900, TAP_OPTIONS_BACK);
    ASSERT_EQ(play(script, 2600, {{1000, "menu.json"}, {1700, "options.json"}, {2300, "back.json"}}), 0);
    EXPECT_TRUE(has(dump("menu.json"), "\"screen\":2,")) << dump("menu.json");
    EXPECT_TRUE(has(dump("options.json"), widget(4, "Balls: Plain", 1, 120, 139))) << dump("options.json");
    EXPECT_TRUE(has(dump("back.json"), "\"screen\":2,")) << dump("back.json");
}

TEST_F(OptionsAndScores, EachBallsTapShowsTheOtherLookAtOnce) {
    prepare(nullptr);
    ASSERT_EQ(play(at(300, TAP_OPTIONS) + at(900, TAP_BALLS) + at(1300, TAP_BALLS), 1700), 0);
    ASSERT_FALSE(ballLooks.empty());
    // Shapes (the start value), Plain, Shapes: every frame's balls, Classic's
    // and the board's, are those of the option it ends with.
    std::vector<int> sequence;
    uint64_t looks[2] = {0, 0}, boardLooks[2] = {0, 0};
    for (const BallLook& look : ballLooks) {
        ASSERT_TRUE(look.balls == BALLS_PLAIN || look.balls == BALLS_SHAPES);
        if (sequence.empty() || sequence.back() != look.balls) sequence.push_back(look.balls);
        if (!looks[look.balls]) looks[look.balls] = look.hash;
        if (!boardLooks[look.balls]) boardLooks[look.balls] = look.boardHash;
        EXPECT_EQ(look.hash, looks[look.balls]) << "balls " << look.balls << " look like the other style";
        EXPECT_EQ(look.boardHash, boardLooks[look.balls]) << "the board's balls " << look.balls << " lag behind";
    }
    EXPECT_EQ(sequence, (std::vector<int>{BALLS_SHAPES, BALLS_PLAIN, BALLS_SHAPES}));
    for (const uint64_t* hashes : {looks, boardLooks}) {
        EXPECT_NE(hashes[BALLS_PLAIN], 0u);
        EXPECT_NE(hashes[BALLS_SHAPES], 0u);
        EXPECT_NE(hashes[BALLS_PLAIN], hashes[BALLS_SHAPES]);
    }
}

TEST_F(OptionsAndScores, AStoredLouderOrQuieterSoundIsShownAndTheFirstTapMakesItNormal) {
    struct Case {
        const char* stored;
        int percent;  // of the stored volume
    };
    for (const Case& c : {Case{"Loud", 100}, Case{"Lower", 60}, Case{"Quiet", 40}}) {
        SCOPED_TRACE(c.stored);
        heard.clear();
        prepare(nullptr, {{"SoundVolume", c.stored}});
        ASSERT_EQ(play(at(300, TAP_OPTIONS) + at(1000, TAP_SOUND), 1500, {{800, "shown.json"}, {1300, "tapped.json"}}),
                  0);
        EXPECT_TRUE(has(dump("shown.json"), widget(2, (std::string("Sound: ") + c.stored).c_str(), 1, 120, 115)))
            << dump("shown.json");
        EXPECT_TRUE(has(dump("tapped.json"), widget(2, "Sound: Normal", 1, 120, 115))) << dump("tapped.json");
        // The title played at the stored volume, the tap at Normal's 80.
        ASSERT_EQ(heardOn(SCREEN_TITLE).size(), 1u);
        ASSERT_EQ(heardOn(SCREEN_OPTIONS).size(), 1u);
        EXPECT_EQ(heardOn(SCREEN_OPTIONS)[0].volume * c.percent, heardOn(SCREEN_TITLE)[0].volume * 80);
    }
}

TEST_F(OptionsAndScores, SoundOffSilencesTheGameButNotTheKeyboardClicks) {
    prepare(layOutLastMove);
    // Sound Off on Options, then into the saved game; its last move ends it and asks for a name.
    const std::string script = at(300, TAP_OPTIONS) + at(700, TAP_SOUND) + at(1000, TAP_OPTIONS_BACK) +
                               at(1600, TAP_PLAY_GAME) + at(2800, TAP_CONTINUE) + "4000 " + cellTap(4, 3) + "\n4300 " +
                               cellTap(4, 4) + "\n" + at(9000, "tap 120 238") + at(9400, "tap 120 276");
    ASSERT_EQ(play(script, 10000, {{8800, "entry.json"}, {9800, "typed.json"}}), 0);
    EXPECT_TRUE(has(dump("entry.json"), "\"newHighScore\":true")) << dump("entry.json");

    // The title's Options entry, then nothing but the keyboard's two clicks at full volume.
    ASSERT_GE(heard.size(), 1u);
    EXPECT_EQ(heard[0].screen, SCREEN_TITLE);
    const std::vector<Heard> rest(heard.begin() + 1, heard.end());
    ASSERT_EQ(rest.size(), 2u);
    for (const Heard& h : rest) {
        EXPECT_EQ(h.screen, SCREEN_GAME_OVER);
        EXPECT_EQ(h.volume * 80, heard[0].volume * 100) << "the clicks are louder than Normal";
    }
    // The dump agrees: one effect before the name entry, then the two clicks.
    const std::string typed = dump("typed.json");
    const size_t from = typed.find("\"sounds\":[[");
    ASSERT_NE(from, std::string::npos) << typed;
    const std::string list = typed.substr(from, typed.find("]]", from) - from);
    EXPECT_EQ(std::count(list.begin(), list.end(), '['), 1 + 3) << list;
}

// The widgets of High Scores in slot order (Back, Reset Scores, Yes, No!),
// without and with the confirmation.
std::string scoresWidgets(bool confirming) {
    const int foot = confirming ? 3 : 1, answers = confirming ? 1 : 4;
    return OptionsAndScores::widget(0, "Back", foot, 70, 287) + "," +
           OptionsAndScores::widget(2, "Reset Scores", foot, 165, 287) + "," +
           OptionsAndScores::widget(3, "Yes", answers, 75, 160) + "," +
           OptionsAndScores::widget(4, "No!", answers, 165, 160);
}

class ResetScores : public OptionsAndScores {
protected:
    std::string own;  // the file with the player's table

    // A table of the player's own: one result, the other fourteen ranks empty.
    void SetUp() override {
        OptionsAndScores::SetUp();
        prepare(nullptr);
        setHighScoreCapacity(HIGH_SCORE_CAPACITY);
        clearHighScores();
        beginEntry();
        setEntryStrings("Robin", "", "", "", "");
        setEntryValues(5000, 3, 40, NO_VALUE, NO_VALUE);
        insertEntry();
        ASSERT_TRUE(writeHighScores(HIGH_SCORES_FILE));
        own = readFile(dir / "save" / HIGH_SCORES_FILE);
        ASSERT_FALSE(own.empty());
    }
    std::string scoresFile() { return readFile(dir / "save" / HIGH_SCORES_FILE); }
};

TEST_F(ResetScores, AHiddenYesTheGreyedButtonsAndNoChangeNothing) {
    // A tap where the hidden Yes stands; Reset; the greyed Back and Reset Scores; No!.
    const std::string script = at(300, TAP_HIGH_SCORES) + at(900, TAP_YES) + at(1300, TAP_RESET) +
                               at(1700, TAP_SCORES_BACK) + at(1900, TAP_RESET) + at(2300, TAP_NO);
    ASSERT_EQ(play(script, 2800,
                   {{800, "list.json"},
                    {1100, "hidden.json"},
                    {1500, "asking.json"},
                    {2100, "greyed.json"},
                    {2600, "no.json"}}),
              0);
    for (const char* name : {"list.json", "hidden.json", "no.json"}) {
        EXPECT_TRUE(has(dump(name), "\"screen\":7,")) << name << "\n" << dump(name);
        EXPECT_TRUE(has(dump(name), scoresWidgets(false))) << name << "\n" << dump(name);
    }
    for (const char* name : {"asking.json", "greyed.json"}) {
        EXPECT_TRUE(has(dump(name), "\"screen\":7,")) << name << "\n" << dump(name);
        EXPECT_TRUE(has(dump(name), scoresWidgets(true))) << name << "\n" << dump(name);
    }
    EXPECT_FALSE(confirmReset);
    EXPECT_EQ(scoresFile(), own) << "the player's table was written over";
    EXPECT_TRUE(heardOn(SCREEN_HI_SCORES).empty()) << "Reset Scores and No! are silent";
}

TEST_F(ResetScores, YesWritesTheDefaultTableAndBackLeavesForTheTitle) {
    const std::string script =
        at(300, TAP_HIGH_SCORES) + at(900, TAP_RESET) + at(1300, TAP_YES) + at(1700, TAP_SCORES_BACK);
    ASSERT_EQ(play(script, 2200, {{1500, "yes.json"}, {2100, "title.json"}}), 0);
    EXPECT_TRUE(has(dump("yes.json"), scoresWidgets(false))) << dump("yes.json");
    EXPECT_TRUE(has(dump("title.json"), "\"screenName\":\"Title\"")) << dump("title.json");

    // Only Back made a sound, at the volume the title's entry had.
    ASSERT_EQ(heardOn(SCREEN_TITLE).size(), 1u);
    EXPECT_EQ(heardOn(SCREEN_HI_SCORES),
              (std::vector<Heard>{{SCREEN_HI_SCORES, WOBBLE_2, heardOn(SCREEN_TITLE)[0].volume}}));

    // The file now holds fifteen made-up results, none of them the player's.
    ASSERT_NE(scoresFile(), own);
    ASSERT_TRUE(setWriteFolder((dir / "save").string().append("/").c_str(), false));
    clearHighScores();
    ASSERT_TRUE(readHighScores(HIGH_SCORES_FILE));
    std::set<std::string> defaults;
    for (const auto& name : DEFAULT_NAMES) defaults.insert(name);
    for (int rank = 0; rank < HIGH_SCORE_CAPACITY; ++rank) {
        EXPECT_EQ(highScores.entries[rank].id, 0) << "rank " << rank;
        EXPECT_TRUE(defaults.count(entryString(rank, 0))) << entryString(rank, 0);
        EXPECT_GE(entryValue(rank, 0), 300);
        EXPECT_LE(entryValue(rank, 0), 800);
    }
}

}  // namespace
}  // namespace br
