// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the board: path search, picking, moves, runs and scoring,
// levels, the queue, placing balls and the end of a game.
#include <algorithm>
#include <map>

#include "base/clock.h"
#include "game_fixture.h"

namespace br::test {
namespace {

using Rules = GameFixture;

// Nine rows of nine characters, where a dot is a free cell and a digit or J is a ball. The first
// index is the row and the second the column, while the game's own calls take the column first.
const std::vector<std::string> EMPTY_BOARD(9, ".........");

// Works on a copy, so the shared empty board stays as it is for the next case. The row is not
// checked and must be 0 to 8.
std::vector<std::string> withRow(int row, const std::string& text) {
    std::vector<std::string> rows = EMPTY_BOARD;
    rows[size_t(row)] = text;
    return rows;
}

// Reads the path the last successful findPath left in the global movePath, so it has to run before
// another search overwrites it. The length must be the value that search returned.
std::vector<std::pair<int, int>> pathCells(int length) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < length; ++i) cells.emplace_back(movePath[i].col, movePath[i].row);
    return cells;
}

// Counts over the whole particle array, so particles from an earlier check still count unless they
// are cleared first.
int flyingParticles() {
    return int(std::count_if(std::begin(popParticles), std::end(popParticles),
                             [](const PopParticle& p) { return p.flying != 0; }));
}

// A full board without any run of five: neighbours in every line direction differ.
std::vector<std::string> fullBoardWithoutRuns() {
    std::vector<std::string> rows;
    for (int row = 0; row < 9; ++row) {
        std::string line;
        // The value changes by 1 to the right, by 2 downwards, and by 3 or 1 along the two
        // diagonals. None of these is a multiple of 4, so no two neighbours match. Row 0 reads
        // 123412341 and row 1 reads 341234123. Only the colours 1 to 4 occur, which leaves colour
        // 0 free for the tests that need a ball matching nothing.
        for (int col = 0; col < 9; ++col) line += char('1' + (col + 2 * row) % 4);
        rows.push_back(line);
    }
    return rows;
}

