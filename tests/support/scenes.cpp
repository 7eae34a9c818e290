// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenes: see scenes.h.
#include "support/scenes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/command_line.h"
#include "app/launch.h"
#include "base/file_layer.h"
#include "base/random.h"
#include "base/run_reset.h"
#include "base/settings_store.h"
#include "game/board_drawing.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "platform/headless/headless_backend.h"

namespace br::scenes {

namespace fs = std::filesystem;

// Builds save folders, board positions and timed input scripts, then starts the whole program on
// them in this process. A scene is written straight into the global game state and saved to disk,
// and the program later picks it up from there through the taps in its script. Script lines pair a
// time in milliseconds with an action. Because the layouts, settings and saves share process-wide
// state, a folder has to be finished before runHeadless is called on it.
std::string continueSavedGame() { return std::string("1200 ") + TAP_PLAY_GAME + "\n2400 " + TAP_CONTINUE + "\n"; }

std::string cellTap(int col, int row) { return "tap-cell " + std::to_string(col) + " " + std::to_string(row); }

// Whatever the folder held before is deleted. A refused write folder or a failed save answers
// false, while remove_all and create_directories throw.
bool prepareFolder(const fs::path& folder, void (*layOutGame)()) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Has to come before the setting and the layout below, which would otherwise be mixed with
    // what an earlier run in this process left behind.
    resetAllModules();
    const std::string prefix = folder.string() + "/";
    // Both saves below depend on this: config.xml is opened with OPEN_IN_WRITE_FOLDER, so the
    // folder must be set before it is written.
    if (!setWriteFolder(prefix.c_str(), false)) return false;
    setSetting("Plays", "8");
    if (!saveSettingsFile("config.xml", OPEN_WRITE | OPEN_IN_WRITE_FOLDER)) return false;
    if (!layOutGame) return true;
    layOutGame();
    return saveGame();
}

// The seed and difficulty are in place before setUpNewGame, so that anything it draws at random
// repeats from run to run. Level, cells and score are written after it and so stand whatever it
// set up.
void layOutRunOfFour(uint16_t levelProgress) {
    seedRandom(5);
    game.difficulty = 1;
    setUpNewGame();
    game.level = 3;
    game.levelProgress = levelProgress;
    const char* rows[BOARD_SIZE] = {"..3....1.", ".4.....0.", "...62....", "1.....5..", "..0000..3",
                                    ".5...1...", "...3..24.", "6.....1..", "..2.5...J"};
    // The strings are indexed row first, cellAt column first: rows[1][7] is '0', so cell (7, 1)
    // gets colour 0. Moved to (6, 4), it lengthens the zeros in columns 2 to 5 of row 4 to five.
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col) {
            const char c = rows[row][col];
            cellAt(col, row) = BoardCell{c == '.'   ? COLOUR_EMPTY
                                         : c == 'J' ? COLOUR_JOKER
                                                    : int8_t(c - '0'),
                                         100, 0, 0, 0};
        }
    game.score = 1250;
    game.lines = 9;
}

void layOutLastMove() {
    seedRandom(9);
    game.difficulty = 2;
    setUpNewGame();
    game.level = 4;
    // Neighbours differ by 1 along a row, 2 down a column and 3 or 1 on the diagonals, modulo 7,
    // so no two touching cells share a colour.
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col)
            cellAt(col, row) = BoardCell{int8_t((col + 2 * row) % 7), 100, 0, 0, 0};
    // The formula gave this cell (4 + 8) % 7 = 5. The ball coming from (4, 3) has colour (4 + 6) %
    // 7 = 3, which none of the cells around (4, 4) holds, so the move completes no run.
    cellAt(4, 4).colour = COLOUR_EMPTY;
    game.score = 4860;
    game.lines = 31;
}

namespace {
constexpr const char* LOCALE_VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
}

DesktopLocale::DesktopLocale(const char* locale) {
    for (const char* name : LOCALE_VARIABLES)
        if (const char* value = std::getenv(name)) saved_.push_back({name, value});
    set(locale);
}

