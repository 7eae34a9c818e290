// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games through the real screens, as a player goes: from the title into
// a saved game, a move, and what follows — checked through the state dumps of
// the run and the files it leaves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/high_scores.h"
#include "support/scenes.h"

namespace br {
namespace {

namespace fs = std::filesystem;
using namespace scenes;

class WholeGame : public testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-whole-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Plays the script from the title; each dump is (time, file name).
    int play(void (*layOut)(), const std::string& script, std::vector<std::pair<int, std::string>> dumps,
             std::vector<std::string> args = {}) {
        EXPECT_TRUE(prepareFolder(dir / "save", layOut));
        std::ofstream(dir / "script.txt") << script;
        args.insert(args.end(), {"--script", (dir / "script.txt").string()});
        for (const auto& [ms, name] : dumps)
            args.insert(args.end(), {"--state-at", std::to_string(ms), (dir / name).string()});
        return runHeadless(dir / "save", BEADRANKS_TEST_DATA_DIR, args);
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string dump(const std::string& name) { return read(dir / name); }
    static bool has(const std::string& json, const std::string& text) { return json.find(text) != std::string::npos; }
};

TEST_F(WholeGame, TheLastMoveEndsTheGameAndTheNameLandsInTheTable) {
    const std::string script = continueSavedGame() + "3600 " + cellTap(4, 3) + "\n3900 " + cellTap(4, 4) +
                               "\n8500 text Robin\n8700 char 13\n9500 close\n";
    ASSERT_EQ(play(layOutLastMove, script,
                   {{3000, "playing.json"}, {4300, "over.json"}, {8000, "entry.json"}, {9000, "done.json"}}),
              0);

    const std::string playing = dump("playing.json"), over = dump("over.json"), entry = dump("entry.json"),
                      done = dump("done.json");
    EXPECT_TRUE(has(playing, "\"screenName\":\"In Game\"")) << playing;
    EXPECT_TRUE(has(playing, "\"score\":4860")) << playing;
    EXPECT_TRUE(has(over, "\"gameEnded\":true")) << over;
    EXPECT_TRUE(has(over, "\"endMessage\":\"Game Over\"")) << over;
    EXPECT_TRUE(has(entry, "\"screenName\":\"GameOver\"")) << entry;
    EXPECT_TRUE(has(entry, "\"newHighScore\":true")) << entry;
    EXPECT_TRUE(has(done, "\"newHighScore\":false")) << done;
    EXPECT_TRUE(has(done, "\"playerName\":\"Robin\"")) << done;
    // The table the run wrote: the new best at the top.
    EXPECT_STREQ(entryString(0, 0), "Robin");
    EXPECT_EQ(entryValue(0, 0), 4860);
    EXPECT_TRUE(fs::exists(dir / "save" / "scores.vhs"));
}

// A name with accents typed as the desktop's window types it (the script's
// text is UTF-8, decoded as SDL's text input is) from the last move to the
// table, then a second start of the program: "scores.vhs" holds the name's
// Latin-1 bytes, "config.xml" its UTF-8, and the second run shows it in the
// high-score table and keeps it for the next name entry.
TEST_F(WholeGame, ANameWithAccentsTypedIntoTheTableSurvivesARestart) {
    const std::string name = "Zo\xEB J\xF8rgensen";  // Latin-1, as the game holds it
    // A line of text comes in one frame, and the character queue holds ten: the name comes in two.
    const std::string script = continueSavedGame() + "3600 " + cellTap(4, 3) + "\n3900 " + cellTap(4, 4) +
                               "\n8500 text Zo\xC3\xAB J\n8600 text \xC3\xB8rgensen\n8700 char 13\n9500 close\n";
    ASSERT_EQ(play(layOutLastMove, script, {{9000, "done.json"}}), 0);
    EXPECT_TRUE(has(dump("done.json"), "\"playerName\":\"Zo\\u00eb J\\u00f8rgensen\"")) << dump("done.json");

    uint8_t coded[64];
    const size_t codedLength = encodeFileString(name.c_str(), coded, sizeof coded);
    ASSERT_GT(codedLength, 0u);
    EXPECT_TRUE(has(read(dir / "save" / "scores.vhs"), std::string(coded, coded + codedLength)))
        << "the table's file does not hold the name's Latin-1 bytes";
    const std::string config = read(dir / "save" / "config.xml");
    EXPECT_TRUE(has(config, "<LastNameEntry>Zo\xC3\xAB J\xC3\xB8rgensen</LastNameEntry>")) << config;

    // The second start: the title's High Scores.
    std::ofstream(dir / "again.txt") << "1600 tap 120 142\n3200 close\n";
    ASSERT_EQ(
        runHeadless(dir / "save", BEADRANKS_TEST_DATA_DIR,
                    {"--script", (dir / "again.txt").string(), "--state-at", "3000", (dir / "again.json").string()}),
        0);
    const std::string again = dump("again.json");
    EXPECT_TRUE(has(again, "\"screenName\":\"Hi-Scores\"")) << again;
    EXPECT_TRUE(has(again, "\"highScores\":[{\"name\":\"Zo\\u00eb J\\u00f8rgensen\",\"score\":4860")) << again;
    EXPECT_TRUE(has(again, "\"playerName\":\"Zo\\u00eb J\\u00f8rgensen\"")) << again;
    EXPECT_TRUE(has(read(dir / "save" / "config.xml"), "<LastNameEntry>Zo\xC3\xAB J\xC3\xB8rgensen</LastNameEntry>"))
        << "the second run wrote the name back otherwise";
}

void nearTheLevelsEnd() { layOutRunOfFour(50); }

TEST_F(WholeGame, ARunOfFiveScoresFliesAndCompletesTheLevel) {
    const std::string script =
        continueSavedGame() + "3600 " + cellTap(7, 1) + "\n3900 " + cellTap(6, 4) + "\n6000 close\n";
    ASSERT_EQ(play(nearTheLevelsEnd, script, {{3500, "before.json"}, {4100, "popped.json"}, {5800, "later.json"}}), 0);
    const std::string before = dump("before.json"), popped = dump("popped.json"), later = dump("later.json");
    EXPECT_TRUE(has(before, "\"level\":3")) << before;
    EXPECT_TRUE(has(before, "[-1,-1,0,0,0,0,-1,-1,3]")) << before;      // row 4: the run of four
    EXPECT_TRUE(has(popped, "[-1,-1,-1,-1,-1,-1,-1,-1,3]")) << popped;  // the five are gone
    EXPECT_TRUE(has(popped, "\"level\":4")) << popped;
    EXPECT_TRUE(has(later, "\"pendingPoints\":0")) << later;  // every point has trickled in
    EXPECT_FALSE(has(later, "\"score\":1250,")) << later;
    // The level's end comes before the pops are sounded, and its fanfare
    // plays over them.
    EXPECT_TRUE(has(popped, ",9]]")) << popped;
    EXPECT_FALSE(has(popped, ",0]")) << popped;
}

// Every screen from the title and back, with the real screens only: each
// dump names the screen a player sees at that moment.
TEST_F(WholeGame, EveryScreenIsReachedFromTheTitleAndLeftAgain) {
    struct Step {
        int atMs;
        const char* screen;
    };
    // Play Game, Easy, the intro, the game; P pauses, P resumes; Escape opens
    // the menu, Options, Back to the menu, Continue to the game; Escape, Quit and Yes,
    // its message, the results; End to the title; High Scores and Back;
    // Instructions and Back; Options and Back.
    const std::string script =
        "1600 tap 120 108\n3100 tap 120 62\n6200 key 80\n7400 key 80\n8000 key 27\n9200 tap 120 168\n"
        "10700 tap 120 290\n11600 tap 120 120\n12800 key 27\n14000 tap 120 216\n14300 tap 75 172\n18000 tap 170 290\n"
        "19400 tap 120 142\n20800 tap 70 297\n22200 tap 120 210\n23600 tap 202 290\n25000 tap 120 176\n"
        "26400 tap 120 290\n28000 close\n";
    const Step steps[] = {{1500, "Title"},
                          {3000, "Choose Level"},
                          {3700, "Game Intro"},
                          {6000, "In Game"},
                          {7200, "Paused Mode"},
                          {7900, "In Game"},
                          {9000, "In-Game Menu"},
                          {10500, ""},
                          {11500, "In-Game Menu"},
                          {12600, "In Game"},
                          {13800, "In-Game Menu"},
                          {15000, "In Game"},
                          {17800, "GameOver"},
                          {19200, "Title"},
                          {20600, "Hi-Scores"},
                          {22000, "Title"},
                          {23400, "Instructions"},
                          {24800, "Title"},
                          {26200, ""},
                          {27800, "Title"}};
    std::vector<std::pair<int, std::string>> dumps;
    for (const Step& step : steps) dumps.push_back({step.atMs, "at" + std::to_string(step.atMs) + ".json"});
    ASSERT_EQ(play(nullptr, script, dumps), 0);
    for (const Step& step : steps) {
        const std::string json = dump("at" + std::to_string(step.atMs) + ".json");
        // The Options screen has no name in the table: its number says it.
        const std::string expected =
            step.screen[0] ? "\"screenName\":\"" + std::string(step.screen) + "\"" : std::string("\"screen\":10,");
        EXPECT_TRUE(has(json, expected)) << step.atMs << " ms: " << json.substr(0, 80);
    }
    EXPECT_TRUE(has(dump("at15000.json"), "\"endMessage\":\"Quit Game\""));
}

// Keyboard play, as a player without a mouse goes; key codes as the script
// format gives them (docs/input-script.md).
std::string keys(int fromMs, const std::vector<std::string>& codes, int stepMs = 100) {
    std::string lines;
    for (const std::string& code : codes) {
        lines += std::to_string(fromMs) + " key " + code + "\n";
        fromMs += stepMs;
    }
    return lines;
}
const std::string DOWN = "40", UP = "38", LEFT = "37", RIGHT = "39", ENTER = "13", SPACE_BAR = "41", ESCAPE = "27",
                  P = "80", UNDO = "0xC2", CANCEL = "3";

void farFromTheLevelsEnd() { layOutRunOfFour(0); }

TEST_F(WholeGame, AGameIsPlayedFromTheTitleToItsSaveWithTheKeysAlone) {
    // Down starts keyboard play on Play Game, Enter takes it; Choose Level
    // offers Continue first. The cell cursor starts in the middle (4, 4): to
    // the red at (7, 1), Space picks it, to (6, 4), Enter moves it and the run
    // of five goes; Backspace takes the move back; P pauses and Enter
    // resumes; Escape opens the menu on Continue, Down goes to Save, Enter saves.
    const std::string script = keys(1000, {DOWN, ENTER}, 200) + keys(2400, {ENTER}) +
                               keys(3700, {RIGHT, RIGHT, RIGHT, UP, UP, UP, SPACE_BAR}) +
                               keys(4500, {LEFT, DOWN, DOWN, DOWN, ENTER}) + keys(6000, {UNDO}) + keys(7000, {P}) +
                               keys(7500, {ENTER}) + keys(8200, {ESCAPE}) + keys(8800, {DOWN, ENTER}, 200) +
                               "13500 close\n";
    const std::string recording = (dir / "keys.rec").string();
    ASSERT_EQ(play(farFromTheLevelsEnd, script,
                   {{1100, "title.json"},
                    {2000, "choose.json"},
                    {4400, "picked.json"},
                    {5400, "popped.json"},
                    {6500, "undone.json"},
                    {7300, "paused.json"},
                    {7800, "resumed.json"},
                    {8600, "menu.json"},
                    {13000, "saved.json"}},
                   {"--record", recording, "--screenshot-at", "13400", (dir / "last.png").string()}),
              0);
    const auto expect = [&](const char* file, std::initializer_list<const char*> texts) {
        const std::string json = dump(file);
        for (const char* text : texts) EXPECT_TRUE(has(json, text)) << file << " lacks " << text << ": " << json;
    };
    expect("title.json", {"\"screenName\":\"Title\"", "\"keyboardPlay\":true", "\"focus\":0"});
    expect("choose.json", {"\"screenName\":\"Choose Level\"", "\"focus\":4"});
    expect("picked.json", {"\"screenName\":\"In Game\"", "\"selected\":[7,1]", "\"boardCursor\":[7,1]"});
    expect("popped.json", {"[-1,-1,-1,-1,-1,-1,-1,-1,3]", "\"boardCursor\":[6,4]", "\"selected\":[-1,-1]"});
    expect("undone.json", {"[-1,-1,0,0,0,0,-1,-1,3]", "\"score\":1250"});
    expect("paused.json", {"\"screenName\":\"Paused Mode\""});
    expect("resumed.json", {"\"screenName\":\"In Game\""});
    expect("menu.json", {"\"screenName\":\"In-Game Menu\"", "\"focus\":1"});
    expect("saved.json", {"\"screenName\":\"Title\"", "\"endMessage\":\"Game Saved\""});
    ASSERT_TRUE(fs::exists(dir / "save" / "back.dat"));
    const std::string saved = read(dir / "save" / "back.dat");

    // The recorded session replays to the same last frame and the same saved game.
    const fs::path replay = dir / "replay";
    ASSERT_TRUE(prepareFolder(replay, farFromTheLevelsEnd));
    ASSERT_EQ(runHeadless(replay, BEADRANKS_TEST_DATA_DIR,
                          {"--script", recording, "--screenshot-at", "13400", (dir / "replayed.png").string()}),
              0);
    EXPECT_TRUE(read(dir / "last.png") == read(dir / "replayed.png")) << "the replay's last frame differs";
    EXPECT_TRUE(saved == read(replay / "back.dat")) << "the replay saved another game";
}

TEST_F(WholeGame, AHighScoreIsEnteredWithTheKeysAlone) {
    // The last move by the cell cursor: up to (4, 3), Enter, down, Enter. On
    // the name entry the key cursor starts on OK: eleven to the left is "a"
    // (shifted: "A"), eight to the right "l", three more OK. The first Enter
    // comes as the desktop sends it, a key with its typed character: the
    // character does not end the entry. A second "l" goes again with a
    // controller's B (the Cancel key).
    const std::string script = keys(1000, {DOWN, ENTER}, 200) + keys(2400, {ENTER}) +
                               keys(3700, {UP, ENTER, DOWN, ENTER}) + keys(8100, std::vector<std::string>(11, LEFT)) +
                               "9300 keydown 13\n9300 char 13\n9300 keyup 13\n" +
                               keys(9400, std::vector<std::string>(8, RIGHT)) + keys(10200, {ENTER, ENTER, CANCEL}) +
                               keys(10500, {RIGHT, RIGHT, RIGHT, ENTER}) + keys(11300, {ENTER}) + "12500 close\n";
    ASSERT_EQ(play(layOutLastMove, script,
                   {{8000, "entry.json"}, {9350, "first.json"}, {11000, "entered.json"}, {12000, "title.json"}}),
              0);
    const std::string entry = dump("entry.json"), first = dump("first.json"), entered = dump("entered.json");
    EXPECT_TRUE(has(entry, "\"newHighScore\":true")) << entry;
    EXPECT_TRUE(has(entry, "\"keyCursor\":39")) << entry;
    EXPECT_TRUE(has(first, "\"playerName\":\"A\"")) << first;
    EXPECT_TRUE(has(first, "\"newHighScore\":true")) << first;
    EXPECT_TRUE(has(entered, "\"newHighScore\":false")) << entered;
    EXPECT_TRUE(has(entered, "\"playerName\":\"Al\"")) << entered;
    EXPECT_TRUE(has(entered, "\"focus\":0")) << entered;  // End
    EXPECT_TRUE(has(dump("title.json"), "\"screenName\":\"Title\"")) << dump("title.json");
    EXPECT_STREQ(entryString(0, 0), "Al");
    EXPECT_EQ(entryValue(0, 0), 4860);
}

}  // namespace
}  // namespace br
