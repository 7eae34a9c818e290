// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The example player: the board evaluation, the choice of the best move
// (checked against the plain evaluation of every move and the path search
// against the level-by-level sweep), planning and the hand's motion.
#include "game_fixture.h"

namespace br::test {
namespace {

using ExamplePlayerTest = GameFixture;

const std::vector<std::string> EMPTY_BOARD(9, ".........");

// A random board with about `balls` balls of the first `colours` colours and some jokers.
void randomBoard(int balls, int colours) {
    for (BoardCell& cell : game.cells) cell = BoardCell{COLOUR_EMPTY, 100, 0, 0, 0};
    for (int placed = 0; placed < balls;) {
        BoardCell& cell = game.cells[randomBelow(cellCount())];
        if (cell.colour >= 0) continue;
        cell.colour = int8_t(randomBelow(10) == 0 ? COLOUR_JOKER : randomBelow(colours));
        ++placed;
    }
}

// The path search exactly as the rules describe it: one sweep over the board
// per level, rows outside, columns inside.
uint16_t sweepPath(int sc, int sr, int tc, int tr, std::vector<std::pair<int, int>>& path) {
    int mark[9][9];
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) mark[c][r] = cellAt(c, r).colour >= 0 ? 1 : 0;
    mark[sc][sr] = 3;
    mark[tc][tr] = 2;
    const int around[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    int reached = 0;
    for (int level = 3; !reached; ++level) {
        bool any = false;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                if (mark[c][r] != level) continue;
                any = true;
                for (const auto& d : around) {
                    const int nc = c + d[0], nr = r + d[1];
                    if (!onBoard(nc, nr)) continue;
                    if (mark[nc][nr] == 2) reached = level;
                    if (mark[nc][nr] == 0) mark[nc][nr] = level + 1;
                }
            }
        if (!any) return 0;
    }
    const int length = reached - 2;
    path.assign(size_t(length), {tc, tr});
    int c = tc, r = tr;
    for (int entry = length - 2; entry >= 0; --entry) {
        int best = -1, bc = 0, br = 0;
        for (const auto& d : around) {
            const int nc = c + d[0], nr = r + d[1];
            if (onBoard(nc, nr) && mark[nc][nr] >= 3 && (best < 0 || mark[nc][nr] < best)) {
                best = mark[nc][nr];
                bc = nc;
                br = nr;
            }
        }
        if (best < 0 || (bc == sc && br == sr)) break;
        path[size_t(entry)] = {bc, br};
        c = bc;
        r = br;
    }
    return uint16_t(length);
}

TEST_F(ExamplePlayerTest, PathSearchAgreesWithTheLevelSweep) {
    for (int trial = 0; trial < 40; ++trial) {
        randomBoard(10 + trial, 4);
        for (int from = 0; from < cellCount(); ++from) {
            if (game.cells[from].colour < 0) continue;
            for (int to = 0; to < cellCount(); to += 3) {
                if (game.cells[to].colour >= 0) continue;
                const int fc = from / 9, fr = from % 9, tc = to / 9, tr = to % 9;
                std::vector<std::pair<int, int>> expected;
                const uint16_t length = findPath(fc, fr, tc, tr);
                ASSERT_EQ(length, sweepPath(fc, fr, tc, tr, expected));
                for (int i = 0; i < length; ++i)
                    ASSERT_EQ(std::make_pair(movePath[i].col, movePath[i].row), expected[size_t(i)]);
            }
        }
    }
}

TEST_F(ExamplePlayerTest, EvaluationScoresRunsAndOpenRoom) {
    // After the move the two reds stand at (0, 0) and (1, 0). From (0, 0): to the
    // right a pair (10) with eight open cells (+4), down-right and down four each;
    // from (1, 0): to the left a pair (10), and four each right, down-right, down.
    setBoard({"0.0......", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
              "........."});
    EXPECT_EQ(evaluateMove(2, 0, 1, 0), 22 + 22);
    // A completed run of five outweighs everything: 385 from each end alone.
    setBoard({"0000.....", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
              "....0...."});
    EXPECT_GT(evaluateMove(4, 8, 4, 0), 2 * 385);
    // No way there, no value.
    setBoard({"01.......", "1........", ".........", ".........", ".........", ".........", ".........", ".........",
              "........."});
    EXPECT_EQ(evaluateMove(0, 0, 5, 5), 0);
}

TEST_F(ExamplePlayerTest, TheBestMoveIsTheFirstWithTheHighestEvaluation) {
    for (int trial = 0; trial < 24; ++trial) {
        const int balls = 5 + trial * 3;
        randomBoard(balls, 4 + trial % 6);
        int16_t best = 0;
        ExamplePlan expected{-1, -1, -1, -1};
        for (int from = 0; from < cellCount(); ++from) {
            if (game.cells[from].colour < 0) continue;
            for (int to = 0; to < cellCount(); ++to) {
                if (game.cells[to].colour >= 0) continue;
                const int16_t v = evaluateMove(from / 9, from % 9, to / 9, to % 9);
                if (v > best) {
                    best = v;
                    expected = ExamplePlan{int16_t(from / 9), int16_t(from % 9), int16_t(to / 9), int16_t(to % 9)};
                }
            }
        }
        game.examplePlan = ExamplePlan{-1, -1, -1, -1};
        EXPECT_EQ(chooseBestMove(), best) << balls;
        const ExamplePlan got = game.examplePlan;
        EXPECT_EQ(std::vector<int>({got.fromCol, got.fromRow, got.toCol, got.toRow}),
                  std::vector<int>({expected.fromCol, expected.fromRow, expected.toCol, expected.toRow}))
            << balls;
    }
}

TEST_F(ExamplePlayerTest, ThePlayerCompletesAWaitingRun) {
    setBoard({".........", ".........", ".........", ".2222....", ".........", "..1..3...", ".........", ".......2.",
              "........."});
    planExampleAction();
    EXPECT_EQ(game.pendingAction, ACTION_PICK);
    EXPECT_EQ(game.actionCol, 7);
    EXPECT_EQ(game.actionRow, 7);
    pickBall(game.actionCol, game.actionRow);
    planExampleAction();  // the plan is not made again between the pick and the move
    EXPECT_EQ(game.pendingAction, ACTION_MOVE);
    const int toCol = game.actionCol, toRow = game.actionRow;
    EXPECT_TRUE((toCol == 0 || toCol == 5) && toRow == 3) << toCol << "," << toRow;
    actOnCell(toCol, toRow);
    EXPECT_EQ(game.lines, 1);
}

TEST_F(ExamplePlayerTest, WithoutAScoringMoveThePlanStaysAsItWas) {
    setBoard(EMPTY_BOARD);
    game.examplePlan = ExamplePlan{1, 2, 3, 4};
    EXPECT_EQ(chooseBestMove(), 0);
    EXPECT_EQ(game.examplePlan.fromCol, 1);
    EXPECT_EQ(game.examplePlan.toRow, 4);

    setBoard({"0000.....", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
              "....0...."});
    game.gameEnded = true;  // a game that has ended is not planned
    EXPECT_EQ(chooseBestMove(), 0);
    EXPECT_EQ(game.examplePlan.fromCol, 1);
}

TEST_F(ExamplePlayerTest, TheHandGlidesStopsNearTheTargetAndWaitsFourFrames) {
    prepareExampleGame(2);
    EXPECT_EQ(game.humanPlaying, 0);
    EXPECT_EQ(game.exampleReturn, 2);
    EXPECT_EQ(game.exampleMoves, 0);
    EXPECT_EQ(game.exampleDelay, 1100);

    game.cursorX = 0;
    game.cursorY = 300;
    const int32_t tx = 120, ty = 79;
    int frames = 0, firstStill = -1;
    int16_t lastX = game.cursorX, lastY = game.cursorY;
    while (!moveExampleCursor(tx, ty)) {
        ASSERT_LT(++frames, 100);
        const int movedX = std::abs(game.cursorX - lastX), movedY = std::abs(game.cursorY - lastY);
        EXPECT_TRUE(movedX == 0 || movedX >= 7);
        EXPECT_TRUE(movedY == 0 || movedY >= 7);
        if (!movedX && !movedY && firstStill < 0) firstStill = frames;
        lastX = game.cursorX;
        lastY = game.cursorY;
    }
    ++frames;
    EXPECT_LT(std::abs(game.cursorX - tx), 8);
    EXPECT_LT(std::abs(game.cursorY - ty), 8);
    EXPECT_EQ(frames - firstStill, 4);  // four frames of waiting, then the action
}

}  // namespace
}  // namespace br::test