DesktopLocale::~DesktopLocale() {
    for (const char* name : LOCALE_VARIABLES) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
}

void DesktopLocale::set(const char* locale) {
    for (const char* name : LOCALE_VARIABLES) unsetenv(name);
    setenv("LC_ALL", locale, 1);
}

std::string poTranslation(const char* language, const std::string& text) {
    std::ifstream po(std::string(BEADRANKS_PO_DIR) + "/" + language + ".po");
    const std::string id = "msgid \"" + text + "\"";
    std::string utf8;
    for (std::string line; std::getline(po, line) && utf8.empty();)
        if (line == id && std::getline(po, line) && line.rfind("msgstr \"", 0) == 0 && line.back() == '"')
            utf8 = line.substr(8, line.size() - 9);
    // Latin-1 is two bytes in UTF-8, 0xC2 or 0xC3 and one more.
    std::string latin1;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const uint8_t c = uint8_t(utf8[i]);
        if (c < 0x80) {
            latin1 += char(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() && (uint8_t(utf8[i + 1]) & 0xC0) == 0x80) {
            latin1 += char(((c & 3) << 6) | (uint8_t(utf8[++i]) & 0x3F));
        } else {
            return "";
        }
    }
    return latin1;
}

int runHeadless(const fs::path& saveFolder, const char* dataDir, std::vector<std::string> arguments) {
    const std::string save = saveFolder.string();
    arguments.insert(arguments.begin(), {"beadranks", "--headless", "--save-dir", save, "--data-dir", dataDir});
    // The pointers are taken only after the insertion above, which may move the strings. They
    // point into arguments, which lives until launchGame has returned.
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    LaunchOptions options;
    char error[256];
    // Arguments that don't parse end the run with code 2 and a message on stderr, before the game
    // is launched.
    if (!parseLaunchOptions(int(argv.size()), argv.data(), options, error, sizeof error)) {
        std::fprintf(stderr, "%s\n", error);
        return 2;
    }
    return launchGame(options, {nullptr, platform::makeHeadlessBackend});
}

