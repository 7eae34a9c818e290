// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule sets: each is one record of the values the rules, the example
// player, the drawing, the files and the menus read (the board's columns and
// rows, the run that scores, the colours and the balls of a turn at each
// level, the lines that leave a level, the joker's odds, the first balls of
// each difficulty, whether the coming balls' landing cells show), and the
// table of those a player can choose. The board's place on the screen is
// computed from a rule set, never kept beside it.
#pragma once

#include <cstdint>
#include <iterator>

#include "base/catalog.h"
#include "content/page_layout.h"

namespace br {

// The largest board any rule set may have. Every array of cells is this big,
// and every type that holds a cell's index or a column must hold it.
constexpr int MAX_COLUMNS = 11;
constexpr int MAX_ROWS = 11;
constexpr int MAX_CELLS = MAX_COLUMNS * MAX_ROWS;
constexpr int MAX_BALLS_PER_TURN = 5;
constexpr int LEVELS = LEVEL_COUNT;  // each level has its pair of tiles
constexpr int DIFFICULTIES = 3;      // 1 Easy, 2 Medium, 3 Hard

struct LevelRules {
    int8_t colours;       // the colours the new balls are drawn from, 4 ... 9
    int8_t ballsPerTurn;  // balls that come after a move that removes nothing
};

struct RuleSet {
    const char* key;   // in config.xml, the file names, --rules and the state dump
    const char* name;  // as players see it (translated where it is drawn)
    int8_t columns, rows;
    int8_t runLength;  // the shortest run that is removed and scored
    LevelRules levels[LEVELS];
    // The lines that leave level L at difficulty D: base + perLevel * L + perDifficulty * D.
    int16_t levelLinesBase, levelLinesPerLevel, levelLinesPerDifficulty;
    // A new ball is a joker when a draw from 0 ... base + perDifficulty * D + perLevel * L is 1.
    int16_t jokerOddsBase, jokerOddsPerDifficulty, jokerOddsPerLevel;
    int8_t startingBalls[DIFFICULTIES];  // on the board when a game starts
    bool landingShown;                   // the coming balls' cells are chosen in advance and marked on the board
};

// Classic is the game as it always was. Small and Large were tuned with the
// example player (beadranks --autoplay 200 --rules NAME, docs/performance.md):
// Small for games of a few minutes on a board of 7 x 7 with runs of four,
// Large for long games with room to build.
// clang-format off
inline constexpr RuleSet RULE_SETS[] = {
    // key, name, columns, rows, run length,
    // each level's {colours, balls per turn},
    // level lines (base, per level, per difficulty), joker odds (base, per difficulty, per level),
    // first balls at Easy, Medium, Hard, landing cells shown
    {"classic", N_("Classic"), 9, 9, 5,
     {{4, 2}, {5, 2}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {9, 3}, {9, 4}, {9, 4}},
     35, 5, 3, 30, 2, 1, {4, 6, 8}, false},
    {"small", N_("Small"), 7, 7, 4,
     {{5, 3}, {6, 3}, {6, 3}, {6, 3}, {7, 3}, {7, 4}, {7, 4}, {7, 4}, {7, 4}, {7, 4}},
     20, 3, 2, 30, 2, 1, {4, 5, 6}, true},
    {"large", N_("Large"), 11, 11, 5,
     {{5, 3}, {6, 3}, {6, 3}, {7, 3}, {7, 4}, {8, 4}, {8, 4}, {9, 4}, {9, 5}, {9, 5}},
     45, 6, 3, 30, 2, 1, {6, 8, 10}, true},
};
// clang-format on

constexpr int RULE_SET_COUNT = int(std::size(RULE_SETS));
// The entries the code and the tests name.
enum RuleSetIndex : uint8_t { RULES_CLASSIC = 0, RULES_SMALL = 1, RULES_LARGE = 2 };
static_assert(RULE_SET_COUNT <= UINT8_MAX, "game.ruleSet holds an index of the table");

// Every entry fits the arrays made for the largest board, and its levels the
// balls a turn and the colours the art has.
constexpr bool fitsTheLimits(const RuleSet& r) {
    if (r.columns < 1 || r.columns > MAX_COLUMNS || r.rows < 1 || r.rows > MAX_ROWS || r.runLength < 2) return false;
    for (const LevelRules& level : r.levels)
        if (level.ballsPerTurn < 1 || level.ballsPerTurn > MAX_BALLS_PER_TURN || level.colours < 1 || level.colours > 9)
            return false;
    return true;
}
constexpr bool everyRuleSetFits() {
    for (const RuleSet& r : RULE_SETS)
        if (!fitsTheLimits(r)) return false;
    return true;
}
static_assert(everyRuleSetFits(), "a rule set's board or levels pass the limits above");

// The rule set whose key this is, or -1.
int findRuleSet(const char* key);

// Where a rule set's board lies on the screen: the largest square cell with
// which its columns and rows fit the board's area above the tray, the board
// centred in that area. A ball is drawn BALL_MARGIN pixels larger than its
// cell, one pixel up and left of the cell's corner.
struct BoardLayout {
    int32_t columns, rows;
    int32_t left, top;  // the first cell's top-left corner
    int32_t cell;       // a cell's side
    int32_t ball;       // a ball picture's side
};

BoardLayout boardLayoutOf(const RuleSet& rules);

// A cell's tile corner and centre, and the corner its ball picture is drawn from.
inline int32_t cellLeft(const BoardLayout& b, int col) { return b.left + b.cell * col; }
inline int32_t cellTop(const BoardLayout& b, int row) { return b.top + b.cell * row; }
inline int32_t cellCentreX(const BoardLayout& b, int col) { return cellLeft(b, col) + b.cell / 2; }
inline int32_t cellCentreY(const BoardLayout& b, int row) { return cellTop(b, row) + b.cell / 2; }
inline int32_t ballLeft(const BoardLayout& b, int col) { return cellLeft(b, col) - 1; }
inline int32_t ballTop(const BoardLayout& b, int row) { return cellTop(b, row) - 1; }
// The column and row under a screen point, truncated toward zero: the strip
// of less than a cell left of and above the board counts as column and row 0.
inline int cellColumnAt(const BoardLayout& b, int32_t x) { return int((x - b.left) / b.cell); }
inline int cellRowAt(const BoardLayout& b, int32_t y) { return int((y - b.top) / b.cell); }

}  // namespace br
