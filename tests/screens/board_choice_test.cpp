// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The boards in the real program on the headless back end: the Board button
// of Choose Level chosen by tap, by keys and by a controller, the game it
// starts on the board chosen, the choice kept in "config.xml" across a
// restart (and no trace of it in the file of a player who never chose), the
// High Scores' arrows through each board's table and the table in play put
// back on leaving, and the board's name on the playing screen for every board
// but Classic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "content/sprite_slots.h"
#include "game/game_state.h"
#include "gfx/font.h"
#include "gfx/sprites.h"
#include "platform/controller_input.h"
#include "platform/key_codes.h"
#include "screens/game_screens.h"
#include "screens/high_scores_screen.h"
#include "screens/screens.h"
#include "screens/title_screen.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"
#include "ui/widgets.h"

namespace br {
namespace {

namespace fs = std::filesystem;
using namespace scenes;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Script lines: one tap, or one key pressed at ms.
std::string at(int ms, const std::string& line) { return std::to_string(ms) + " " + line + "\n"; }
std::string key(int ms, uint32_t code) { return at(ms, "key " + std::to_string(code)); }

// A controller's button pressed at ms and let go a little later, as the
// controller's own mapping hands it to the program (its ControllerUsed first).
std::string padPress(int ms, platform::PadButton button) {
    platform::ControllerInput pad;
    pad.plugged(1);
    pad.button(1, button, true, uint32_t(ms));
    pad.button(1, button, false, uint32_t(ms) + 100);
    std::string lines;
    platform::Message m;
    while (pad.next(uint32_t(ms) + 100, m)) {
        if (m.type == platform::MessageType::ControllerUsed) lines += at(ms, "controller-used");
        if (m.type == platform::MessageType::KeyDown) lines += at(ms, "keydown " + std::to_string(m.param));
        if (m.type == platform::MessageType::KeyUp) lines += at(ms + 100, "keyup " + std::to_string(m.param));
    }
    return lines;
}

// How the Board button is pressed: tapped, or focused with the arrows and
// chosen with Enter, or the same with a controller's D-pad and A.
enum class Way { Tap, Keys, Controller };
const char* nameOf(Way way) { return way == Way::Tap ? "tap" : way == Way::Keys ? "keys" : "controller"; }

// From Choose Level (no saved game) at 2400 ms: the Board button pressed
// `presses` times, then New Easy Game; its lines and the time the game starts.
std::string chooseAndStart(Way way, int presses, int& startMs) {
    std::string script;
    int ms = 2400;
    if (way == Way::Tap) {
        for (int i = 0; i < presses; ++i, ms += 400) script += at(ms, TAP_BOARD);
        startMs = ms;
        return script + at(ms, "tap 120 62");
    }
    // The first arrow starts keyboard play on the highest button (New Easy
    // Game); four more down to the Board button, four up again.
    const auto press = [&](platform::PadButton button, uint32_t code) {
        script += way == Way::Keys ? key(ms, code) : padPress(ms, button);
        ms += 250;
    };
    for (int i = 0; i < 5; ++i) press(platform::PadButton::Down, platform::KEYCODE_DOWN);
    for (int i = 0; i < presses; ++i) press(platform::PadButton::A, platform::KEYCODE_ENTER);
    for (int i = 0; i < 4; ++i) press(platform::PadButton::Up, platform::KEYCODE_UP);
    startMs = ms;
    press(platform::PadButton::A, platform::KEYCODE_ENTER);
    return script;
}

class BoardChoice : public testing::Test {
protected:
    const DesktopLocale english{"C"};
    fs::path dir;

    void SetUp() override {
        char pattern[] = "/tmp/beadranks-boards-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(prepareFolder(dir / "save", nullptr));
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        fs::remove_all(dir);
    }