std::vector<TourRun> everyScreenTour() {
    return {
        {true, nullptr, "2000 close\n", {{1500, "title-first-launch"}}},
        {true, nullptr, "500 tap 120 150\n9000 close\n", {{8000, "example-game"}}},
        {false,
         nullptr,
         // Title, Choose Level, the intro, the game, pause (P), the menu
         // (Escape), Options from the menu and back, Restart's question and
         // No, Quit's question and Yes, its message and the results it leads to.
         "1600 tap 120 108\n3100 tap 120 62\n6200 key 80\n7400 key 80\n8000 key 27\n9200 tap 120 168\n"
         "10700 tap 120 290\n11600 tap 120 192\n12000 tap 165 172\n12300 tap 120 216\n12700 tap 75 172\n"
         "17200 close\n",
         {{1500, "title"},
          {3000, "choose-level"},
          {3700, "game-intro"},
          {6000, "in-game"},
          {7200, "pause"},
          {9000, "in-game-menu"},
          {10500, "options"},
          {11800, "restart-question"},
          {12500, "quit-question"},
          {13600, "quit-game"},
          {16600, "results"}}},
        {false,
         nullptr,
         // High Scores with the reset's confirmation (then No! and Back); the
         // six instruction pages.
         "1200 tap 120 142\n2600 tap 165 297\n4000 tap 165 170\n5000 tap 70 297\n6400 tap 120 210\n"
         "7800 tap 215 30\n9200 tap 215 30\n10600 tap 215 30\n12000 tap 215 30\n13400 tap 215 30\n15300 close\n",
         {{2400, "high-scores"},
          {3800, "reset-scores"},
          {7600, "instructions-1"},
          {9000, "instructions-2"},
          {10400, "instructions-3"},
          {11800, "instructions-4"},
          {13200, "instructions-5"},
          {14600, "instructions-6"}}},
        // The High Scores of each board: Large (">"), then Classic and Small ("<" twice), and Back.
        {false,
         nullptr,
         "1200 tap 120 142\n2600 " + std::string(TAP_SCORES_NEXT) + "\n4000 " + TAP_SCORES_PREVIOUS + "\n4400 " +
             TAP_SCORES_PREVIOUS + "\n5800 tap 70 297\n7000 close\n",
         {{3800, "high-scores-large"}, {5600, "high-scores-small"}}},
        // The Board button turned to Large and then Small, and an Easy game on the Small board.
        {false,
         nullptr,
         "1200 tap 120 108\n2400 " + std::string(TAP_BOARD) + "\n2800 " + TAP_BOARD + "\n3200 tap 120 62\n7500 close\n",
         {{2700, "choose-level-large"}, {7000, "small-board"}}},
        // An Easy game on the Large board.
        {false,
         nullptr,
         "1200 tap 120 108\n2400 " + std::string(TAP_BOARD) + "\n2800 tap 120 62\n7000 close\n",
         {{6500, "large-board"}}},
        {false, nullptr, "1200 tap 120 108\n2400 tap 120 62\n23000 close\n", {{21000, "hint-banner"}}},
        // Options from the title: every Sound, Balls and Language value in turn, then Back.
        {false,
         nullptr,
         "1200 tap 120 176\n2400 tap 120 127\n2800 tap 120 127\n3200 tap 120 151\n3600 tap 120 151\n"
         "4000 tap 120 175\n4400 tap 120 175\n4800 tap 120 175\n5200 tap 120 175\n5600 tap 120 175\n"
         "6000 tap 120 175\n6400 tap 120 175\n6800 tap 120 175\n7200 tap 120 292\n8500 close\n",
         {}},
        {false,
         layOutLastMove,
         continueSavedGame() + "3600 " + cellTap(4, 3) + "\n3900 " + cellTap(4, 4) +
             "\n8500 text Robin\n9800 char 13\n11500 close\n",
         {{9500, "name-entry"}, {11000, "game-over"}}},
        // The coach: its hint (H) over the run of four; a move that leaves the
        // run alone; the look back from the game menu, and Back to the menu.
        {false,
         [] { layOutRunOfFour(0); },
         continueSavedGame() + "3600 key 72\n5000 " + cellTap(1, 1) + "\n5300 " + cellTap(1, 2) +
             "\n6500 key 27\n7700 " + TAP_MENU_LOOK_BACK + "\n13000 " + TAP_LOOK_BACK_BACK + "\n14500 close\n",
         {{4400, "coach-hint"}, {12000, "look-back"}, {14000, "look-back-to-menu"}}},
        // The last move played after a hint: the results say so, the look back
        // from the game over screen, then the high scores with the hint's dot.
        {false,
         layOutLastMove,
         continueSavedGame() + "3600 key 72\n4600 " + cellTap(4, 3) + "\n4900 " + cellTap(4, 4) +
             "\n9500 text Robin\n10800 char 13\n12600 " + TAP_GAME_OVER_LOOK_BACK + "\n15000 " + TAP_LOOK_BACK_BACK +
             "\n16500 tap 170 292\n18000 tap 120 142\n20500 close\n",
         {{4400, "coach-hint-last-cell"},
          {12000, "game-over-hints"},
          {14500, "look-back-game-over"},
          {19500, "high-scores-hints"}}},
    };
}

// A first launch gets a bare folder without config.xml, and its layOut is ignored.
std::string prepareTourRun(const fs::path& work, int index, const TourRun& run) {
    const fs::path folder = work / ("run" + std::to_string(index));
    if (run.firstLaunch) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    } else if (!prepareFolder(folder, run.layOut)) {
        return {};
    }
    const std::string scriptPath = (folder / "scene.txt").string();
    // Written after the folder is prepared, since preparing wipes it. The temporary stream closes
    // at the end of this statement, so the script is complete on disk when its path is returned.
    std::ofstream(scriptPath) << run.script;
    return scriptPath;
}

}  // namespace br::scenes
