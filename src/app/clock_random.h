// The one millisecond clock, frame pacing values, the one random generator
// (Marsaglia and Zaman's universal generator, in single precision) and the few
// numeric helpers every part of the game shares.
#pragma once

#include <cstdint>

namespace br {

// Frame periods with a special meaning to the main loop.
constexpr int32_t FRAME_PERIOD_UNPACED = 26214;
constexpr int32_t FRAME_PERIOD_QUIT_AFTER_FRAME = 30583;

// Fixes the clock's origin (the tick count at start-up).
void setStartTick(uint32_t tick);
uint32_t millisecondsSinceStart();
uint32_t secondsSinceStart();
// Sleeps through the services; requests of 300000 ms or more return at once.
void sleepMilliseconds(uint32_t ms);

void setFrameRate(int16_t framesPerSecond);
int16_t frameRate();
int32_t framePeriod();

void seedRandom(int32_t seed);
// Initialises the generator from its two seed values (0 <= ij <= 31328,
// 0 <= kl <= 30081), as seedRandom does after folding its seed.
void seedRandomPair(int32_t ij, int32_t kl);
float randomUnit();
int32_t randomRange(int32_t a, int32_t b);
int32_t randomBelow(int32_t n);

int32_t clampValue(int32_t value, int32_t low, int32_t high);
int32_t minValue(int32_t a, int32_t b);
int32_t maxValue(int32_t a, int32_t b);
int32_t absValue(int32_t value);
int32_t signOf(int32_t value);
bool isOdd(int32_t value);

}  // namespace br
