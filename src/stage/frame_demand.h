// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the frame just run asks of the frames after it, so that the main loop
// can rest (run no frame, wake for nothing) while nothing would change.
//
// Every frame starts out asking for nothing: whatever moves on screen, counts
// frames or waits for a time says so while the frame runs. A frame that asked
// for nothing more is the last one needed until input comes or the earliest
// wake time asked for is reached; the frames skipped meanwhile are not lost:
// each catch-up asked for is run over them before the next frame, so that the
// game afterwards is what it would have been had every frame run.
#pragma once

#include <cstdint>

#include "base/clock.h"

namespace br {

constexpr uint32_t WAKE_NEVER = UINT32_MAX;

// Brings what the skipped frames would have changed up to date.
using CatchUp = void (*)(const SkippedFrames& frames);

enum class FrameRest : uint8_t {
    ANY_TIME,      // the picture stands still: frames may rest until a wake time
    WHILE_UNSEEN,  // the picture moves every frame, and frames may rest while nobody sees it
    NEVER,         // the next frame changes what no catch-up can bring up to date
};

struct FrameDemand {
    FrameRest rest = FrameRest::ANY_TIME;
    uint32_t wakeAt = WAKE_NEVER;    // something changes then, seen or not
    uint32_t redrawAt = WAKE_NEVER;  // the picture alone changes then
};

// The main loop, before each frame: nothing asked for yet.
void beginFrameDemand();
// The next frame changes something a skipped frame would lose (an animation
// that draws random numbers, a hand on its way, a countdown).
void needEveryFrame();
// The picture moves every frame, but all that a frame changes besides it is
// brought up to date by catchUp (which is asked for with it).
void needEveryFrameWhileSeen(CatchUp catchUp);
// Something changes at this time (the earliest asked for counts).
void wakeAt(uint32_t ms);
// The picture alone changes at this time: nobody needs it while unseen.
void redrawAt(uint32_t ms);
// Frames count something that catchUp brings up to date over skipped frames.
void catchUpWith(CatchUp catchUp);

FrameDemand frameDemand();
// Runs every catch-up the last frame asked for, in the order asked.
void catchUpSkippedFrames(const SkippedFrames& frames);

}  // namespace br
