// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the boards other than Classic, as a player meets them: the run
// that scores, the far columns of the large board, where the board lies on
// the screen, and the coming balls' landing cells.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "game/rule_sets.h"

namespace br {
namespace {

using test::GameFixture;

class RuleSets : public GameFixture {};

// Sizes worked out by hand from the board's area (x 12, y 67, 216 x 216).
TEST(BoardLayouts, EachBoardTakesTheLargestCellThatFitsTheAreaCentred) {
    struct Case {
        RuleSetIndex rules;
        BoardLayout expected;
    };
    const Case cases[] = {
        {RULES_CLASSIC, {9, 9, 12, 67, 24, 28}},  // 9 x 24 = 216: the area exactly
        {RULES_SMALL, {7, 7, 15, 70, 30, 34}},    // 7 x 30 = 210: 3 pixels on each side
        {RULES_LARGE, {11, 11, 15, 70, 19, 23}},  // 11 x 19 = 209: 3 before, 4 after
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RULE_SETS[c.rules].key);
        const BoardLayout b = boardLayoutOf(RULE_SETS[c.rules]);
        EXPECT_EQ(b.columns, c.expected.columns);
        EXPECT_EQ(b.rows, c.expected.rows);
        EXPECT_EQ(b.left, c.expected.left);
        EXPECT_EQ(b.top, c.expected.top);
        EXPECT_EQ(b.cell, c.expected.cell);
        EXPECT_EQ(b.ball, c.expected.ball);
        // A tap on a cell's centre lands in that cell, on every board.
        EXPECT_EQ(cellColumnAt(b, cellCentreX(b, b.columns - 1)), b.columns - 1);
        EXPECT_EQ(cellRowAt(b, cellCentreY(b, b.rows - 1)), b.rows - 1);
    }
}

TEST(RuleSetTable, KeysAreFoundAndUnknownOnesAreNot) {
    EXPECT_EQ(findRuleSet("classic"), RULES_CLASSIC);
    EXPECT_EQ(findRuleSet("small"), RULES_SMALL);
    EXPECT_EQ(findRuleSet("large"), RULES_LARGE);
    EXPECT_EQ(findRuleSet("Large"), -1);
    EXPECT_EQ(findRuleSet(""), -1);
    EXPECT_EQ(findRuleSet(nullptr), -1);
}

TEST_F(RuleSets, OnTheSmallBoardFourInARowScoreAndThreeDoNot) {
    useRules(RULES_SMALL);
    setBoard({"000....", ".......", ".......", ".......", "...0...", ".......", "....1.."});
    select(3, 4);
    actOnCell(3, 0);
    EXPECT_EQ(game.lines, 1);
    EXPECT_EQ(game.pendingPoints, 4 * 4 + 1) << "four balls squared plus the level";
    EXPECT_EQ(board()[0], ".......");

    setBoard({"00.....", ".......", ".......", ".......", "..0....", ".......", "....1.."});
    game.lines = 0;
    select(2, 4);
    actOnCell(2, 0);
    EXPECT_EQ(game.lines, 0);
    EXPECT_EQ(board()[0].substr(0, 3), "000");
}

TEST_F(RuleSets, TheLargeBoardsFarColumnsAndRowsPlayLikeAnyOther) {
    useRules(RULES_LARGE);
    std::vector<std::string> rows(11, "...........");
    // Four of a colour down the last column, the fifth in the far corner, a bystander.
    for (int row = 6; row < 10; ++row) rows[size_t(row)][10] = '3';
    rows[0][0] = '3';
    rows[5][5] = '1';
    setBoard(rows);
    EXPECT_EQ(findPath(0, 0, 10, 10), 10 + 10) << "a shortest path across the open board";
    select(0, 0);
    actOnCell(10, 10);
    EXPECT_EQ(game.lines, 1);
    EXPECT_EQ(countEmptyCells(), 121 - 1) << "the run of five down the last column is gone";
}

TEST_F(RuleSets, ANewGameStartsWithTheRuleSetsBallsAndLandingCells) {
    struct Case {
        RuleSetIndex rules;
        int difficulty;
        int cells, firstBalls, marks;  // marks: the balls of level `difficulty`'s turn
    };
    // From the table's design: Small starts with 4, 5, 6 balls and brings
    // three a turn at its first levels; Large 6, 8, 10 and three; Classic
    // shows no landing cells.
    const Case cases[] = {
        {RULES_CLASSIC, 2, 81, 6, 0}, {RULES_SMALL, 1, 49, 4, 3},   {RULES_SMALL, 3, 49, 6, 3},
        {RULES_LARGE, 1, 121, 6, 3},  {RULES_LARGE, 3, 121, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(RULE_SETS[c.rules].key) + " " + std::to_string(c.difficulty));
        game.ruleSet = c.rules;
        game.difficulty = c.difficulty;
        setUpNewGame();
        EXPECT_EQ(cellCount() - countEmptyCells(), c.firstBalls);
        std::set<int> marked;
        for (int8_t cell : game.landing)
            if (cell >= 0) {
                EXPECT_LT(cell, c.cells);
                EXPECT_LT(game.cells[cell].colour, 0) << "a landing cell is free";
                marked.insert(cell);
            }
        EXPECT_EQ(int(marked.size()), c.marks) << "one distinct cell for each ball of the next turn";
    }
}

TEST_F(RuleSets, TheComingBallsLandOnTheirMarkedCells) {
    game.ruleSet = RULES_SMALL;
    game.difficulty = 1;
    setUpNewGame();
    for (int move = 0; move < 20 && !game.gameEnded; ++move) {
        int8_t marks[MAX_BALLS_PER_TURN];
        int8_t colours[MAX_BALLS_PER_TURN];
        for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
            marks[i] = game.landing[i];
            colours[i] = game.nextBalls[i].colour;
        }
        // A move away from every mark that makes no run: the first ball that
        // can go to a free, unmarked cell.
        ASSERT_GT(chooseBestMove(), 0);
        const ExamplePlan plan = game.examplePlan;
        const int target = cellIndex(plan.toCol, plan.toRow);
        bool onMark = false;
        for (int8_t m : marks) onMark = onMark || m == target;
        const int linesBefore = game.lines;
        pickBall(plan.fromCol, plan.fromRow);
        actOnCell(plan.toCol, plan.toRow);
        if (game.lines != linesBefore || onMark || game.gameEnded) continue;
        // The balls of the turn came where they were marked, in the tray's order.
        for (int i = 0; i < MAX_BALLS_PER_TURN && marks[i] >= 0; ++i)
            EXPECT_EQ(game.cells[marks[i]].colour, colours[i]) << "move " << move << " ball " << i;
    }
}

