// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/clock.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/test_services.h"

namespace br {
namespace {

// The generator where its published reference values stand: seeded with
// (1802, 9373), after 20000 numbers.
void seedAtTheReferenceValues() {
    seedRandomPair(1802, 9373);
    for (int i = 0; i < 20000; ++i) randomUnit();
}

// The published reference values: the next six numbers, times 4096 * 4096.
TEST(Random, MatchesThePublishedReferenceValues) {
    seedAtTheReferenceValues();
    const double expected[] = {6533892.0, 14220222.0, 7275067.0, 6172232.0, 8354498.0, 10633180.0};
    for (double e : expected) EXPECT_EQ(double(randomUnit()) * 4096.0 * 4096.0, e);
}

std::vector<float> firstNumbers(int32_t seed) {
    seedRandom(seed);
    std::vector<float> v;
    for (int i = 0; i < 50; ++i) v.push_back(randomUnit());
    return v;
}

TEST(Random, SeedsFoldIntoTheirRange) {
    EXPECT_EQ(firstNumbers(-1), firstNumbers(31999));
    EXPECT_EQ(firstNumbers(32001), firstNumbers(1));
    EXPECT_EQ(firstNumbers(-32001), firstNumbers(31999));
    EXPECT_EQ(firstNumbers(64001), firstNumbers(1));
    EXPECT_EQ(firstNumbers(INT32_MIN), firstNumbers(INT32_MIN % 32000 + 32000));
    EXPECT_EQ(firstNumbers(INT32_MAX), firstNumbers(INT32_MAX % 32000));
    EXPECT_NE(firstNumbers(1), firstNumbers(2));
    // 32000 is the top of the range, a seed of its own, not 0 again.
    EXPECT_NE(firstNumbers(32000), firstNumbers(0));
    EXPECT_EQ(firstNumbers(64000), firstNumbers(32000));
}

TEST(Random, UnitStaysInRange) {
    seedRandom(12345);
    for (int i = 0; i < 100000; ++i) {
        float u = randomUnit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

TEST(Random, RangeAndBelowCoverTheirValues) {
    seedRandom(99);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(randomRange(5, 5), 5);
        EXPECT_EQ(randomBelow(1), 0);
        int32_t v = randomRange(0, 8);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 8);
        seen.insert(v);
        int32_t b = randomBelow(9);
        ASSERT_GE(b, 0);
        ASSERT_LT(b, 9);
        int32_t n = randomRange(-3, -1);
        ASSERT_GE(n, -3);
        ASSERT_LE(n, -1);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST(Random, RangeAndBelowFollowTheUnitValue) {
    // Both take the next number u and give floor(u * count), the range from its
    // low end: the reference values 0.389, 0.848, 0.434, 0.368, 0.498 and 0.634
    // in 10 ... 19 and below 81.
    seedAtTheReferenceValues();
    for (int32_t expected : {13, 18, 14, 13, 14, 16}) EXPECT_EQ(randomRange(10, 19), expected);
    seedAtTheReferenceValues();
    for (int32_t expected : {31, 68, 35, 29, 40, 51}) EXPECT_EQ(randomBelow(81), expected);
}

TEST(FramePacing, PeriodFromRate) {
    struct Case {
        int16_t rate;
        int32_t period;
    } cases[] = {{30, 31}, {65, 14}, {0, 2000}, {1, 950}, {26214, 26214}, {30583, 30583}};
    for (const Case& c : cases) {
        setFrameRate(c.rate);
        EXPECT_EQ(framePeriod(), c.period) << c.rate;
        EXPECT_EQ(frameRate(), c.rate);
    }
    setFrameRate(30);
}

class Clock : public test::FileFixture {};

TEST_F(Clock, CountsFromTheStartTickAcrossTheWrap) {
    clock.now = 0xFFFFFF00u;
    setStartTick(clock.now);
    EXPECT_EQ(millisecondsSinceStart(), 0u);
    clock.now += 0x200;  // the platform's tick count wraps
    EXPECT_EQ(millisecondsSinceStart(), 0x200u);
}

TEST_F(Clock, SleepGoesThroughTheServicesAndIgnoresLongRequests) {
    setStartTick(clock.now);
    sleepMilliseconds(31);
    EXPECT_EQ(millisecondsSinceStart(), 31u);
    sleepMilliseconds(299999);
    EXPECT_EQ(millisecondsSinceStart(), 300030u);
    sleepMilliseconds(300000);  // ignored
    EXPECT_EQ(millisecondsSinceStart(), 300030u);
}

TEST(NumericHelpers, Cases) {
    EXPECT_EQ(clampValue(5, 0, 3), 3);
    EXPECT_EQ(clampValue(-2, 0, 3), 0);
    EXPECT_EQ(clampValue(2, 0, 3), 2);
    EXPECT_EQ(clampValue(5, 6, 3), 3);  // high wins when the bounds cross
}

}  // namespace
}  // namespace br