    // Plays a script from the title in the save folder; each dump is (time, file name).
    int play(const std::string& script, const std::vector<std::pair<int, std::string>>& dumps = {}) {
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args = {"--script", (dir / "script.txt").string()};
        for (const auto& [ms, name] : dumps)
            args.insert(args.end(), {"--state-at", std::to_string(ms), (dir / name).string()});
        return runHeadless(dir / "save", BEADRANKS_TEST_DATA_DIR, args);
    }
    std::string dump(const std::string& name) { return readFile(dir / name); }
    std::string config() { return readFile(dir / "save" / "config.xml"); }
};

// The board as the state dump names it once the game runs.
std::string boardOf(const char* key, int columns, int rows) {
    return std::string("\"board\":{\"rules\":\"") + key + "\",\"columns\":" + std::to_string(columns) +
           ",\"rows\":" + std::to_string(rows) + ",";
}

TEST_F(BoardChoice, EachBoardIsChosenByTapKeysOrControllerAndTheGameIsPlayedOnIt) {
    // From Classic each press goes one board larger, from the largest round to the smallest.
    struct Case {
        int presses;
        const char* key;
        int columns, rows;
        const char* label;
    };
    const Case cases[] = {{0, "classic", 9, 9, "Board: Classic"},
                          {1, "large", 11, 11, "Board: Large"},
                          {2, "small", 7, 7, "Board: Small"},
                          {3, "classic", 9, 9, "Board: Classic"}};
    for (Way way : {Way::Tap, Way::Keys, Way::Controller})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(way)) + ", " + std::to_string(c.presses) + " presses");
            ASSERT_TRUE(prepareFolder(dir / "save", nullptr));
            int startMs = 0;
            const std::string script = at(1200, TAP_PLAY_GAME) + chooseAndStart(way, c.presses, startMs);
            ASSERT_EQ(play(script + at(startMs + 4500, "close"),
                           {{startMs - 100, "chosen.json"}, {startMs + 4000, "game.json"}}),
                      0);
            const std::string chosen = dump("chosen.json"), playing = dump("game.json");
            EXPECT_TRUE(has(chosen, "\"screenName\":\"Choose Level\"")) << chosen;
            EXPECT_TRUE(has(chosen, std::string("\"text\":\"") + c.label + "\"")) << chosen;
            EXPECT_TRUE(has(playing, "\"screenName\":\"In Game\"")) << playing;
            EXPECT_TRUE(has(playing, "\"difficulty\":1")) << playing;
            EXPECT_TRUE(has(playing, boardOf(c.key, c.columns, c.rows))) << playing;
            // Every press stores the board at once, so the file names the last one chosen.
            const std::string file = config();
            if (c.presses == 0)
                EXPECT_FALSE(has(file, "Board")) << file;
            else
                EXPECT_TRUE(has(file, std::string("\t<Board>") + c.key + "</Board>\n")) << file;
        }
}

// Each board has its own saved game: the level choice offers Continue for the
// board chosen, and turning to a board with a saved game brings it at once.
TEST_F(BoardChoice, TurningToABoardWithASavedGameOffersToContinueIt) {
    // A Small game closed while played is saved for Small alone.
    int startMs = 0;
    const std::string small = at(1200, TAP_PLAY_GAME) + chooseAndStart(Way::Tap, 2, startMs);
    ASSERT_EQ(play(small + at(startMs + 3000, "close")), 0);
    ASSERT_TRUE(fs::exists(dir / "save" / "back-small.dat"));
    // The next start, with Classic chosen: no Continue; two presses later, Small's.
    std::string file = config();
    const size_t at_ = file.find("<Board>small</Board>");
    ASSERT_NE(at_, std::string::npos) << file;
    file.replace(at_, std::strlen("<Board>small</Board>"), "<Board>classic</Board>");
    std::ofstream(dir / "save" / "config.xml", std::ios::binary) << file;
    const std::string turn = at(1200, TAP_PLAY_GAME) + at(2400, TAP_BOARD) + at(2800, TAP_BOARD);
    ASSERT_EQ(play(turn + at(3600, "close"), {{2300, "classic.json"}, {2700, "large.json"}, {3400, "small.json"}}), 0);
    const std::string continueButton = "\"text\":\"Continue Last Game\"";
    EXPECT_FALSE(has(dump("classic.json"), continueButton)) << dump("classic.json");
    EXPECT_FALSE(has(dump("large.json"), continueButton)) << dump("large.json");
    EXPECT_TRUE(has(dump("small.json"), continueButton)) << dump("small.json");
    EXPECT_TRUE(has(dump("small.json"), "\"text\":\"Board: Small\"")) << dump("small.json");
}

// The example game plays on the board chosen, as a new game would.
TEST_F(BoardChoice, TheExampleGamePlaysOnTheBoardChosen) {
    const std::string script = at(1200, TAP_PLAY_GAME) + at(2400, TAP_BOARD) + at(3000, "tap 120 147");
    ASSERT_EQ(play(script + at(12000, "close"), {{11000, "example.json"}}), 0);
    const std::string example = dump("example.json");
    EXPECT_TRUE(has(example, "\"screenName\":\"In Game\"")) << example;
    EXPECT_TRUE(has(example, "\"humanPlaying\":0")) << example;
    EXPECT_TRUE(has(example, boardOf("large", 11, 11))) << example;
}

