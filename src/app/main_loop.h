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
    int64_t quitAtMs = -1;             // close the program at this time (scripted runs)
    void (*afterPresent)() = nullptr;  // after each frame reached the display (captures)
};

extern Application application;

// The entry point's work: start, run, shut down. Returns the exit code: 0
// after a normal run, non-zero (with a line on standard error) when start-up
// failed.
int runApplication();
bool initApplication();
void runMainLoop();
bool pumpMessage();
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

// Start-up failures: the first one reported is the one the program names.
void reportStartupFailure(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* startupFailure();

void resetApplication();

}  // namespace br
