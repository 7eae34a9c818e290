// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one millisecond clock of the game and the frame pacing: every time the
// game measures (animations, sound lengths, key hold times, the frame period)
// is read here, from the services' tick count, relative to the start tick.
#pragma once

#include <cstdint>

namespace br {

// Frame rates that set a period with a special meaning to the main loop
// instead of a number of milliseconds.
enum FramePacing : int32_t {
    FRAME_PERIOD_UNPACED = 26214,           // run the next frame at once
    FRAME_PERIOD_QUIT_AFTER_FRAME = 30583,  // close the program after this frame
};

// Fixes the clock's origin (the tick count at start-up).
void setStartTick(uint32_t tick);
// Milliseconds since start: the services' tick count, or while the clock is
// pinned the pinned time (no reading is taken then).
uint32_t millisecondsSinceStart();
// Frames that run late, each at the time it was due, read that time.
void pinClock(uint32_t ms);
void unpinClock();
// Sleeps through the services; requests of 300000 ms or more return at once.
void sleepMilliseconds(uint32_t ms);

void setFrameRate(int16_t framesPerSecond);
int16_t frameRate();
int32_t framePeriod();
// A period of milliseconds between frames (not one of the special rates).
bool framesArePaced();

// When the frame being run started; frames to come are due a period apart from it.
void setFrameStart(uint32_t ms);
uint32_t frameStart();

// Frames the main loop did not run while nothing moved: at first,
// first + period, ... (count of them).
struct SkippedFrames {
    uint32_t first = 0;
    uint32_t period = 1;
    uint32_t count = 0;
    uint32_t at(uint32_t i) const { return first + i * period; }
};

// A clock timer checked once a frame fires at the first frame more than
// period milliseconds after it last fired, and restarts from that frame.
bool timerFired(uint32_t& last, uint32_t period, uint32_t now);
// Fires such a timer at each of the skipped frames; returns how often it fired.
uint32_t catchUpTimer(uint32_t& last, uint32_t period, const SkippedFrames& frames);
// When such a timer fires for the nth time (1: next) if frames go on a
// period apart from the one being run.
uint32_t timerFiring(uint32_t last, uint32_t period, uint32_t nth);

// The clock and pacing as they are at program start.
void resetClock();

}  // namespace br
