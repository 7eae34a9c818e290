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
uint32_t millisecondsSinceStart();
// Sleeps through the services; requests of 300000 ms or more return at once.
void sleepMilliseconds(uint32_t ms);

void setFrameRate(int16_t framesPerSecond);
int16_t frameRate();
int32_t framePeriod();

// The clock and pacing as they are at program start.
void resetClock();

}  // namespace br
