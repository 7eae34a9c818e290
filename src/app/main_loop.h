// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's spine: the start-up sequence of the application frame, the
// window procedure that turns messages into input, the main loop that takes
// one waiting message per pass or else runs one paced frame, and the orderly
// shutdown with the exit hook.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace br {

struct Application {
    bool running = true;
    bool focused = true;
    platform::Message message{};  // the last message taken; its parameter is the exit code
    uint32_t startTick = 0;
    bool engineInitialised = false;
    void (*exitHook)() = nullptr;
    int64_t quitAtMs = -1;                // close the program at this time (scripted runs)
    void (*afterPresent)() = nullptr;     // after each frame reached the display (captures)
    uint32_t (*nextCapture)() = nullptr;  // when the next capture is due (a rest ends for it)
    // The rests: frames run, and frames skipped and caught up while nothing moved.
    uint32_t framesRun = 0;
    uint32_t framesSkipped = 0;
};

extern Application application;

// The entry point's work: start, run, shut down. Returns the exit code: 0
// after a normal run, non-zero (with a line on standard error) when start-up
// failed.
int runApplication();
bool initApplication();
// Takes messages and runs frames until the program closes. After a frame
// that changed nothing (stage/frame_demand.h) the loop rests: it waits for a
// message or for the time something is due, and before the next message or
// frame it catches the skipped frames up, so that the game goes on as if
// they had run. Unseen (the window without the focus), every frame may be
// skipped; those that cannot be caught up run late, at their own times,
// undrawn on the display and unheard.
void runMainLoop();
// Takes one waiting message and hands it to the window procedure, after
// catching up a rest.
bool pumpMessage();
// After a frame, with no message waiting: true when the loop may rest, with
// how long at most (WAKE_NEVER: until a message comes).
bool restTimeout(uint32_t& timeoutMs);
// restTimeout, and when it allows a rest the rest begins (the sound output
// may let its device go); the timeout is then shortened for a sound still heard.
bool startRest(uint32_t& timeoutMs);
// Catches the frames skipped since the last one up to now, when resting.
void endRest();
// One frame, then a sleep for the rest of its period.
void runFrame();
// When a frame started and how long its period is (0: the next may start at once).
struct FrameTime {
    uint32_t start;
    int32_t period;
};
// The frame without the sleep, for a loop that waits elsewhere (a web page's
// timer): the next frame is due at start + period.
FrameTime runFrameUnslept();
void windowProc(const platform::Message& message);
// Presents the back buffer when the display is active and the window focused.
void presentFrame();
// Posts a close message to the window, as the title's Exit does.
void requestQuit();
void setExitHook(void (*hook)());
void shutdownEngine();
void releaseApplication();
// What a process that must end at once still does (the display's connection
// broke): the exit hook's saves, and the files closed.
void saveBeforeAbruptEnd();

// Start-up failures: the first one reported is the one the program names.
void reportStartupFailure(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* startupFailure();

void resetApplication();

}  // namespace br
