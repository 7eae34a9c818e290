// pictures: the README's pictures of the game, captured from the program
// itself on the headless back end: the title, a game in play and the name
// entry after a high score. Each scene starts from a save folder of its own
// (a settings file past the first launches, and for the games a saved game
// laid out here), is played by a short script of taps and writes the frame
// shown at a given time.
//   pictures --data DIR --out DIR
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/launch.h"
#include "base/file_layer.h"
#include "base/random.h"
#include "base/run_reset.h"
#include "base/settings_store.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "game/saved_game.h"

namespace {

namespace fs = std::filesystem;
using namespace br;

// Taps on the screens, where the menus put their buttons (a button's top
// edge plus half its height).
constexpr char TAP_PLAY_GAME[] = "tap 120 108";
constexpr char TAP_CONTINUE[] = "tap 120 50";

// The centre of a board cell on screen.
std::string cellTap(int col, int row) {
    return "tap " + std::to_string(24 * col + 24) + " " + std::to_string(24 * row + 79);
}

// A save folder past the first launches, so that the title shows its menu;
// the scene's game (laid out by the caller) is saved into it as back.dat.
bool prepareFolder(const fs::path& folder, void (*layOutGame)()) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    resetAllModules();
    const std::string prefix = folder.string() + "/";
    if (!setWriteFolder(prefix.c_str(), false)) return false;
    setSetting("Plays", "8");
    if (!saveSettingsFile("config.xml", OPEN_WRITE | OPEN_IN_WRITE_FOLDER)) return false;
    if (!layOutGame) return true;
    layOutGame();
    return saveGame();
}

// A game under way: a level 3 board with a run of four reds that one move
// completes, at (2, 4) ... (5, 4), and the fifth red waiting at (7, 1).
void layOutGameInPlay() {
    seedRandom(5);
    game.difficulty = 1;
    setUpNewGame();
    game.level = 3;
    for (BoardCell& cell : game.cells) cell = BoardCell{COLOUR_EMPTY, 100, 0, 0, 0};
    const char* rows[BOARD_SIZE] = {"..3....1.", ".4.....0.", "...62....", "1.....5..", "..0000..3",
                                    ".5...1...", "...3..24.", "6.....1..", "..2.5...J"};
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col) {
            const char c = rows[row][col];
            cellAt(col, row).colour = c == '.' ? COLOUR_EMPTY : c == 'J' ? COLOUR_JOKER : int8_t(c - '0');
        }
    game.score = 1250;
    game.lines = 9;
}

// A board one move from full, with no run anywhere: the move into the last
// free cell at (4, 4) spawns a ball into the cell it left, and the game ends
// with a score well above the best of the default table.
void layOutLastMove() {
    seedRandom(9);
    game.difficulty = 2;
    setUpNewGame();
    game.level = 4;
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col) {
            BoardCell& cell = cellAt(col, row);
            cell = BoardCell{int8_t((col + 2 * row) % 7), 100, 0, 0, 0};
        }
    cellAt(4, 4).colour = COLOUR_EMPTY;
    game.score = 4860;
    game.lines = 31;
}

bool runScene(const fs::path& folder, const char* dataDir, const std::string& script, uint32_t atMs,
              const fs::path& picture) {
    const std::string scriptPath = (folder / "scene.txt").string();
    std::ofstream(scriptPath) << script;
    const std::string save = folder.string(), shot = picture.string();
    std::vector<std::string> args = {
        "beadranks", "--headless",      "--save-dir",         save, "--data-dir", dataDir, "--script",
        scriptPath,  "--screenshot-at", std::to_string(atMs), shot};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    LaunchOptions options;
    char error[256];
    if (!parseLaunchOptions(int(argv.size()), argv.data(), options, error, sizeof error)) {
        std::fprintf(stderr, "pictures: %s\n", error);
        return false;
    }
    return launchGame(options) == 0 && fs::exists(picture);
}

}  // namespace

int main(int argc, char** argv) {
    const char* dataDir = nullptr;
    const char* outDir = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--data")) dataDir = argv[i + 1];
        if (!std::strcmp(argv[i], "--out")) outDir = argv[i + 1];
    }
    if (!dataDir || !outDir) {
        std::fprintf(stderr, "usage: pictures --data DIR --out DIR\n");
        return 2;
    }
    const fs::path out = outDir, work = fs::temp_directory_path() / "beadranks-pictures";
    fs::create_directories(out);

    bool ok = prepareFolder(work / "title", nullptr) &&
              runScene(work / "title", dataDir, "3000 close\n", 2000, out / "title.png");

    ok = ok && prepareFolder(work / "play", layOutGameInPlay);
    const std::string play = std::string("1200 ") + TAP_PLAY_GAME + "\n2400 " + TAP_CONTINUE + "\n3600 " +
                             cellTap(7, 1) + "\n3900 move 70 150\n4200 " + cellTap(6, 4) + "\n6000 close\n";
    ok = ok && runScene(work / "play", dataDir, play, 4330, out / "playing.png");

    ok = ok && prepareFolder(work / "entry", layOutLastMove);
    const std::string entry = std::string("1200 ") + TAP_PLAY_GAME + "\n2400 " + TAP_CONTINUE + "\n3600 " +
                              cellTap(4, 3) + "\n3900 " + cellTap(4, 4) + "\n8500 text Robin\n10500 close\n";
    ok = ok && runScene(work / "entry", dataDir, entry, 9500, out / "name-entry.png");

    fs::remove_all(work);
    if (!ok) {
        std::fprintf(stderr, "pictures: a scene did not come out\n");
        return 1;
    }
    return 0;
}
