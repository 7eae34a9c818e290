// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A timed script's cells ("tap-cell 4 3") in the real program on the
// headless back end, on the board of every rule set: the cell a script names
// is where the state dump says it lies and where the game finds it, the run
// records the tap a point there would give, and a cell the board in play does
// not have stops the run naming its line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/startup.h"
#include "game/game_state.h"
#include "game/rule_sets.h"
#include "screens/board_choice.h"
#include "screens/screens.h"
#include "screens/title_screen.h"
#include "stage/screen_manager.h"
#include "support/scenes.h"

namespace br {
namespace {

namespace fs = std::filesystem;

// The rule set the next run plays: the title chooses it for new games as it
// opens, as the Board button would, so the game the script starts from there
// is played by it.
uint8_t rulesOfTheRun = RULES_CLASSIC;
bool enterTitleWithTheRules(uint8_t argument) {
    chooseBoard(rulesOfTheRun);
    return enterTitle(argument);
}
void registerScreensWithTheRules() {
    registerGameScreens();
    registerScreen(SCREEN_TITLE, enterTitleWithTheRules, runTitle);
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The number after "key": in a dump's text from the place given on; -1 when missing.
int numberAfter(const std::string& json, const std::string& key, size_t from = 0) {
    const size_t at = json.find("\"" + key + "\":", from);
    return at == std::string::npos ? -1 : std::atoi(json.c_str() + at + key.size() + 3);
}

// The board's object of a state dump.
struct DumpedBoard {
    std::string rules;
    int columns, rows, left, top, cell;
};
DumpedBoard boardOf(const std::string& json) {
    const size_t at = json.find("\"board\":{");
    if (at == std::string::npos) return {"", -1, -1, -1, -1, -1};
    const std::string board = json.substr(at, json.find('}', at) - at);
    const size_t rules = board.find("\"rules\":\"");
    return {rules == std::string::npos ? "" : board.substr(rules + 9, board.find('"', rules + 9) - rules - 9),
            numberAfter(board, "columns"),
            numberAfter(board, "rows"),
            numberAfter(board, "left"),
            numberAfter(board, "top"),
            numberAfter(board, "cell")};
}

// The colour codes of the dump's cells, rows top first.
std::vector<std::vector<int>> cellsOf(const std::string& json) {
    std::vector<std::vector<int>> rows;
    size_t at = json.find("\"cells\":[");
    if (at == std::string::npos) return rows;
    at += 9;
    while (json[at] == '[') {
        std::vector<int> row;
        char* end = nullptr;
        const char* p = json.c_str() + at + 1;
        while (true) {
            row.push_back(int(std::strtol(p, &end, 10)));
            p = end + 1;
            if (*end == ']') break;
        }
        rows.push_back(row);
        at = size_t(p - json.c_str());
        if (json[at] == ',') ++at;
    }
    return rows;
}

class CellTaps : public testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        char pattern[] = "/tmp/beadranks-cell-taps-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        registerScreens = registerScreensWithTheRules;
    }
    void TearDown() override {
        registerScreens = registerGameScreens;
        rulesOfTheRun = RULES_CLASSIC;
        fs::remove_all(dir);
    }