TEST_F(BoardChoice, TheChoiceIsReadBackAtTheNextStartAndAKeyItDoesNotKnowIsClassic) {
    // One run chooses Large and closes; the next offers Large and plays on it.
    ASSERT_EQ(play(at(1200, TAP_PLAY_GAME) + at(2400, TAP_BOARD) + at(3000, "close")), 0);
    ASSERT_TRUE(has(config(), "<Board>large</Board>")) << config();
    // The game running at the close is saved: each run starts without one, so that no Continue moves the buttons.
    const std::string newGame = at(1200, TAP_PLAY_GAME) + at(2400, "tap 120 62") + at(7000, "close");
    fs::remove(dir / "save" / "back.dat");
    ASSERT_EQ(play(newGame, {{2300, "offered.json"}, {6500, "game.json"}}), 0);
    EXPECT_TRUE(has(dump("offered.json"), "\"text\":\"Board: Large\"")) << dump("offered.json");
    EXPECT_TRUE(has(dump("game.json"), boardOf("large", 11, 11))) << dump("game.json");

    // A file edited by hand: the key in any case is its board, any other word is Classic.
    struct Case {
        const char* stored;
        const char* label;
        const char* key;
        int side;
    };
    const std::string chosen = config();
    for (const Case& c : {Case{"SMALL", "Board: Small", "small", 7}, Case{"huge", "Board: Classic", "classic", 9},
                          Case{"", "Board: Classic", "classic", 9}}) {
        SCOPED_TRACE(c.stored);
        std::string file = chosen;
        file.replace(file.find("large"), 5, c.stored);
        std::ofstream(dir / "save" / "config.xml", std::ios::binary) << file;
        fs::remove(dir / "save" / "back.dat");
        ASSERT_EQ(play(newGame, {{2300, "offered.json"}, {6500, "game.json"}}), 0);
        EXPECT_TRUE(has(dump("offered.json"), std::string("\"text\":\"") + c.label + "\"")) << dump("offered.json");
        EXPECT_TRUE(has(dump("game.json"), boardOf(c.key, c.side, c.side))) << dump("game.json");
        // Never chosen in this run, a stored word stays as it was.
        if (c.stored[0]) {
            EXPECT_TRUE(has(config(), std::string("<Board>") + c.stored + "</Board>")) << config();
        }
    }
}

TEST_F(BoardChoice, AClassicPlayerWhoNeverChoosesKeepsTheFileAsItWas) {
    // The same session twice from the same files, once through Choose Level
    // into a Classic game and out by the menu's Save, once through High
    // Scores instead: the files are the same to the byte, with no board in them.
    const std::string start = config();
    ASSERT_EQ(play(at(1200, TAP_PLAY_GAME) + at(2400, "tap 120 62") + key(6500, platform::KEYCODE_ESCAPE) +
                       at(7500, "tap 120 144") + at(11000, "close"),
                   {{6000, "game.json"}}),
              0);
    EXPECT_TRUE(has(dump("game.json"), "\"screenName\":\"In Game\"")) << dump("game.json");
    EXPECT_TRUE(fs::exists(dir / "save" / "back.dat")) << "the menu's Save";
    const std::string viaChooseLevel = config();
    std::ofstream(dir / "save" / "config.xml", std::ios::binary) << start;
    fs::remove(dir / "save" / "back.dat");
    ASSERT_EQ(play(at(1200, "tap 120 142") + at(2600, "tap 70 297") + at(11000, "close")), 0);
    EXPECT_EQ(viaChooseLevel, config());
    EXPECT_FALSE(has(viaChooseLevel, "Board")) << viaChooseLevel;
}

// The High Scores frames and the first Title frame after them, watched: the
// table highScores held as each frame drew, and the board name it drew.
struct ScoresFrame {
    int screen;
    int shown;
    std::string boardLine;
};
std::vector<ScoresFrame> scoresFrames;
std::string boardLine;
bool watchingScores = false;

void noteBoardLine(const DrawnText& t) {
    if (watchingScores && std::strncmp(t.text, "Board: ", 7) == 0) boardLine = t.text;
}

void watchedHighScores() {
    const int shown = scoresShown;  // what the frame draws; a turn it takes shows from the next frame on
    watchingScores = true;
    boardLine.clear();
    runHighScores();
    watchingScores = false;
    scoresFrames.push_back({SCREEN_HI_SCORES, shown, boardLine});
}

void watchedTitle() {
    runTitle();
    if (!scoresFrames.empty() && scoresFrames.back().screen == SCREEN_HI_SCORES)
        scoresFrames.push_back({SCREEN_TITLE, scoresShown, ""});
}

