// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one harness for whole-program runs: the program started headless in
// this process (runHeadless), and scenes of the game laid out in code for it:
// a save folder past the first launches with a saved game of a chosen
// position, the taps that reach it from the title, a tap on a cell. The
// tests play whole games with it and the README's pictures are captured from
// it (tools/pictures/main.cpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace br::scenes {

// Taps on the screens, where the menus put their buttons (a button's top
// edge plus half its height): the title's Play Game, Choose Level's Continue.
constexpr char TAP_PLAY_GAME[] = "tap 120 108";
constexpr char TAP_CONTINUE[] = "tap 120 50";
// Choose Level's Board button without a saved game, and with one (below Continue).
constexpr char TAP_BOARD[] = "tap 120 192";
constexpr char TAP_BOARD_BELOW_CONTINUE[] = "tap 120 213";
// The High Scores' arrows to the next smaller and larger board's table.
constexpr char TAP_SCORES_PREVIOUS[] = "tap 25 39";
constexpr char TAP_SCORES_NEXT[] = "tap 215 39";
// The game menu's Look Back, the game over screen's, and the look back's Back.
constexpr char TAP_MENU_LOOK_BACK[] = "tap 161 248";
constexpr char TAP_GAME_OVER_LOOK_BACK[] = "tap 120 266";
constexpr char TAP_LOOK_BACK_BACK[] = "tap 120 304";
// The taps from the title into the saved game, as script lines.
std::string continueSavedGame();

// A tap on a board cell as a script's message ("tap-cell 4 3"): the program
// places it on the board in play when it is played, so it follows the rule set.
std::string cellTap(int col, int row);

// A save folder past the first launches, so that the title shows its menu;
// the scene's game (laid out by layOutGame, nullptr for none) is saved into
// it as back.dat.
bool prepareFolder(const std::filesystem::path& folder, void (*layOutGame)());

// A game under way at level 3 on Easy: a run of four reds at (2, 4) ... (5, 4)
// that one move completes with the red waiting at (7, 1); levelProgress sets
// how close the level's end is (53 ends level 3 on Easy).
void layOutRunOfFour(uint16_t levelProgress);
// A board one move from full, with no run anywhere: the move from (4, 3) into
// the last free cell (4, 4) spawns a ball into the cell it left and the game
// ends, with a score well above the best of the default table.
void layOutLastMove();

// A walk through every screen of the game, in runs that each start from a
// save folder of their own: the first launch, the example game, a game with
// its pause, menu, options and quit, the high scores and the instructions,
// each board's high scores, the board chosen and a game on the Small and on
// the Large board, a hint, a game ending in a new high score. Shots name the
// frames worth a picture (docs/screenshots/); the texts' checks look at every
// frame.
struct TourShot {
    uint32_t atMs;
    const char* name;
};
struct TourRun {
    bool firstLaunch;  // a fresh save folder, else one past the first launches
    void (*layOut)();  // the saved game of the folder, nullptr for none
    std::string script;
    std::vector<TourShot> shots;
};
std::vector<TourRun> everyScreenTour();
// Makes the run's save folder in work/run<index> and its script; answers the script's path, empty on failure.
std::string prepareTourRun(const std::filesystem::path& work, int index, const TourRun& run);

// The desktop's language for a test's runs: LC_ALL set to a locale and the
// other variables the game reads (LANGUAGE, LC_MESSAGES, LANG) unset, until
// it ends and they are as they were.
class DesktopLocale {
public:
    explicit DesktopLocale(const char* locale);
    ~DesktopLocale();
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;
    void set(const char* locale);

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

// The translation po/LL.po gives a one-line text, in Latin-1 as the game
// shows it; "" when it has none or holds a character beyond Latin-1.
std::string poTranslation(const char* language, const std::string& text);

// Runs the program headless in this process with the save folder, the data
// folder and further arguments; answers its exit code.
int runHeadless(const std::filesystem::path& saveFolder, const char* dataDir, std::vector<std::string> arguments);

}  // namespace br::scenes