    // A new Easy game from the title with the line given at 7500 ms, recorded
    // into NAME.rec, dumped at 7000 (before the line) and 8000 (after it)
    // into NAME-before.json and NAME-after.json.
    int play(const std::string& name, const std::string& line) {
        const fs::path save = dir / name;
        EXPECT_TRUE(scenes::prepareFolder(save, nullptr));
        const fs::path script = dir / (name + ".txt");
        std::ofstream(script) << "1200 " << scenes::TAP_PLAY_GAME << "\n2400 tap 120 62\n"
                              << (line.empty() ? "" : "7500 " + line + "\n") << "9000 close\n";
        return scenes::runHeadless(
            save, BEADRANKS_TEST_DATA_DIR,
            {"--script", script.string(), "--record", (dir / (name + ".rec")).string(), "--state-at", "7000",
             (dir / (name + "-before.json")).string(), "--state-at", "8000", (dir / (name + "-after.json")).string()});
    }
};

// On each board a tap-cell on a ball picks that ball (the game's own hit test
// finds the cell), and the run records exactly what a tap at the centre of the
// cell where the dump places it records.
TEST_F(CellTaps, ATapOnACellIsATapAtItsCentreWhereTheDumpPlacesIt) {
    for (const uint8_t rules : {RULES_CLASSIC, RULES_SMALL, RULES_LARGE}) {
        const RuleSet& set = RULE_SETS[rules];
        SCOPED_TRACE(set.key);
        rulesOfTheRun = rules;
        const std::string look = std::string(set.key) + "-look";
        ASSERT_EQ(play(look, ""), 0);
        const std::string before = readFile(dir / (look + "-before.json"));
        ASSERT_NE(before.find("\"screenName\":\"In Game\""), std::string::npos) << "no game at 7000 ms";
        const DumpedBoard board = boardOf(before);
        ASSERT_EQ(board.rules, set.key) << "the title's rule set did not reach the game";
        ASSERT_EQ(board.columns, set.columns);
        ASSERT_EQ(board.rows, set.rows);
        // A ball that can move (one with a free cell beside it), off the
        // diagonal so that a column taken for a row shows.
        const std::vector<std::vector<int>> cells = cellsOf(before);
        ASSERT_EQ(int(cells.size()), board.rows);
        const auto freeAt = [&](int c, int r) {
            return c >= 0 && r >= 0 && c < board.columns && r < board.rows && cells[size_t(r)][size_t(c)] < 0;
        };
        int col = -1, row = -1;
        for (int r = 0; r < board.rows && col < 0; ++r)
            for (int c = 0; c < board.columns && col < 0; ++c)
                if (c != r && cells[size_t(r)][size_t(c)] >= 0 &&
                    (freeAt(c + 1, r) || freeAt(c - 1, r) || freeAt(c, r + 1) || freeAt(c, r - 1))) {
                    col = c;
                    row = r;
                }
        ASSERT_GE(col, 0) << "no ball that can move";

        const std::string named = std::string(set.key) + "-cell";
        ASSERT_EQ(play(named, "tap-cell " + std::to_string(col) + " " + std::to_string(row)), 0);
        EXPECT_EQ(readFile(dir / (named + "-before.json")), before) << "the run before the tap went another way";
        const std::string selected = "\"selected\":[" + std::to_string(col) + "," + std::to_string(row) + "]";
        EXPECT_NE(readFile(dir / (named + "-after.json")).find(selected), std::string::npos)
            << "tap-cell " << col << " " << row << " did not pick that ball";

        const int x = board.left + board.cell * col + board.cell / 2, y = board.top + board.cell * row + board.cell / 2;
        const std::string point = std::to_string(x) + " " + std::to_string(y);
        const std::string pointed = std::string(set.key) + "-point";
        ASSERT_EQ(play(pointed, "tap " + point), 0);
        const std::string recorded = readFile(dir / (named + ".rec"));
        for (const char* taken : {"take press ", "take release "})
            EXPECT_NE(recorded.find(taken + point + "\n"), std::string::npos) << taken << point;
        EXPECT_EQ(recorded, readFile(dir / (pointed + ".rec"))) << "tap-cell and a tap at " << point << " differ";
    }
}

// A cell past the board in play stops the run as it comes due, naming the
// script's line and the board; one on the board of that size is taken.
TEST_F(CellTaps, ACellPastTheBoardInPlayStopsTheRunNamingItsLine) {
    struct Case {
        uint8_t rules;
        const char* line;
        const char* error;  // nullptr: taken
    };
    const Case cases[] = {
        {RULES_CLASSIC, "tap-cell 9 0", "the board in play has no cell 9 0 (9 columns, 9 rows)"},
        {RULES_CLASSIC, "tap-cell 0 9", "the board in play has no cell 0 9 (9 columns, 9 rows)"},
        {RULES_CLASSIC, "press-cell 8 9 1", "the board in play has no cell 8 9 (9 columns, 9 rows)"},
        {RULES_CLASSIC, "tap-cell 8 8", nullptr},
        {RULES_SMALL, "move-cell 7 3", "the board in play has no cell 7 3 (7 columns, 7 rows)"},
        {RULES_SMALL, "tap-cell 6 6", nullptr},
        {RULES_LARGE, "tap-cell 10 10", nullptr},
        {RULES_LARGE, "release-cell 3 11", "the board in play has no cell 3 11 (11 columns, 11 rows)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(RULE_SETS[c.rules].key) + ": " + c.line);
        rulesOfTheRun = c.rules;
        testing::internal::CaptureStderr();
        const int code = play("run", c.line);
        const std::string said = testing::internal::GetCapturedStderr();
        if (!c.error) {
            EXPECT_EQ(code, 0) << said;
            continue;
        }
        EXPECT_EQ(code, 2);
        // The script's third line: the two taps from the title, then the cell.
        const std::string want = "beadranks: " + (dir / "run.txt").string() + ":3: " + c.error + "\n";
        EXPECT_NE(said.find(want), std::string::npos) << said;
        // Nothing of the cell's line nor after it was played: the two taps, then the run's close.
        const std::string recorded = readFile(dir / "run.rec");
        int taken = 0;
        for (size_t at = recorded.find("take "); at != std::string::npos; at = recorded.find("take ", at + 1)) ++taken;
        EXPECT_EQ(taken, 5) << recorded.substr(recorded.find("take "));
        EXPECT_EQ(recorded.rfind("take "), recorded.rfind("take close\n"));
    }
}

}  // namespace
}  // namespace br
