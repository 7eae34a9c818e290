// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frames' demands: see frame_demand.h.
#include "stage/frame_demand.h"

#include "base/run_reset.h"

namespace br {

namespace {

// More than the frame's modules ask for at once (board timers, tray, game
// tick, backdrop); one asked for twice is kept once.
constexpr int MAX_CATCH_UPS = 8;

FrameDemand demand;
CatchUp catchUps[MAX_CATCH_UPS];
int catchUpCount = 0;
bool tooManyCatchUps = false;

}  // namespace

void beginFrameDemand() {
    demand = FrameDemand{};
    catchUpCount = 0;
    tooManyCatchUps = false;
}

void needEveryFrame() { demand.rest = FrameRest::NEVER; }

void needEveryFrameWhileSeen(CatchUp catchUp) {
    if (demand.rest == FrameRest::ANY_TIME) demand.rest = FrameRest::WHILE_UNSEEN;
    catchUpWith(catchUp);
}

void wakeAt(uint32_t ms) {
    if (ms < demand.wakeAt) demand.wakeAt = ms;
}

void redrawAt(uint32_t ms) {
    if (ms < demand.redrawAt) demand.redrawAt = ms;
}

void catchUpWith(CatchUp catchUp) {
    for (int i = 0; i < catchUpCount; ++i)
        if (catchUps[i] == catchUp) return;
    if (catchUpCount == MAX_CATCH_UPS) {
        tooManyCatchUps = true;  // one would be lost: no rest after this frame
        return;
    }
    catchUps[catchUpCount++] = catchUp;
}

FrameDemand frameDemand() {
    FrameDemand d = demand;
    if (tooManyCatchUps) d.rest = FrameRest::NEVER;
    return d;
}

void catchUpSkippedFrames(const SkippedFrames& frames) {
    if (frames.count == 0) return;
    for (int i = 0; i < catchUpCount; ++i) catchUps[i](frames);
}

namespace {
const ResetHook moduleReset(beginFrameDemand);
}  // namespace

}  // namespace br