// The tables held after the High Scores frames, and the names they drew, each change once.
std::vector<int> heldInTurn() {
    std::vector<int> held;
    for (const ScoresFrame& f : scoresFrames)
        if (f.screen == SCREEN_HI_SCORES && (held.empty() || held.back() != f.shown)) held.push_back(f.shown);
    return held;
}
std::vector<std::string> namesInTurn() {
    std::vector<std::string> names;
    for (const ScoresFrame& f : scoresFrames)
        if (f.screen == SCREEN_HI_SCORES && (names.empty() || names.back() != f.boardLine))
            names.push_back(f.boardLine);
    return names;
}

void registerScoresWatch() {
    registerGameScreens();
    registerScreen(SCREEN_HI_SCORES, enterHighScores, watchedHighScores);
    registerScreen(SCREEN_TITLE, enterTitle, watchedTitle);
}

TEST_F(BoardChoice, HighScoresTurnsThroughEachBoardsTableAndLeavesTheOneInPlay) {
    // A Large game saved from the menu, back to the title; High Scores opens
    // on Large. By tap: "<" to Classic and Small, "<" greyed there does
    // nothing; by keys: the first arrow finds ">" (the highest button that is
    // not greyed), Enter to Classic and Large, where the focus has gone to
    // "<", and Enter back to Classic; a controller's B leaves.
    std::string script = at(1200, TAP_PLAY_GAME) + at(2400, TAP_BOARD) + at(2800, "tap 120 62") +
                         key(6500, platform::KEYCODE_ESCAPE) + at(7500, "tap 120 144") + at(12000, "tap 120 142");
    script += at(13400, TAP_SCORES_PREVIOUS) + at(14000, TAP_SCORES_PREVIOUS) + at(14600, TAP_SCORES_PREVIOUS);
    script += key(15200, platform::KEYCODE_DOWN) + key(15500, platform::KEYCODE_ENTER) +
              key(16100, platform::KEYCODE_ENTER) + key(16700, platform::KEYCODE_ENTER) +
              padPress(17600, platform::PadButton::B) + at(19000, "close");
    registerScreens = registerScoresWatch;
    scoresFrames.clear();
    setTextObserver(noteBoardLine);
    const int code = play(script, {{13300, "opened.json"},
                                   {13900, "classic.json"},
                                   {14500, "small.json"},
                                   {15100, "still-small.json"},
                                   {16000, "keys-classic.json"},
                                   {16600, "keys-large.json"},
                                   {17200, "keys-classic-again.json"},
                                   {18900, "title.json"}});
    setTextObserver(nullptr);
    ASSERT_EQ(code, 0);

    // The widgets' states in a dump: "<" (slot 5) and ">" (slot 6), 1 normal and 3 greyed.
    const auto arrows = [&](const std::string& json) {
        const auto state = [&](int slot) {
            const size_t at = json.find("{\"slot\":" + std::to_string(slot) + ",");
            const size_t s = at == std::string::npos ? at : json.find("\"state\":", at);
            return s == std::string::npos ? -1 : std::atoi(json.c_str() + s + 8);
        };
        return std::to_string(state(5)) + " " + std::to_string(state(6));
    };
    struct Expected {
        const char* file;
        const char* arrows;
        int focus;
    };
    for (const Expected& e :
         {Expected{"opened.json", "1 3", -1}, Expected{"classic.json", "1 1", -1}, Expected{"small.json", "3 1", -1},
          Expected{"still-small.json", "3 1", -1}, Expected{"keys-classic.json", "1 1", HIGH_SCORES_SLOT_NEXT},
          Expected{"keys-large.json", "1 3", HIGH_SCORES_SLOT_PREVIOUS},
          Expected{"keys-classic-again.json", "1 1", HIGH_SCORES_SLOT_PREVIOUS}}) {
        const std::string json = dump(e.file);
        EXPECT_TRUE(has(json, "\"screenName\":\"Hi-Scores\"")) << e.file << ": " << json;
        EXPECT_EQ(arrows(json), e.arrows) << e.file;
        EXPECT_TRUE(has(json, "\"focus\":" + std::to_string(e.focus) + ",")) << e.file << ": " << json;
    }
    EXPECT_TRUE(has(dump("title.json"), "\"screenName\":\"Title\"")) << dump("title.json");

    // The tables held and the names drawn between the arrows, each turn once.
    const std::vector<int> held = {RULES_LARGE, RULES_CLASSIC, RULES_SMALL, RULES_CLASSIC, RULES_LARGE, RULES_CLASSIC};
    const std::vector<std::string> names = {"Board: Large",   "Board: Classic", "Board: Small",
                                            "Board: Classic", "Board: Large",   "Board: Classic"};
    EXPECT_EQ(heldInTurn(), held);
    EXPECT_EQ(namesInTurn(), names);
    // Left on Classic by B: the Large game's table is held again.
    ASSERT_FALSE(scoresFrames.empty());
    EXPECT_EQ(scoresFrames.back().screen, SCREEN_TITLE);
    EXPECT_EQ(scoresFrames.back().shown, int(RULES_LARGE));
}

