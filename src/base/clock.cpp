// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
bool pinned = false;
uint32_t pinnedMs = 0;
uint32_t frameStartMs = 0;

// The first of the frames at first, first + step, ... that comes more than
// period after last (first itself when it does).
uint32_t firstFrameAfter(uint32_t last, uint32_t period, uint32_t first, uint32_t step) {
    const int64_t due = int64_t(last) + int64_t(period) + 1 - int64_t(first);
    if (due <= 0) return first;
    return first + uint32_t((due + step - 1) / step) * step;
}

}  // namespace

void setStartTick(uint32_t tick) { startTick = tick; }
uint32_t millisecondsSinceStart() { return pinned ? pinnedMs : platform::systemClock().tickCount() - startTick; }

void pinClock(uint32_t ms) {
    pinned = true;
    pinnedMs = ms;
}

void unpinClock() { pinned = false; }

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
bool framesArePaced() {
    return period > 0 && period != FRAME_PERIOD_UNPACED && period != FRAME_PERIOD_QUIT_AFTER_FRAME;
}

void setFrameStart(uint32_t ms) { frameStartMs = ms; }
uint32_t frameStart() { return frameStartMs; }

bool timerFired(uint32_t& last, uint32_t period, uint32_t now) {
    if (now - last <= period) return false;
    last = now;
    return true;
}

uint32_t catchUpTimer(uint32_t& last, uint32_t period, const SkippedFrames& frames) {
    if (frames.count == 0 || frames.period == 0) return 0;
    const uint64_t end =
        uint64_t(frames.first) + uint64_t(frames.count) * frames.period;  // the first frame not skipped
    uint32_t fired = 0;
    for (uint32_t at = firstFrameAfter(last, period, frames.first, frames.period); at < end;
         at = firstFrameAfter(last, period, at, frames.period)) {
        last = at;
        ++fired;
    }
    return fired;
}

uint32_t timerFiring(uint32_t last, uint32_t period, uint32_t nth) {
    const uint32_t step = framesArePaced() ? uint32_t(framePeriod()) : 1;
    if (nth == 0) return frameStartMs;
    // After a firing on a frame, the next comes the same whole number of frames later.
    const uint32_t first = firstFrameAfter(last, period, frameStartMs + step, step);
    return first + (nth - 1) * ((period + step) / step) * step;
}

void resetClock() {
    startTick = 0;
    pinned = false;
    pinnedMs = 0;
    frameStartMs = 0;
    framesPerSecond = START_FRAME_RATE;
    period = START_PERIOD;
}

namespace {
const ResetHook moduleReset(resetClock);
}  // namespace

}  // namespace br
