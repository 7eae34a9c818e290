// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The order of the random draws that decide a game or a file. Each case seeds
// the generator, runs the operation, then seeds again and replays the draws in
// the order the game must make them: a saved seed, a recorded session and the
// autoplay figures all depend on it, and swapping two draws changes every game
// that follows.
#include <set>
#include <utility>

#include "base/random.h"
#include "game/board_rules.h"
#include "game/high_scores.h"
#include "game_fixture.h"

namespace br::test {
namespace {

using RandomOrder = GameFixture;

// What randomBallColour draws: the colour, then the joker's chance.
int8_t replayBallColour() {
    const int8_t colour = int8_t(randomBelow(game.coloursInPlay));
    return randomRange(0, 2 * game.difficulty + 30 + game.level) == 1 ? COLOUR_JOKER : colour;
}

TEST_F(RandomOrder, BallColourDrawsTheColourThenTheJoker) {
    game.difficulty = 3;
    game.level = 6;
    game.coloursInPlay = 8;
    // Enough draws that both a joker and every colour come up.
    constexpr int DRAWS = 400;
    int8_t got[DRAWS];
    seedRandom(11);
    for (int8_t& c : got) c = randomBallColour();
    seedRandom(11);
    bool sawJoker = false;
    for (int i = 0; i < DRAWS; ++i) {
        const int8_t expected = replayBallColour();
        sawJoker |= expected == COLOUR_JOKER;
        ASSERT_EQ(got[i], expected) << "draw " << i;
    }
    EXPECT_TRUE(sawJoker);
}

TEST_F(RandomOrder, TheQueueDrawsEachColourBeforeItsPlace) {
    game.coloursInPlay = 6;
    seedRandom(23);
    refillQueue();
    const int8_t leaving = game.nextBalls[0].colour;
    EXPECT_EQ(takeNextBall(), leaving);

    seedRandom(23);
    float position = 0.0f;
    for (int i = 0; i < QUEUE_LENGTH; ++i) {
        const int8_t colour = replayBallColour();
        position += float(randomRange(20, 40));
        if (i == 0) continue;  // taken
        EXPECT_EQ(game.nextBalls[i - 1].colour, colour) << i;
        EXPECT_EQ(game.nextBalls[i - 1].trayPos, position) << i;
    }
    // The ball that joins at the back: its colour, then its speed.
    const NextBall& last = game.nextBalls[QUEUE_LENGTH - 1];
    EXPECT_EQ(last.colour, replayBallColour());
    EXPECT_EQ(last.trayVelocity, float(randomRange(2, 3)));
}

TEST_F(RandomOrder, SpawningDrawsColumnThenRowAndRetriesTakenCells) {
    // A crowded board, so that some draws land on balls and are drawn again;
    // no three of a colour stand together, so nothing is removed.
    setBoard({"01.01.01.", "2.32.32.3", ".45.45.45", "01.01.01.", "2.32.32.3", ".45.45.45", "01.01.01.", "2.32.32.3",
              ".45.45.45"});
    game.coloursInPlay = 6;
    refillQueue();
    seedRandom(5);
    spawnBalls(3);
    const std::vector<std::string> after = board();

    setBoard({"01.01.01.", "2.32.32.3", ".45.45.45", "01.01.01.", "2.32.32.3", ".45.45.45", "01.01.01.", "2.32.32.3",
              ".45.45.45"});
    seedRandom(5);
    int retries = 0;
    for (int placed = 0; placed < 3;) {
        const int col = randomBelow(BOARD_SIZE);
        const int row = randomBelow(BOARD_SIZE);
        if (cellAt(col, row).colour >= 0) {
            ++retries;
            continue;
        }
        cellAt(col, row).colour = 0;  // a placeholder: the test compares where, not what
        replayBallColour();           // the queue's new last ball
        randomRange(2, 3);
        ++placed;
        EXPECT_GE(after.at(size_t(row)).at(size_t(col)), '0') << "a ball at " << col << ", " << row;
    }
    EXPECT_GT(retries, 0) << "the board should have turned some draws away";
}

TEST_F(RandomOrder, DefaultHighScoresDrawIdThenNameThenScore) {
    setHighScoreCapacity(HIGH_SCORE_CAPACITY);
    seedRandom(3);
    fillDefaultHighScores(300, 800);

    seedRandom(3);
    std::set<std::pair<std::string, int32_t>> expected;
    for (int i = 0; i < HIGH_SCORE_CAPACITY; ++i) {
        randomRange(1, 32767);  // the new entry's id
        const char* name = DEFAULT_NAMES[randomBelow(DEFAULT_NAME_COUNT)];
        int32_t value = randomRange(300, 809);
        value -= value % 10;
        expected.insert({name, value});
    }
    ASSERT_EQ(expected.size(), size_t(HIGH_SCORE_CAPACITY)) << "this seed draws no repeated default";
    std::set<std::pair<std::string, int32_t>> got;
    for (int rank = 0; rank < HIGH_SCORE_CAPACITY; ++rank) got.insert({entryString(rank, 0), entryValue(rank, 0)});
    EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace br::test
