// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coach: what it is told of a game, that it leaves the game alone, that
// its advice depends on the position only (not the game's seed, not the
// queue beyond the tray, not how the search is sliced), the runs it takes,
// the legal moves it keeps to, the tray and landing cells it counts on, and
// its reckoning of points.
#include <cstring>

#include "game/coach.h"
#include "game_fixture.h"

namespace br::test {
namespace {

using Coach = GameFixture;

const std::vector<std::string> EMPTY_CLASSIC(9, ".........");

// The tray of the game record: the first balls of the queue, then balls
// beyond it that the coach must never see.
void setQueue(const std::vector<int8_t>& colours) {
    for (size_t i = 0; i < size_t(QUEUE_LENGTH); ++i) game.nextBalls[i].colour = colours.at(i % colours.size());
}

// The coach's move made in the game by the game's own rules.
void play(CoachMove m) {
    pickBall(m.fromCol, m.fromRow);
    ASSERT_EQ(game.selectedCol, m.fromCol);
    ASSERT_EQ(game.selectedRow, m.fromRow);
    actOnCell(m.toCol, m.toRow);
}

std::string text(CoachMove m) {
    return std::to_string(m.fromCol) + "," + std::to_string(m.fromRow) + " -> " + std::to_string(m.toCol) + "," +
           std::to_string(m.toRow);
}

// Positions from a game the example plays on: a board every few moves.
std::vector<SeenPosition> positionsOfAGame(int32_t seed, RuleSetIndex ruleSet, int count) {
    seedRandom(seed);
    game.ruleSet = ruleSet;
    game.difficulty = 2;
    setUpNewGame();
    std::vector<SeenPosition> positions;
    for (int move = 0; int(positions.size()) < count && !game.gameEnded && move < 400; ++move) {
        if (move % 4 == 3) positions.push_back(seenPosition());
        if (chooseBestMove() <= 0) break;
        pickBall(game.examplePlan.fromCol, game.examplePlan.fromRow);
        actOnCell(game.examplePlan.toCol, game.examplePlan.toRow);
    }
    return positions;
}

TEST_F(Coach, SeesTheBoardTheTrayAndTheLandingCellsOnly) {
    useRules(RULES_SMALL);
    game.difficulty = 2;
    game.level = 3;
    addLineProgress(0);  // level 3 of Small: 6 colours, 3 balls a turn
    setBoard({"1......", ".J.....", ".......", ".......", ".......", ".......", "......4"});
    setQueue({2, 3, 5, 6, 7, 8, 0, 1, 2, 3});
    game.landing[0] = 10;
    game.landing[1] = 11;
    game.landing[2] = 12;
    const SeenPosition p = seenPosition();
    EXPECT_EQ(p.ruleSet, RULES_SMALL);
    EXPECT_EQ(p.difficulty, 2);
    EXPECT_EQ(p.level, 3);
    ASSERT_EQ(p.comingCount, 3);
    EXPECT_EQ(p.coming[0], 2);
    EXPECT_EQ(p.coming[1], 3);
    EXPECT_EQ(p.coming[2], 5);
    EXPECT_EQ(p.landing[0], 10);
    EXPECT_EQ(p.landing[2], 12);
    EXPECT_EQ(p.cells[0 * 7 + 0], 1);
    EXPECT_EQ(p.cells[1 * 7 + 1], COLOUR_JOKER);
    EXPECT_EQ(p.cells[6 * 7 + 6], 4);
    EXPECT_EQ(p.cells[6 * 7 + 5], COLOUR_EMPTY);
}

// The same position in two games seeded differently, with other balls queued
// beyond the tray: the same advice, and each game and its generator as they were.
TEST_F(Coach, TheSamePositionGetsTheSameAdviceWhateverTheGameAndLeavesItAlone) {
    const std::vector<std::string> board = {"12..3..4.", ".1.3..4..", "..1..4...", "....3....", "2....1..2",
                                            ".....2...", "3..4..5..", "..4...5..", ".....4.3."};
    CoachAdvice advice[2];
    for (int g = 0; g < 2; ++g) {
        seedRandom(g == 0 ? 11 : 4242);
        setBoard(board);
        setQueue(g == 0 ? std::vector<int8_t>{1, 4, 0, 0, 0} : std::vector<int8_t>{1, 4, 3, 2, 1, 5});
        GameState kept;
        std::memcpy(&kept, &game, sizeof game);
        advice[g] = adviseMove(seenPosition());
        EXPECT_EQ(std::memcmp(&kept, &game, sizeof game), 0) << "the search changed the game record";
        quickAdvice(seenPosition());
        expectedPoints(seenPosition(), advice[g].move, 4, 6);
        EXPECT_EQ(std::memcmp(&kept, &game, sizeof game), 0) << "the quick judgement changed the game record";
        // The generator goes on as a fresh one seeded the same.
        float drawn[5], fresh[5];
        for (float& d : drawn) d = randomUnit();
        seedRandom(g == 0 ? 11 : 4242);
        for (float& d : fresh) d = randomUnit();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(drawn[i], fresh[i]) << "the coach drew from the game's generator";
        ASSERT_TRUE(advice[g].found);
    }
    EXPECT_EQ(advice[0].move, advice[1].move) << text(advice[0].move) << " and " << text(advice[1].move);
}

// The search in slices of 1, 7 and a frame's units answers as the whole search,
// on positions where it answers otherwise than the quick judgement too.
TEST_F(Coach, ASlicedSearchAnswersAsTheWholeSearch) {
    int searched = 0;
    for (RuleSetIndex ruleSet : {RULES_CLASSIC, RULES_LARGE}) {
        for (const SeenPosition& p : positionsOfAGame(3, ruleSet, 5)) {
            const CoachAdvice whole = adviseMove(p);
            ASSERT_TRUE(whole.found);
            searched += !(whole.move == quickAdvice(p).move);
            for (int32_t slice : {1, 7, COACH_WORK_PER_FRAME}) {
                startCoachSearch(p);
                int slices = 0;
                while (!thinkCoachSearch(slice)) {
                    ASSERT_TRUE(coachSearchRunning());
                    ASSERT_LT(++slices, 100000) << "the search never answered in slices of " << slice;
                }
                EXPECT_FALSE(coachSearchRunning());
                const CoachAdvice sliced = coachAdvice();
                EXPECT_TRUE(sliced.found);
                EXPECT_EQ(sliced.move, whole.move)
                    << "slices of " << slice << ": " << text(sliced.move) << " and " << text(whole.move);
                if (slice == 1) {
                    EXPECT_GT(slices, 1) << "a slice of one unit did the whole search";
                }
            }
        }
    }
    EXPECT_GT(searched, 0) << "no position where the look-ahead changed the answer: the test shows nothing";
}

struct RunCase {
    const char* name;
    RuleSetIndex ruleSet;
    std::vector<std::string> board;
    CoachMove move;
};

// Four of a colour (three on Small) and the one ball that completes the run,
// with no other way to make one, is a move the coach never lets go. (On a
// board this empty, it may rather grow a short run first and complete it next
// move, as new balls seldom land in its gap: on Small the tray's first ball,
// of another colour, is marked to land there, so the run must be made now.)
TEST_F(Coach, TakesTheRunThatIsThereToTake) {
    const std::string e9 = ".........", e11 = "...........";
    const std::vector<RunCase> cases = {
        {"row", RULES_CLASSIC, {e9, "22.22....", e9, e9, e9, e9, e9, e9, "......2.."}, {6, 8, 2, 1}},
        {"column",
         RULES_CLASSIC,
         {"...3.....", "...3.....", e9, "...3.....", "...3.....", e9, e9, e9, "3........"},
         {0, 8, 3, 2}},
        {"down-right diagonal",
         RULES_CLASSIC,
         {"4........", ".4.......", "..4......", e9, "....4....", e9, e9, e9, "........4"},
         {8, 8, 3, 3}},
        {"down-left diagonal",
         RULES_CLASSIC,
         {"........5", ".......5.", e9, ".....5...", "....5....", e9, e9, e9, "5........"},
         {0, 8, 6, 2}},
        {"joker in the middle", RULES_CLASSIC, {e9, e9, e9, e9, "66J.6....", e9, e9, e9, "........6"}, {8, 8, 3, 4}},
        {"Small's run of four",
         RULES_SMALL,
         {".......", ".......", "..51.11", ".......", ".......", ".......", "......1"},
         {6, 6, 4, 2}},
        {"Large's far corner",
         RULES_LARGE,
         {"7..........", e11, e11, e11, e11, e11, e11, "..........7", "..........7", "..........7", "..........7"},
         {0, 0, 10, 6}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        useRules(c.ruleSet);
        setBoard(c.board);
        // Two balls of other colours out of the way, so that the run does not
        // empty the board (which would bring new balls at once).
        const int ballast[RULE_SET_COUNT][2][3] = {
            {{8, 3, 8}, {0, 5, 7}}, {{0, 5, 5}, {6, 0, 6}}, {{5, 5, 8}, {2, 9, 6}}};
        for (const auto& b : ballast[c.ruleSet]) cellAt(b[0], b[1]).colour = int8_t(b[2]);
        setQueue({0, 1, 2, 3, 4});
        for (int8_t& cell : game.landing) cell = -1;
        if (c.ruleSet == RULES_SMALL) game.landing[0] = int8_t(cellIndex(c.move.toCol, c.move.toRow));
        const SeenPosition p = seenPosition();
        for (const CoachAdvice advice : {adviseMove(p), quickAdvice(p)}) {
            ASSERT_TRUE(advice.found);
            EXPECT_EQ(advice.move, c.move) << text(advice.move);
        }
        // Made in the game, the move removes the run and brings no new balls.
        const int balls = cellCount() - countEmptyCells();
        play(adviseMove(p).move);
        EXPECT_EQ(cellCount() - countEmptyCells(), balls - rules().runLength);
    }
}

// Walls of balls split the board, and the 1s that would complete the row of
// 1s are shut out of the cell that completes it: whatever the coach plays is a
// move the game accepts.
TEST_F(Coach, KeepsToMovesTheGameAllowsOnAMaze) {
    setBoard({"1111.3...", "454545.45", "........4", "45454545.", "......3..", ".54545454", "....1....", "4545.5454",
              "...1....."});
    const SeenPosition p = seenPosition();
    for (const CoachAdvice advice : {adviseMove(p), quickAdvice(p)}) {
        ASSERT_TRUE(advice.found);
        const CoachMove m = advice.move;
        SCOPED_TRACE(text(m));
        EXPECT_GE(cellAt(m.fromCol, m.fromRow).colour, 0);
        EXPECT_LT(cellAt(m.toCol, m.toRow).colour, 0);
        EXPECT_NE(findPath(m.fromCol, m.fromRow, m.toCol, m.toRow), 0) << "no path for the advised move";
    }
    // Moves the game refuses have no value: no path (the 1s shut out of the
    // cell that completes their row, a ball walled in), an occupied target.
    for (const CoachMove m : {CoachMove{4, 6, 4, 0}, CoachMove{3, 8, 4, 0}, CoachMove{4, 6, 8, 2},
                              CoachMove{0, 0, 5, 0}, CoachMove{4, 6, 4, 6}})
        EXPECT_LT(quickMoveValue(p, m), -1.0e5f) << text(m);
    EXPECT_GT(quickMoveValue(p, CoachMove{4, 6, 4, 4}), -1.0e5f);
}

TEST_F(Coach, AnswersNothingFoundWhenNoBallCanMove) {
    std::vector<std::string> full;
    for (int row = 0; row < 9; ++row) {
        std::string line;
        for (int col = 0; col < 9; ++col) line += char('1' + (col + 2 * row) % 4);
        full.push_back(line);
    }
    for (const auto& board : {full, EMPTY_CLASSIC}) {
        setBoard(board);
        const SeenPosition p = seenPosition();
        EXPECT_FALSE(adviseMove(p).found);
        EXPECT_FALSE(quickAdvice(p).found);
        startCoachSearch(p);
        EXPECT_TRUE(thinkCoachSearch(1));
        EXPECT_FALSE(coachAdvice().found);
    }
}

// On Small the tray's first ball, a 1, is marked to land where it completes
// the row of 1s: any move elsewhere scores that run for certain. (The coach
// may still rather move a 1 of the row and complete it with the 1 that comes:
// a run made by a move saves the new balls a run made by landing does not.)
TEST_F(Coach, CountsOnTheTrayBallsLandingWhereMarked) {
    useRules(RULES_SMALL);
    setBoard({"111....", ".......", ".......", "...4...", ".......", ".......", "2.....3"});
    setQueue({1, 5, 5, 0, 0});
    game.landing[0] = int8_t(cellIndex(3, 0));
    game.landing[1] = int8_t(cellIndex(0, 4));
    game.landing[2] = int8_t(cellIndex(6, 3));
    const SeenPosition p = seenPosition();
    const CoachMove elsewhere{6, 6, 5, 5};
    // A run of four scores 4 * 4 points and the level.
    EXPECT_FLOAT_EQ(expectedPoints(p, elsewhere, 8, 1), 4 * 4 + 1);
    // A ball put on the landing cell sends the 1 elsewhere: no run for certain.
    EXPECT_LT(expectedPoints(p, CoachMove{3, 3, 3, 0}, 8, 1), 4 * 4 + 1);
    // The game agrees: made there, the move brings the 1 onto its cell and the row goes.
    play(elsewhere);
    EXPECT_EQ(cellAt(0, 0).colour, COLOUR_EMPTY);
    EXPECT_EQ(cellAt(3, 0).colour, COLOUR_EMPTY);
    EXPECT_EQ(game.lines, 1);
}

TEST_F(Coach, ExpectedPointsAreTheSameEachTimeAndHigherForTheRun) {
    setBoard({".........", "22.22....", ".........", "...3.....", ".........", ".....4...", ".........", ".........",
              "......2.1"});
    setQueue({3, 4, 1, 1, 1});
    const SeenPosition p = seenPosition();
    // The poor move puts the 1 in the run's gap: two moves at least before the run can be made.
    const CoachMove run{6, 8, 2, 1}, poor{8, 8, 2, 1};
    const float points = expectedPoints(p, run, 8, 20);
    EXPECT_EQ(points, expectedPoints(p, run, 8, 20));
    EXPECT_EQ(expectedPoints(p, poor, 8, 20), expectedPoints(p, poor, 8, 20));
    // The run alone is 5 * 5 points and the level.
    EXPECT_GE(points, 5 * 5 + 1);
    EXPECT_GE(expectedPoints(p, run, 8, 2), 5 * 5 + 1);
    EXPECT_LT(expectedPoints(p, poor, 8, 2), 5 * 5 + 1);
    EXPECT_GT(quickMoveValue(p, run), quickMoveValue(p, poor));
}

}  // namespace
}  // namespace br::test
