// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, the window procedure, the paced main loop and shutdown: see main_loop.h.
#include "app/main_loop.h"

#include <cstdarg>
#include <cstdio>

#include "app/screenshot.h"
#include "app/startup.h"
#include "base/clock.h"
#include "base/engine_services.h"
#include "base/file_layer.h"
#include "base/run_reset.h"
#include "base/tracked_memory.h"
#include "gfx/display_link.h"
#include "gfx/graphics.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/key_codes.h"
#include "platform/window.h"
#include "sound/sound_playback.h"
#include "stage/frame_demand.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "ui/notice.h"

namespace br {

Application application;

namespace {

using platform::windowSystem;

char failure[256] = "";

constexpr uint32_t SCREENSHOT_KEY = platform::KEYCODE_F1 + 11;  // F12

// Frames that cannot be skipped run late after a rest at most this many at a
// time (about five minutes of frames); the time beyond is let go.
constexpr uint32_t LONGEST_LATE_RUN = 10000;

bool resting = false;
bool frameOwed = true;     // a message came (or nothing ran yet): the next pass runs a frame
uint32_t lastFrameAt = 0;  // when the last frame ran, or the last skipped one was caught up

// A frame that could not be skipped, run when it was due: undrawn on the display, unheard.
void runLateFrame(uint32_t at) {
    pinClock(at);
    holdSoundOutput(true);
    runFrameUnslept();
    holdSoundOutput(false);
    unpinClock();
}

// The frames due a period apart after the last one and before now: those the
// last frame's demand lets go are caught up, the others run late.
void catchUpTo(uint32_t now) {
    const uint32_t period = uint32_t(framePeriod());
    uint32_t late = 0;
    while (lastFrameAt + period < now) {
        const uint32_t first = lastFrameAt + period;
        const FrameDemand demand = frameDemand();
        uint32_t end = first;  // the first frame not skipped
        if (demand.rest != FrameRest::NEVER) end = demand.wakeAt < now ? demand.wakeAt : now;
        if (end > first) {
            const uint32_t count = (end - first + period - 1) / period;
            catchUpSkippedFrames({first, period, count});
            application.framesSkipped += count;
            lastFrameAt = first + (count - 1) * period;
        } else if (++late > LONGEST_LATE_RUN) {
            lastFrameAt = now - period;
        } else {
            runLateFrame(first);
        }
    }
}

void closeWindow() {
    shutdownEngine();
    windowSystem().destroyWindow();
    application.running = false;
}

}  // namespace

void reportStartupFailure(const char* format, ...) {
    if (failure[0]) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(failure, sizeof failure, format, args);
    va_end(args);
}

const char* startupFailure() { return failure; }

int runApplication() {
    application.message = {};
    if (!initApplication()) {
        std::fprintf(stderr, "beadranks: %s\n", failure[0] ? failure : "start-up failed");
        return 1;
    }
    runMainLoop();
    return int(application.message.param);
}

bool initApplication() {
    application.focused = true;
    application.startTick = platform::systemClock().tickCount();
    setStartTick(application.startTick);
    configureGame();
    application.engineInitialised = true;
    // The window first: without a display no sound device is looked for (nor said to be missing).
    if (!startGraphics()) {
        reportStartupFailure("cannot open the display");
    } else {
        if (soundOutputState().soundWanted) openSoundOutput();
        if (loadStartupData()) return true;
    }
    shutdownEngine();
    releaseApplication();
    return false;
}

void runMainLoop() {
    while (application.running) {
        if (pumpMessage()) continue;
        updateSounds();
        uint32_t timeout = 0;
        if (startRest(timeout)) {
            windowSystem().waitForMessage(timeout, uint32_t(framePeriod()));
            continue;
        }
        endRest();
        runFrame();
    }
    shutdownEngine();
    releaseApplication();
}

bool pumpMessage() {
    if (!application.running) return false;
    platform::Message m;
    if (!windowSystem().pollMessage(m)) return false;
    endRest();  // the skipped frames come before what the message does
    frameOwed = true;
    application.message = m;
    windowProc(m);
    return true;
}

bool restTimeout(uint32_t& timeoutMs) {
    if (frameOwed || !application.running || !framesArePaced() || !windowSystem().mayRest()) return false;
    const FrameDemand demand = frameDemand();
    const bool seen = application.focused && displayActive();
    if (seen && demand.rest != FrameRest::ANY_TIME) return false;
    uint32_t wake = demand.wakeAt;
    if (seen && demand.redrawAt < wake) wake = demand.redrawAt;
    if (application.quitAtMs >= 0 && application.quitAtMs < int64_t(wake)) wake = uint32_t(application.quitAtMs);
    if (application.nextCapture) {
        const uint32_t capture = application.nextCapture();
        if (capture < wake) wake = capture;
    }
    const uint32_t now = millisecondsSinceStart();
    if (wake <= now) return false;
    timeoutMs = wake == WAKE_NEVER ? WAKE_NEVER : wake - now;
    return true;
}

bool startRest(uint32_t& timeoutMs) {
    if (!restTimeout(timeoutMs)) return false;
    resting = true;
    const uint32_t sound = restSoundOutput();  // a sound still heard: ask again when it ends
    if (sound > 0 && sound < timeoutMs) timeoutMs = sound;
    return true;
}

void endRest() {
    if (!resting) return;
    resting = false;
    catchUpTo(millisecondsSinceStart());
}

void windowProc(const platform::Message& m) {
    using platform::MessageType;
    switch (m.type) {
        case MessageType::SetFocus:
            application.focused = true;
            platform::display().resume();
            break;
        case MessageType::KillFocus:
            application.focused = false;
            platform::display().suspend();
            break;
        case MessageType::Paint: presentFrame(); break;
        case MessageType::Close:
        case MessageType::Hibernate: closeWindow(); break;
        case MessageType::KeyDown:
            // F12 writes a screenshot once per press, not again while it repeats.
            if (m.param == SCREENSHOT_KEY && !isKeyDown(keyIndexOfCode(int32_t(SCREENSHOT_KEY)))) requestScreenshot();
            onKeyDown(int32_t(m.param));
            break;
        case MessageType::KeyUp: onKeyUp(int32_t(m.param)); break;
        case MessageType::Char: onChar(uint8_t(m.param & 0xFF)); break;
        case MessageType::CharRefused: onCharRefused(); break;
        case MessageType::ControllerLost: onControllerLost(); break;
        case MessageType::ControllerUsed: onControllerUsed(); break;
        case MessageType::MouseMove:
        case MessageType::ButtonDown:
        case MessageType::ButtonUp:
            // The position travels as two 16-bit halves: x signed, y unsigned.
            updateStylus(int16_t(uint16_t(m.x)), uint16_t(m.y));
            if (m.type == MessageType::ButtonDown) onPointerDown(int(m.param));
            if (m.type == MessageType::ButtonUp) onPointerUp(int(m.param));
            break;
        case MessageType::Destroy:
        case MessageType::None: break;
    }
}

FrameTime runFrameUnslept() {
    if (!application.running) return {0, 0};
    const uint32_t t0 = millisecondsSinceStart();
    if (application.quitAtMs >= 0 && int64_t(t0) >= application.quitAtMs) {
        application.quitAtMs = -1;
        requestQuit();
    }
    lastFrameAt = t0;
    frameOwed = false;
    ++application.framesRun;
    setFrameStart(t0);
    beginFrameDemand();
    runScreenFrame();
    takeRequestedScreenshot();
    drawNotice();
    presentFrame();
    const int32_t period = framePeriod();
    if (period == FRAME_PERIOD_UNPACED) return {t0, 0};
    if (period == FRAME_PERIOD_QUIT_AFTER_FRAME) {
        requestQuit();
        return {t0, 0};
    }
    return {t0, period};
}

void runFrame() {
    const FrameTime frame = runFrameUnslept();
    if (frame.period <= 0) return;  // no clock reading of its own: recordings replay unchanged
    // One sleep for the rest of the period: waking every millisecond costs more than drawing the frame.
    for (int64_t elapsed; (elapsed = int64_t(millisecondsSinceStart() - frame.start)) < frame.period;)
        sleepMilliseconds(uint32_t(frame.period - elapsed));
}

void presentFrame() {
    if (!displayActive() || !application.focused) return;
    presentToDisplay();
    if (application.afterPresent) application.afterPresent();
}

void requestQuit() { windowSystem().postMessage({platform::MessageType::Close, 0, 0, 0}); }

void setExitHook(void (*hook)()) { application.exitHook = hook; }

void shutdownEngine() {
    if (!application.engineInitialised) return;
    stopGraphics();
    closeSoundOutput();
    application.engineInitialised = false;
}

void saveBeforeAbruptEnd() {
    if (application.exitHook) application.exitHook();
    closeAllFiles();
}

void releaseApplication() {
    saveBeforeAbruptEnd();
    freeTransientMemory();
}

void resetApplication() {
    application = Application{};
    failure[0] = 0;
    resting = false;
    frameOwed = true;
    lastFrameAt = 0;
}

namespace {
const ResetHook moduleReset(resetApplication);
}  // namespace

}  // namespace br
