// The scenes: see scenes.h.
#include "support/scenes.h"

#include <cstdio>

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

std::string continueSavedGame() { return std::string("1200 ") + TAP_PLAY_GAME + "\n2400 " + TAP_CONTINUE + "\n"; }

std::string cellTap(int col, int row) {
    return "tap " + std::to_string(BOARD_LEFT + CELL_PIXELS * col + CELL_PIXELS / 2) + " " +
           std::to_string(BOARD_TOP + CELL_PIXELS * row + CELL_PIXELS / 2);
}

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

void layOutRunOfFour(uint16_t levelProgress) {
    seedRandom(5);
    game.difficulty = 1;
    setUpNewGame();
    game.level = 3;
    game.levelProgress = levelProgress;
    const char* rows[BOARD_SIZE] = {"..3....1.", ".4.....0.", "...62....", "1.....5..", "..0000..3",
                                    ".5...1...", "...3..24.", "6.....1..", "..2.5...J"};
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
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col)
            cellAt(col, row) = BoardCell{int8_t((col + 2 * row) % 7), 100, 0, 0, 0};
    cellAt(4, 4).colour = COLOUR_EMPTY;
    game.score = 4860;
    game.lines = 31;
}

int runHeadless(const fs::path& saveFolder, const char* dataDir, std::vector<std::string> arguments) {
    const std::string save = saveFolder.string();
    arguments.insert(arguments.begin(), {"beadranks", "--headless", "--save-dir", save, "--data-dir", dataDir});
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    LaunchOptions options;
    char error[256];
    if (!parseLaunchOptions(int(argv.size()), argv.data(), options, error, sizeof error)) {
        std::fprintf(stderr, "%s\n", error);
        return 2;
    }
    return launchGame(options, {nullptr, platform::makeHeadlessBackend});
}

}  // namespace br::scenes
