// The clock and the frame pacing: see clock.h.
#include "base/clock.h"

#include "base/run_reset.h"
#include "platform/backend.h"

namespace br {

namespace {

constexpr int16_t START_FRAME_RATE = 65;
constexpr int32_t START_PERIOD = 15;
// A frame rate of 0 paces at one frame every two seconds.
constexpr int32_t IDLE_PERIOD = 2000;
// Milliseconds a frame rate is divided into: a little under a second, so that
// the frames keep their rate despite the time the loop itself takes.
constexpr int32_t PACING_BUDGET = 950;
constexpr uint32_t LONGEST_SLEEP = 300000;

uint32_t startTick = 0;
int16_t framesPerSecond = START_FRAME_RATE;
int32_t period = START_PERIOD;

}  // namespace

void setStartTick(uint32_t tick) { startTick = tick; }
uint32_t millisecondsSinceStart() { return platform::systemClock().tickCount() - startTick; }

void sleepMilliseconds(uint32_t ms) {
    if (ms < LONGEST_SLEEP) platform::systemClock().sleep(ms);
}

void setFrameRate(int16_t rate) {
    framesPerSecond = rate;
    if (rate == FRAME_PERIOD_UNPACED || rate == FRAME_PERIOD_QUIT_AFTER_FRAME)
        period = rate;
    else
        period = rate == 0 ? IDLE_PERIOD : PACING_BUDGET / rate;
}

int16_t frameRate() { return framesPerSecond; }
int32_t framePeriod() { return period; }

void resetClock() {
    startTick = 0;
    framesPerSecond = START_FRAME_RATE;
    period = START_PERIOD;
}

namespace {
const ResetHook moduleReset(resetClock);
}  // namespace

}  // namespace br