// The marks of a turn's three balls, the second one on the cell a ball is moved to.
TEST_F(RuleSets, AMoveOntoAMarkedCellSendsThatBallElsewhere) {
    useRules(RULES_SMALL);
    setBoard({"0......", ".......", ".......", ".......", ".......", ".......", "......1"});
    refillQueue();
    const int8_t first = int8_t(cellIndex(6, 0)), second = int8_t(cellIndex(3, 3)), third = int8_t(cellIndex(0, 6));
    game.landing[0] = first;
    game.landing[1] = second;
    game.landing[2] = third;
    const int8_t coming[3] = {game.nextBalls[0].colour, game.nextBalls[1].colour, game.nextBalls[2].colour};
    select(0, 0);
    actOnCell(3, 3);
    ASSERT_EQ(game.lines, 0);
    EXPECT_EQ(cellAt(3, 3).colour, 0) << "the moved ball stays on the mark";
    EXPECT_EQ(game.cells[first].colour, coming[0]);
    EXPECT_EQ(game.cells[third].colour, coming[2]);
    EXPECT_EQ(cellCount() - countEmptyCells(), 2 + 3) << "the second ball came all the same, to another cell";
    // And the next turn's marks lie on free cells, one for each ball.
    std::set<int> marks;
    for (int i = 0; i < game.ballsPerTurn; ++i) {
        ASSERT_GE(game.landing[i], 0);
        EXPECT_LT(game.cells[game.landing[i]].colour, 0);
        marks.insert(game.landing[i]);
    }
    EXPECT_EQ(int(marks.size()), game.ballsPerTurn);
}

// A run removed brings no balls: the marks stay, and one that the moving
// ball covered for good is drawn again on a free cell.
TEST_F(RuleSets, AfterARunTheMarksStayOnFreeCells) {
    useRules(RULES_SMALL);
    setBoard({"000....", ".......", ".......", "3......", "...0...", ".......", "......1"});
    refillQueue();
    game.landing[0] = int8_t(cellIndex(3, 0));  // the moving ball's target, freed again by the run
    game.landing[1] = int8_t(cellIndex(5, 5));
    game.landing[2] = int8_t(cellIndex(0, 3));  // under a ball (as after a move onto it)
    select(3, 4);
    actOnCell(3, 0);
    ASSERT_EQ(game.lines, 1);
    EXPECT_EQ(game.landing[0], cellIndex(3, 0));
    EXPECT_EQ(game.landing[1], cellIndex(5, 5));
    ASSERT_GE(game.landing[2], 0);
    EXPECT_NE(game.landing[2], cellIndex(0, 3));
    EXPECT_LT(game.cells[game.landing[2]].colour, 0);
    EXPECT_NE(game.landing[2], game.landing[0]);
    EXPECT_NE(game.landing[2], game.landing[1]);
}

}  // namespace
}  // namespace br