TEST_F(Rules, PathSearchTakesTheFirstNeighbourOnEqualSteps) {
    struct Case {
        int fromCol, fromRow, toCol, toRow;
        std::vector<std::pair<int, int>> path;
    };
    // The expected paths leave out the start and end with the target. For (0, 0) to (2, 2) the
    // walk back goes up from (2, 2) to (2, 1) and (2, 0), then left to (1, 0), which gives the
    // listed order once reversed.
    const Case cases[] = {
        {4, 4, 5, 4, {{5, 4}}},
        // Walking back from the target, row - 1 beats row + 1 beats col - 1 beats col + 1.
        {0, 0, 2, 2, {{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {2, 2, 0, 0, {{1, 2}, {0, 2}, {0, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        setBoard(EMPTY_BOARD);
        cellAt(c.fromCol, c.fromRow).colour = 3;
        const uint16_t length = findPath(c.fromCol, c.fromRow, c.toCol, c.toRow);
        EXPECT_EQ(length, c.path.size());
        EXPECT_EQ(pathCells(length), c.path) << c.fromCol << "," << c.fromRow;
    }
}

TEST_F(Rules, PathSearchLeavesThePathAloneWithoutAWay) {
    // The ball at (0, 0) is walled in with a single free cell, (1, 0), so it has a way of one step
    // there and none to the rest of the board.
    setBoard({"0.1......", "11.......", ".........", ".........", ".........", ".........", ".........", ".........",
              "........."});
    // No cell has the coordinate -7, so a marker still in place shows that a search wrote nothing
    // here.
    movePath[0] = PathStep{-7, -7};
    EXPECT_EQ(findPath(0, 0, 5, 5), 0);
    EXPECT_EQ(findPath(0, 0, 1, 0), 1);
    // The successful search just before wrote its one step into this entry, so the marker has to
    // be set again for the two searches that follow: one to the start itself and one to a column
    // off the board.
    movePath[0] = PathStep{-7, -7};
    EXPECT_EQ(findPath(0, 0, 0, 0), 0);
    EXPECT_EQ(findPath(0, 0, 9, 0), 0);
    EXPECT_EQ(movePath[0].col, -7);
}

TEST_F(Rules, PathSearchFollowsALongMaze) {
    // A maze whose only shortest way from the ball at (6, 2) to (2, 6) is 50 steps long.
    setBoard({"...0.....", ".0...000.", "..00000..", "0.0...000", "..0.0....", ".0..0000.", ".0.0...0.", "..0..0.0.",
              ".....0..."});
    const uint16_t length = findPath(6, 2, 2, 6);
    // The walk below reads this many entries, so a wrong length stops the test here.
    ASSERT_EQ(length, 50);
    int col = 6, row = 2;
    for (int i = 0; i < length; ++i) {
        // A column and row distance of exactly 1 means each step goes to a side neighbour, never
        // diagonally and never staying in place. The first step is measured from the ball's own
        // cell.
        EXPECT_EQ(std::abs(movePath[i].col - col) + std::abs(movePath[i].row - row), 1) << i;
        col = movePath[i].col;
        row = movePath[i].row;
        EXPECT_LT(cellAt(col, row).colour, 0);
    }
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 6);
}

TEST_F(Rules, RunsAreFoundOnTheBoardAsItWasAndScoredFromEachStart) {
    struct Case {
        const char* name;
        const char* row;
        int32_t points;
        int32_t lines;
        int emptyAfter;
    };
    // Each start that still has five or more matching balls ahead of it scores the square of that
    // length plus the level, here 1. Six balls give 36 + 1 from the first and 25 + 1 from the
    // second, so 63 points and two lines.
    const Case cases[] = {
        {"four", "0000.....", 0, 0, 77},
        {"five", "00000....", 25 + 1, 1, 81},
        {"six", "000000...", 36 + 25 + 2, 2, 81},
        {"seven", "0000000..", 49 + 36 + 25 + 3, 3, 81},
        {"jokers take the first colour", "JJ000....", 25 + 1, 1, 81},
        {"joker inside", "00J00....", 25 + 1, 1, 81},
        {"another colour ends a joker run", "J0J1.....", 0, 0, 77},
        {"a joker joins neither side", "00J11....", 0, 0, 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBoard(withRow(3, c.row));
        // checkLines adds to these values, so each case has to start from zero. Clearing the
        // progress also keeps the level at 1, on which the expected points depend.
        game.pendingPoints = game.lines = 0;
        game.levelProgress = 0;
        game.lineMade = false;
        hookLog.sounds.clear();
        clearPopParticles();
        EXPECT_EQ(checkLines(), c.lines > 0);
        EXPECT_EQ(game.pendingPoints, c.points);
        EXPECT_EQ(game.lines, c.lines);
        EXPECT_EQ(countEmptyCells(), c.emptyAfter);
        EXPECT_EQ(game.lineMade, c.lines > 0);
        // One pop sound is logged for each scored run, not for each ball: seven in a row give
        // three.
        EXPECT_EQ(hookLog.sounds, std::vector<int32_t>(size_t(c.lines), GAME_SOUND_POPS));
        const int ballsBefore = int(std::count_if(c.row, c.row + 9, [](char ch) { return ch != '.'; }));
        // The right side is the number of balls removed. Seven balls score as three overlapping
        // runs, yet only seven particles fly, one for each ball.
        EXPECT_EQ(flyingParticles(), ballsBefore - (81 - c.emptyAfter));
    }
    // Six and seven add all their runs to the progress.
    setBoard(withRow(0, "000000..."));
    game.levelProgress = 0;
    checkLines();
    // The run of six and the run of five inside it count 6 + 5.
    EXPECT_EQ(game.levelProgress, 11);
}

TEST_F(Rules, CrossingRunsAreEachScoredInFull) {
    // The column and the row share the ball at (2, 4). If the first run were cleared before the
    // second was looked for, only four balls of the second would be left and it would not score.
    setBoard({"..0......", "..0......", "..0......", "..0......", "00000....", ".........", ".........", ".........",
              "........."});
    EXPECT_TRUE(checkLines());
    EXPECT_EQ(game.lines, 2);
    EXPECT_EQ(game.pendingPoints, 2 * 26);
    EXPECT_EQ(game.levelProgress, 10);
    EXPECT_EQ(countEmptyCells(), 81);
    EXPECT_EQ(flyingParticles(), 9);  // the shared ball flies once
}

TEST_F(Rules, LevelThresholdsRaiseTheLevelBeforeTheRunIsScored) {
    struct Case {
        int16_t level;
        int32_t difficulty;
        uint16_t progress;
        int16_t levelAfter;
        uint16_t progressAfter;
        bool levelUp;
    };
    // The run adds 5 to the progress before the comparison, and reaching the threshold is enough:
    // 37 + 5 = 42 stays below 43, while 38 + 5 = 43 raises the level. Progress beyond the
    // threshold is not carried over. The thresholds noted here all fit 35 + 5 * level + 3 *
    // difficulty.
    const Case cases[] = {
        {1, 1, 37, 1, 42, false},                           // needs 43
        {1, 1, 38, 2, 0, true},    {1, 1, 39, 2, 0, true},  // and beyond it
        {1, 3, 43, 1, 48, false},                           // needs 49
        {3, 3, 54, 4, 0, true},                             // needs 59
        {9, 1, 78, 10, 0, true},                            // needs 83
        {10, 1, 85, 10, 0, false},                          // only the progress resets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " difficulty " << c.difficulty);
        setBoard(withRow(8, "....33333"));
        game.level = c.level;
        game.difficulty = c.difficulty;
        game.levelProgress = c.progress;
        game.pendingPoints = 0;
        hookLog = HookLog{};
        checkLines();
        EXPECT_EQ(game.level, c.levelAfter);
        EXPECT_EQ(game.levelProgress, c.progressAfter);
        // The run that raises the level already scores with the new one: going from level 1 to 2
        // gives 25 + 2 points.
        EXPECT_EQ(game.pendingPoints, 25 + c.levelAfter);
        EXPECT_EQ(hookLog.crossFades, c.levelUp ? 1 : 0);
        // The order matters in this comparison: the level-up sound comes before the pops because
        // the level changes before the run is scored.
        const std::vector<int32_t> sounds = c.levelUp ? std::vector<int32_t>{GAME_SOUND_LEVEL_UP, GAME_SOUND_POPS}
                                                      : std::vector<int32_t>{GAME_SOUND_POPS};
        EXPECT_EQ(hookLog.sounds, sounds);
    }
}

TEST_F(Rules, EachLevelHasItsColoursAndBallsPerTurn) {
    const int16_t colours[] = {4, 5, 5, 6, 7, 8, 9, 9, 9, 9};
    const int16_t balls[] = {2, 2, 3, 3, 3, 3, 3, 3, 4, 4};
    for (int16_t level = 1; level <= 10; ++level) {
        game.level = level;
        game.levelProgress = 0;
        // Adding nothing still makes the game derive the colours and balls per turn from the level
        // just set. With the progress at zero no threshold is reached, so the level stays put.
        addLineProgress(0);
        EXPECT_EQ(game.coloursInPlay, colours[level - 1]) << level;
        EXPECT_EQ(game.ballsPerTurn, balls[level - 1]) << level;
    }
}

TEST_F(Rules, JokerOddsFollowDifficultyAndLevel) {
    struct Case {
        int32_t difficulty;
        int16_t level;
        double chance;
    };
    for (const Case& c : {Case{1, 1, 1.0 / 34}, Case{3, 3, 1.0 / 40}, Case{2, 10, 1.0 / 45}}) {
        game.difficulty = c.difficulty;
        game.level = c.level;
        addLineProgress(0);
        std::map<int, int> seen;
        const int draws = 40000;
        for (int i = 0; i < draws; ++i) ++seen[randomBallColour()];
        const double jokers = double(seen[COLOUR_JOKER]) / draws;
        // At odds of 1 in 45, 40000 draws give about 889 jokers with a standard deviation near 30.
        // The 15 percent margin is about 133, more than four deviations, so chance alone rarely
        // fails this.
        EXPECT_NEAR(jokers, c.chance, c.chance * 0.15) << c.level;
        for (const auto& [colour, count] : seen)
            EXPECT_TRUE(colour == COLOUR_JOKER || (colour >= 0 && colour < game.coloursInPlay)) << colour;
        // Every colour in play has to turn up, and the joker adds one more key.
        EXPECT_EQ(int(seen.size()), game.coloursInPlay + 1);
    }
}

TEST_F(Rules, TheQueueMovesUpAndRefillsItsLastEntry) {
    refillQueue();
    float previous = 0.0f;
    for (const NextBall& ball : game.nextBalls) {
        // The first gap is measured from position 0, the others from the ball before.
        EXPECT_GE(ball.trayPos - previous, 20.0f);
        EXPECT_LE(ball.trayPos - previous, 40.0f);
        previous = ball.trayPos;
    }
    // takeNextBall shifts the queue in place, so the old entries are needed for comparison.
    NextBall before[QUEUE_LENGTH];
    std::copy(std::begin(game.nextBalls), std::end(game.nextBalls), before);
    EXPECT_EQ(takeNextBall(), before[0].colour);
    for (int i = 0; i + 1 < QUEUE_LENGTH; ++i) {
        EXPECT_EQ(game.nextBalls[i].colour, before[i + 1].colour);
        // A ball keeps its tray position when it moves up an entry; only its index changes.
        EXPECT_EQ(game.nextBalls[i].trayPos, before[i + 1].trayPos);
    }
    EXPECT_EQ(game.nextBalls[9].trayPos, 92.0f);
    EXPECT_TRUE(game.nextBalls[9].trayVelocity == 2.0f || game.nextBalls[9].trayVelocity == 3.0f);
}

TEST_F(Rules, NewBallsComeFromTheQueueAndFadeIn) {
    setBoard(EMPTY_BOARD);
    refillQueue();
    std::vector<int> expected = {game.nextBalls[0].colour, game.nextBalls[1].colour, game.nextBalls[2].colour};
    spawnBalls(3);
    std::vector<int> placed;
    for (int i = 0; i < cellCount(); ++i)
        if (const BoardCell& cell = game.cells[i]; cell.colour >= 0) {
            placed.push_back(cell.colour);
            EXPECT_EQ(cell.alpha, 0);
        }
    // The scan finds the balls in cell order, which need not be their queue order, so both lists
    // are sorted before they are compared.
    std::sort(placed.begin(), placed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(placed, expected);
    EXPECT_FALSE(game.gameEnded);
}

TEST_F(Rules, FillingTheLastFreeCellEndsTheGame) {
    std::vector<std::string> rows = fullBoardWithoutRuns();
    rows[4][4] = '.';
    setBoard(rows);
    refillQueue();
    // The rest of the board uses colours 1 to 4, so a ball of colour 0 cannot extend a line. A
    // joker or another colour from the refilled queue would leave that to chance.
    game.nextBalls[0].colour = 0;  // completes nothing
    const int8_t second = game.nextBalls[1].colour;
    game.pendingPoints = 40;
    game.score = 100;
    clock.sleep(1234);
    spawnBalls(3);
    EXPECT_TRUE(game.gameEnded);
    EXPECT_STREQ(game.endMessage, "Game Over");
    EXPECT_EQ(game.endKind, 0);
    // This equality needs the clock to stand still between the end of the game and the check.
    EXPECT_EQ(game.endTime, millisecondsSinceStart());
    // The end of the game moves the pending points into the score: 100 + 40.
    EXPECT_EQ(game.score, 140);
    EXPECT_EQ(game.pendingPoints, 0);
    EXPECT_EQ(hookLog.deletes, 1);
    EXPECT_EQ(game.nextBalls[0].colour, second);  // the rest of the turn was not placed
}

TEST_F(Rules, ARunMadeByTheLastFreeCellKeepsTheGameGoing) {
    std::vector<std::string> rows = fullBoardWithoutRuns();
    // Colour 0 at (4, 0), the only free cell, joins both halves into a run of nine.
    rows[0] = "0000.0000";
    setBoard(rows);
    refillQueue();
    game.nextBalls[0].colour = 0;
    spawnBalls(3);
    EXPECT_FALSE(game.gameEnded);
    EXPECT_EQ(game.lines, 5);  // a run of nine is scored from five of its balls
    // The run is cleared before the board counts as full, which frees nine cells, and the two
    // remaining balls of the turn then take two of them.
    EXPECT_EQ(countEmptyCells(), 9 - 2);
    EXPECT_EQ(hookLog.deletes, 0);
}

TEST_F(Rules, PickingSelectsAMovableBallAndShakesAStuckOne) {
    setBoard({".0.0.....", "0001.....", ".0.......", ".........", ".........", ".........", ".........", ".........",
              "....2...."});
    pickBall(4, 8);
    EXPECT_EQ(game.selectedCol, 4);
    EXPECT_EQ(game.selectedRow, 8);
    EXPECT_TRUE(game.ballPicked);
    ASSERT_EQ(hookLog.sounds.size(), 1u);
    EXPECT_GE(hookLog.sounds[0], GAME_SOUND_FIRST_PICK);
    EXPECT_LE(hookLog.sounds[0], GAME_SOUND_FIRST_PICK + 2);

    // (1, 1) is surrounded: it shakes with 12, its neighbours with 8, theirs with 4.
    EXPECT_FALSE(isPickable(1, 1));
    pickBall(1, 1);
    // A failed pick keeps the earlier selection and, as the next check shows, makes no sound.
    EXPECT_EQ(game.selectedCol, 4);
    EXPECT_EQ(hookLog.sounds.size(), 1u);
    EXPECT_EQ(cellAt(1, 1).wobbleAmplitude, 12);
    for (auto [c, r] : {std::pair{1, 0}, {0, 1}, {2, 1}, {1, 2}}) EXPECT_EQ(cellAt(c, r).wobbleAmplitude, 8);
    // The shaking passes from ball to ball and loses 4 with each step, whatever the colours. This
    // ball is two steps from (1, 1), and (3, 0) is three steps away, where nothing is left.
    EXPECT_EQ(cellAt(3, 1).wobbleAmplitude, 4);
    EXPECT_EQ(cellAt(3, 0).wobbleAmplitude, 0);
    EXPECT_FALSE(isPickable(0, 9));
    EXPECT_FALSE(isPickable(0, 0));  // empty
}

TEST_F(Rules, AMoveShakesTheBallsAroundItAndBringsNewBalls) {
    setBoard({".........", ".........", ".........", ".........", "1234.3214", ".........", ".........", ".........",
              "....5...."});
    select(4, 8);
    actOnCell(4, 4);
    EXPECT_EQ(cellAt(4, 4).colour, 5);
    EXPECT_FALSE(hasSelection());
    // The moved ball lands at column 4 with 16, and each ball further out gets 4 less, so the ends
    // of the row, four steps away, get 0.
    const int16_t expected[9] = {0, 4, 8, 12, 16, 12, 8, 4, 0};
    for (int col = 0; col < 9; ++col) EXPECT_EQ(cellAt(col, 4).wobbleAmplitude, expected[col]) << col;
    // Nine balls were on the board before the move, and level 1 adds two.
    EXPECT_EQ(countEmptyCells(), 81 - 9 - 2);
    ASSERT_EQ(hookLog.sounds.size(), 1u);
    EXPECT_GE(hookLog.sounds[0], GAME_SOUND_WOBBLE_1);
    EXPECT_LE(hookLog.sounds[0], GAME_SOUND_WOBBLE_4);
    ASSERT_NE(game.snapshot, nullptr);
    EXPECT_EQ(game.snapshot[0], 1);  // the position before the move, for undo
}

TEST_F(Rules, AMoveThatMakesARunBringsNoNewBalls) {
    // The ball at (8, 8) takes no part in the run. It keeps the board from becoming empty, which
    // would bring new balls after all.
    setBoard({"0000.....", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
              "....0...1"});
    select(4, 8);
    actOnCell(4, 0);
    EXPECT_EQ(countEmptyCells(), 80);
    EXPECT_EQ(game.pendingPoints, 26);
    EXPECT_EQ(hookLog.sounds, std::vector<int32_t>{GAME_SOUND_POPS});
}

// With no ball left there would be nothing to move: the balls of a turn come.
TEST_F(Rules, AMoveThatEmptiesTheBoardBringsTheTurnsBalls) {
    setBoard({"0000.....", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
              "....0...."});
    select(4, 8);
    actOnCell(4, 0);
    EXPECT_EQ(game.lines, 1);
    EXPECT_EQ(countEmptyCells(), 81 - 2) << "level 1 brings two balls a turn";
}

TEST_F(Rules, AMoveElsewhereMovesOrDropsTheSelection) {
    const std::vector<std::string> rows = {"0.1......", "11.......", ".........", ".........", "...2.....",
                                           ".........", ".........", ".........", "........."};
    setBoard(rows);
    select(0, 0);
    actOnCell(5, 5);  // no way there
    EXPECT_FALSE(hasSelection());
    // A refused move also does not count as a turn, so no new balls appear.
    EXPECT_EQ(board(), rows);

    select(0, 0);
    actOnCell(3, 4);  // a ball that can move: it becomes the selection
    EXPECT_EQ(game.selectedCol, 3);
    EXPECT_EQ(game.selectedRow, 4);
    ASSERT_EQ(hookLog.sounds.size(), 1u);
    EXPECT_GE(hookLog.sounds[0], GAME_SOUND_FIRST_PICK);

    // Fills the only free neighbour of (0, 0), so that ball can no longer move while (3, 4) is
    // still selected.
    cellAt(1, 0).colour = 4;
    actOnCell(0, 0);  // a ball that cannot move
    EXPECT_FALSE(hasSelection());
    EXPECT_EQ(hookLog.sounds.size(), 1u);
}

TEST_F(Rules, ANewGameStartsAtTheDifficultysLevel) {
    game.difficulty = 2;
    game.score = 500;
    game.lines = 9;
    // Starting from a full board shows that the old balls are cleared before the six opening ones
    // are placed.
    setBoard(fullBoardWithoutRuns());
    setUpNewGame();
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.coloursInPlay, 5);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.lines, 0);
    EXPECT_EQ(countEmptyCells(), 81 - 6);
    // Free cells have an alpha of 100, while the new balls start at 0 and fade in.
    for (int i = 0; i < cellCount(); ++i) EXPECT_EQ(game.cells[i].alpha, game.cells[i].colour < 0 ? 100 : 0);
}

}  // namespace
}  // namespace br::test
