// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every rule of the board that has a direction, tried in each direction and
// at the board's corners, edges and middle: runs along a row, down a column
// and down either diagonal (with jokers, crossings, and fours that must stay),
// picking a ball boxed in against each edge, paths that must turn along each
// edge, and the example player's evaluation, which favours no direction.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"

namespace br::test {
namespace {

class BoardDirections : public GameFixture {
protected:
    // A board full of balls but for the given empty cells.
    static void fullBoardBut(const std::vector<std::pair<int, int>>& empty) {
        std::vector<std::string> rows(9, "111111111");
        for (const auto& [col, row] : empty) rows[size_t(row)][size_t(col)] = '.';
        setBoard(rows);
    }
};

const std::vector<std::string> EMPTY_BOARD(9, ".........");

struct Direction {
    const char* name;
    int dc, dr;
};

// A straight line of cells from a first cell to the board's edge.
struct Line {
    const char* where;
    int col, row, length;
};

struct DirectionLines {
    Direction direction;
    std::vector<Line> lines;
};

const DirectionLines ALL_LINES[] = {
    {{"row", 1, 0},
     {{"along the top edge", 0, 0, 9}, {"across the middle", 0, 4, 9}, {"along the bottom edge", 0, 8, 9}}},
    {{"column", 0, 1},
     {{"down the left edge", 0, 0, 9}, {"down the middle", 4, 0, 9}, {"down the right edge", 8, 0, 9}}},
    {{"down-right diagonal", 1, 1},
     {{"corner to corner", 0, 0, 9}, {"top edge to right edge", 4, 0, 5}, {"left edge to bottom edge", 0, 4, 5}}},
    {{"down-left diagonal", -1, 1},
     {{"corner to corner", 8, 0, 9}, {"top edge to left edge", 4, 0, 5}, {"right edge to bottom edge", 8, 4, 5}}},
};

// What a run of each length scores at level 1: a run of n is also scored as
// the shorter runs from its later balls, down to five.
struct RunScore {
    int length;
    int32_t lines, points;
};
const RunScore RUN_SCORES[] = {
    {4, 0, 0}, {5, 1, 25 + 1}, {6, 2, 36 + 25 + 2}, {7, 3, 49 + 36 + 25 + 3}, {9, 5, 81 + 64 + 49 + 36 + 25 + 5},
};

std::pair<int, int> cellOf(const Line& line, const Direction& d, int n) {
    return {line.col + n * d.dc, line.row + n * d.dr};
}

void put(std::vector<std::string>& rows, std::pair<int, int> cell, char ch) {
    if (onBoard(cell.first, cell.second)) rows[size_t(cell.second)][size_t(cell.first)] = ch;
}

// checkLines on the board as it stands, from nothing pending.
void checkFromScratch() {
    game.pendingPoints = game.lines = 0;
    game.levelProgress = 0;
    hookLog.sounds.clear();
    checkLines();
}

TEST_F(BoardDirections, RunsGoInEveryDirectionAtTheEdgesAndInTheMiddle) {
    for (const DirectionLines& dl : ALL_LINES) {
        const Direction& d = dl.direction;
        for (const Line& line : dl.lines)
            for (const RunScore& score : RUN_SCORES) {
                if (score.length > line.length) continue;
                const int far = line.length - score.length;
                for (int offset : std::set<int>{0, far / 2, far}) {
                    // The run of '2's with a '3' just before and after it where the board goes on.
                    std::vector<std::string> rows = EMPTY_BOARD, expected = EMPTY_BOARD;
                    for (int n = 0; n < score.length; ++n) put(rows, cellOf(line, d, offset + n), '2');
                    for (int n : {offset - 1, offset + score.length}) {
                        put(rows, cellOf(line, d, n), '3');
                        put(expected, cellOf(line, d, n), '3');
                    }
                    if (score.lines == 0) expected = rows;
                    SCOPED_TRACE(testing::Message()
                                 << d.name << " " << line.where << ": " << score.length << " from cell " << offset);
                    setBoard(rows);
                    checkFromScratch();
                    EXPECT_EQ(board(), expected);
                    EXPECT_EQ(game.lines, score.lines);
                    EXPECT_EQ(game.pendingPoints, score.points);
                    EXPECT_EQ(hookLog.sounds.size(), size_t(score.lines));
                }
            }
    }
}

TEST_F(BoardDirections, JokersCompleteARunInEveryDirectionWhereverTheyStand) {
    for (const DirectionLines& dl : ALL_LINES) {
        const Direction& d = dl.direction;
        for (const Line& line : dl.lines)
            for (int offset : std::set<int>{0, line.length - 5})
                for (const char* run : {"J2222", "22J22", "2222J", "J222J", "2J2J2"}) {
                    SCOPED_TRACE(testing::Message()
                                 << d.name << " " << line.where << ": " << run << " from cell " << offset);
                    std::vector<std::string> rows = EMPTY_BOARD;
                    for (int n = 0; n < 5; ++n) put(rows, cellOf(line, d, offset + n), run[n]);
                    setBoard(rows);
                    checkFromScratch();
                    EXPECT_EQ(board(), EMPTY_BOARD);
                    EXPECT_EQ(game.lines, 1);
                    EXPECT_EQ(game.pendingPoints, 25 + 1);
                }
    }
}

TEST_F(BoardDirections, AJokerBetweenTwoFoursCompletesBothInEveryDirection) {
    for (const DirectionLines& dl : ALL_LINES) {
        const Line& line = dl.lines[0];  // nine cells long in every direction
        SCOPED_TRACE(dl.direction.name);
        std::vector<std::string> rows = EMPTY_BOARD;
        const std::string run = "0000J1111";
        for (int n = 0; n < 9; ++n) put(rows, cellOf(line, dl.direction, n), run[size_t(n)]);
        setBoard(rows);
        checkFromScratch();
        EXPECT_EQ(board(), EMPTY_BOARD);
        EXPECT_EQ(game.lines, 2);
        EXPECT_EQ(game.pendingPoints, 2 * (25 + 1));
    }
}

TEST_F(BoardDirections, FoursDoNotRunOnOverTheEdgeIntoTheNextLine) {
    // Four at the end of each direction, and balls of their colour where a
    // line read past the board's edge would go on.
    const std::vector<std::vector<std::string>> boards = {
        {".........", ".........", ".........", ".....0000", "0........", ".........", ".........", ".........",
         "........."},
        {".0.......", ".........", ".........", ".........", ".........", "0........", "0........", "0........",
         "0........"},
        {".....0...", "......0..", ".......0.", "........0", "0........", "0........", ".........", ".........",
         "........."},
        {"...0.....", "..0......", ".0.......", "0.......0", "........0", ".........", ".........", ".........",
         "........."},
        {"........0", ".........", ".........", ".........", ".........", "...0.....", "....0....", ".....0...",
         "......0.."},
        {"..0......", ".........", ".........", ".........", ".........", ".....0...", "....0....", "...0.....",
         "..0......"},
    };
    for (const std::vector<std::string>& rows : boards) {
        setBoard(rows);
        checkFromScratch();
        EXPECT_EQ(board(), rows);
        EXPECT_EQ(game.lines, 0);
    }
}

TEST_F(BoardDirections, CrossingRunsOfEveryPairOfDirectionsAreEachScored) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int32_t lines;
    };
    const Case cases[] = {
        {"both diagonals through the middle",
         {".........", ".........", "..2...2..", "...2.2...", "....2....", "...2.2...", "..2...2..", ".........",
          "........."},
         2},
        {"a row and a diagonal through a joker",
         {".........", ".........", "..5......", "...5.....", "..11J11..", ".....5...", "......5..", ".........",
          "........."},
         2},
        {"a column and a diagonal from the corner",
         {"........0", ".......00", "......0.0", ".....0..0", "....0...0", ".........", ".........", ".........",
          "........."},
         2},
        {"all four through the middle",
         {".........", ".........", "..7.7.7..", "...777...", "..77777..", "...777...", "..7.7.7..", ".........",
          "........."},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBoard(c.rows);
        checkFromScratch();
        EXPECT_EQ(board(), EMPTY_BOARD);
        EXPECT_EQ(game.lines, c.lines);
        EXPECT_EQ(game.pendingPoints, c.lines * (25 + 1));
    }
}

TEST_F(BoardDirections, ABallMovesThroughEachFreeNeighbourAndNotWhenBoxedInAgainstAnEdge) {
    const std::pair<int, int> around[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const std::pair<int, int> balls[] = {{0, 0}, {4, 0}, {8, 0}, {0, 4}, {4, 4}, {8, 4},
                                         {0, 8}, {4, 8}, {8, 8}, {4, 7}, {7, 4}};
    for (const auto& [col, row] : balls) {
        SCOPED_TRACE(testing::Message() << "ball at " << col << ", " << row);
        for (const auto& [dc, dr] : around) {
            const int nc = col + dc, nr = row + dr;
            if (!onBoard(nc, nr)) continue;
            fullBoardBut({{nc, nr}});
            EXPECT_TRUE(isPickable(col, row)) << "free at " << nc << ", " << nr;
            ASSERT_EQ(findPath(col, row, nc, nr), 1) << "free at " << nc << ", " << nr;
            EXPECT_EQ(std::make_pair(movePath[0].col, movePath[0].row), std::make_pair(nc, nr));
        }
        // Boxed in: the free cells touch it only at a corner, or lie where a
        // look past the top or the bottom edge would land in the next column.
        std::vector<std::pair<int, int>> free = {{col == 8 ? 7 : col + 1, row == 8 ? 7 : row + 1}};
        if (row == 8 && col < 8) free.push_back({col + 1, 0});
        if (row == 0 && col > 0) free.push_back({col - 1, 8});
        fullBoardBut(free);
        EXPECT_FALSE(isPickable(col, row));
        for (const auto& [fc, fr] : free) EXPECT_EQ(findPath(col, row, fc, fr), 0);
        pickBall(col, row);
        EXPECT_FALSE(hasSelection());
        EXPECT_EQ(cellAt(col, row).wobbleAmplitude, 12);
    }
}

TEST_F(BoardDirections, PathsTurnAroundAWallAlongEachEdge) {
    // The ball '2' goes to the empty cell 'T'; the wall of '1's lets it
    // through only at the empty cell 'g', at one of the board's edges.
    const std::vector<std::vector<std::string>> boards = {
        {"....g....", "....1....", "....1....", "....1....", "....1....", "....1....", "....1....", "....1....",
         "2...1...T"},
        {"2...1...T", "....1....", "....1....", "....1....", "....1....", "....1....", "....1....", "....1....",
         "....g...."},
        {"2........", ".........", ".........", ".........", "11111111g", ".........", ".........", ".........",
         "T........"},
        {"........2", ".........", ".........", ".........", "g11111111", ".........", ".........", ".........",
         "........T"},
    };
    using Cell = std::pair<int, int>;
    for (std::vector<std::string> rows : boards) {
        Cell from, to, gap;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                char& ch = rows[size_t(r)][size_t(c)];
                if (ch == '2') from = {c, r};
                if (ch == 'T') to = {c, r};
                if (ch == 'g') gap = {c, r};
                if (ch == 'T' || ch == 'g') ch = '.';
            }
        SCOPED_TRACE(testing::Message() << "through " << gap.first << ", " << gap.second);
        setBoard(rows);
        const uint16_t length = findPath(from.first, from.second, to.first, to.second);
        ASSERT_EQ(length, 24);  // twelve steps to the gap and twelve on
        Cell at = from;
        bool throughGap = false;
        for (int i = 0; i < length; ++i) {
            const Cell next = {movePath[i].col, movePath[i].row};
            EXPECT_EQ(std::abs(next.first - at.first) + std::abs(next.second - at.second), 1) << i;
            at = next;
            EXPECT_LT(cellAt(at.first, at.second).colour, 0) << i;
            throughGap |= at == gap;
        }
        EXPECT_EQ(at, to);
        EXPECT_TRUE(throughGap);
        // Walled off, there is no way.
        cellAt(gap.first, gap.second).colour = 1;
        EXPECT_EQ(findPath(from.first, from.second, to.first, to.second), 0);
    }
}

TEST_F(BoardDirections, TheEvaluationFavoursNoDirection) {
    // A board with pairs, threes, a joker and blocked stretches in every
    // direction, and a move on it; turned and mirrored in the board's eight
    // ways, the move must be worth the same, and so must the best move.
    const std::vector<std::string> rows = {".........", ".00..3...", "..J.3....", "1..3..2..", "1.....2..",
                                           "1....4...", "..0.4.2..", ".........", "2....5..."};
    const int fromCol = 0, fromRow = 8, toCol = 0, toRow = 2;
    using Turn = std::pair<int, int> (*)(int, int);
    const Turn turns[8] = {
        [](int c, int r) { return std::make_pair(c, r); },
        [](int c, int r) { return std::make_pair(8 - c, r); },
        [](int c, int r) { return std::make_pair(c, 8 - r); },
        [](int c, int r) { return std::make_pair(8 - c, 8 - r); },
        [](int c, int r) { return std::make_pair(r, c); },
        [](int c, int r) { return std::make_pair(8 - r, c); },
        [](int c, int r) { return std::make_pair(r, 8 - c); },
        [](int c, int r) { return std::make_pair(8 - r, 8 - c); },
    };
    std::vector<int32_t> moveValues, bestValues;
    for (const Turn turn : turns) {
        std::vector<std::string> turned = EMPTY_BOARD;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                const auto [tc, tr] = turn(c, r);
                turned[size_t(tr)][size_t(tc)] = rows[size_t(r)][size_t(c)];
            }
        setBoard(turned);
        const auto [fc, fr] = turn(fromCol, fromRow);
        const auto [tc, tr] = turn(toCol, toRow);
        moveValues.push_back(evaluateMove(fc, fr, tc, tr));
        bestValues.push_back(chooseBestMove());
    }
    EXPECT_GT(moveValues[0], 0);
    EXPECT_EQ(moveValues, std::vector<int32_t>(8, moveValues[0]));
    EXPECT_EQ(bestValues, std::vector<int32_t>(8, bestValues[0]));
}

}  // namespace
}  // namespace br::test
