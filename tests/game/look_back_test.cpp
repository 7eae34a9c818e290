// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look back over a game's moves: the move that left a run of five untaken
// is the costly one, the coach's own moves are never costly, and an empty log
// has nothing to show.
#include "game/look_back.h"
#include "game/move_log.h"
#include "game_fixture.h"

namespace br::test {
namespace {

using LookBack = GameFixture;

// Steps the look back to its end (bounded: a step is a frame's work).
void lookBackToTheEnd() {
    startLookBack();
    for (int step = 0; step < 100000 && !stepLookBack(); ++step) {}
    ASSERT_TRUE(lookBackDone());
}

TEST_F(LookBack, TheMoveThatLeftARunOfFiveIsTheCostlyOneAndTheCoachsOwnMovesNever) {
    clearMoveLog();
    lookBackToTheEnd();
    EXPECT_EQ(costlyMoveCount(), 0) << "no moves, nothing to show";
    EXPECT_EQ(lookBackProgress(), 100);

    // Ten moves of a game, each the coach's own.
    seedRandom(3);
    setUpNewGame();
    for (int n = 0; n < 10 && !game.gameEnded; ++n) {
        const CoachAdvice advice = adviseMove(seenPosition());
        ASSERT_TRUE(advice.found);
        pickBall(advice.move.fromCol, advice.move.fromRow);
        actOnCell(advice.move.toCol, advice.move.toRow);
    }
    ASSERT_EQ(loggedMoveCount(), 10);
    // Then a crowded board (no run anywhere in its pattern) with four reds
    // on row 4 that the red at (8, 4) can complete, where the player moved
    // a ball across the red's way instead.
    std::vector<std::string> rows;
    for (int row = 0; row < 9; ++row) {
        std::string line;
        for (int col = 0; col < 9; ++col) line += char('1' + (col + 2 * row) % 6);
        rows.push_back(line);
    }
    rows[4] = "10000...0";
    rows[0][0] = rows[0][1] = '.';
    setBoard(rows);
    const CoachMove across{5, 3, 6, 4};
    logMove(seenPosition(), across);

    lookBackToTheEnd();
    ASSERT_EQ(costlyMoveCount(), 1) << "only the move across the red's way cost anything";
    const CostlyMove& worst = costlyMove(0);
    EXPECT_EQ(worst.logIndex, 10);
    EXPECT_EQ(worst.number, 11);
    EXPECT_TRUE(worst.made == across);
    EXPECT_TRUE(worst.coach == (CoachMove{8, 4, 5, 4})) << "the coach completes the run";
    EXPECT_GE(worst.coachPoints - worst.madePoints, 25.0f) << "a run of five scores 25 points and more";
}

}  // namespace
}  // namespace br::test