TEST_F(BoardChoice, HighScoresOpenOnTheBoardChosenAndLeaveTheOneInPlay) {
    // A player who chose Small in an earlier run, no game played in this one:
    // the chosen board is in play from the start, so the screen opens on
    // Small, and Escape leaves Small's table held.
    std::string file = config();
    file.insert(file.find("</VantorXML>"), "\t<Board>small</Board>\n");
    std::ofstream(dir / "save" / "config.xml", std::ios::binary) << file;
    registerScreens = registerScoresWatch;
    scoresFrames.clear();
    setTextObserver(noteBoardLine);
    const int code = play(at(1200, "tap 120 142") + key(2600, platform::KEYCODE_ESCAPE) + at(4000, "close"));
    setTextObserver(nullptr);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(heldInTurn(), std::vector<int>{RULES_SMALL});
    EXPECT_EQ(namesInTurn(), std::vector<std::string>{"Board: Small"});
    ASSERT_FALSE(scoresFrames.empty());
    EXPECT_EQ(scoresFrames.back().screen, SCREEN_TITLE);
    EXPECT_EQ(scoresFrames.back().shown, int(RULES_SMALL));
}

// The playing screen's corner left of the logo, above the captions, in the
// frames of a game: whether it still is the background's picture, and the
// texts drawn in it.
struct Corner {
    int frames = 0;
    int framesDrawnOver = 0;
    std::set<std::string> texts;
};
Corner corner;
constexpr int CORNER_LEFT = 0, CORNER_RIGHT = 75, CORNER_BOTTOM = 25;  // the logo and the captions begin there

void noteCornerText(const DrawnText& t) {
    if (screenManager.currentScreen == SCREEN_IN_GAME && t.right <= CORNER_RIGHT && t.bottom <= CORNER_BOTTOM)
        corner.texts.insert(t.text);
}

void watchedGame() {
    gameFrame();
    const Sprite* back = validSprite(SPRITE_BACK_BUFFER);
    const Sprite* page = validSprite(SPRITE_DESKTOP);
    if (!back || !page || screenManager.currentScreen != SCREEN_IN_GAME) return;
    ++corner.frames;
    const int bytes = back->bytesPerPixel;
    for (int y = 0; y < CORNER_BOTTOM; ++y)
        if (std::memcmp(back->pixels + (y * back->width + CORNER_LEFT) * bytes,
                        page->pixels + (y * page->width + CORNER_LEFT) * bytes,
                        size_t((CORNER_RIGHT - CORNER_LEFT) * bytes)) != 0) {
            ++corner.framesDrawnOver;
            return;
        }
}

void registerGameWatch() {
    registerGameScreens();
    registerScreen(SCREEN_IN_GAME, enterGame, watchedGame);
}

TEST_F(BoardChoice, ThePlayingScreenNamesEveryBoardButClassic) {
    struct Case {
        int presses;
        const char* name;  // "" for none
    };
    for (const Case& c : {Case{0, ""}, Case{1, "Large"}, Case{2, "Small"}}) {
        SCOPED_TRACE(c.presses);
        ASSERT_TRUE(prepareFolder(dir / "save", nullptr));
        corner = Corner{};
        registerScreens = registerGameWatch;
        setTextObserver(noteCornerText);
        int startMs = 0;
        const int code =
            play(at(1200, TAP_PLAY_GAME) + chooseAndStart(Way::Tap, c.presses, startMs) + at(startMs + 6000, "close"));
        setTextObserver(nullptr);
        ASSERT_EQ(code, 0);
        ASSERT_GT(corner.frames, 20);
        if (c.name[0]) {
            // Drawn in every frame, and nothing else there.
            EXPECT_EQ(corner.framesDrawnOver, corner.frames);
            EXPECT_EQ(corner.texts, std::set<std::string>{c.name});
        } else {
            // Classic's corner is the background's picture, pixel for pixel, in every frame.
            EXPECT_EQ(corner.framesDrawnOver, 0);
            EXPECT_TRUE(corner.texts.empty());
        }
    }
}

}  // namespace
}  // namespace br
