// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web back end's window system and display: the picture on the page's
// canvas, and the page's pointer, touch, key, game controller, focus and
// close events as the messages of window.h (a key let go in the step it was pressed in is let go
// a step later, as on the desktop). The page's script (page.js) listens to the browser
// and calls the webPage* functions below through the exports in
// web_window.cpp; picture coordinates are worked out there, from the
// canvas's place on the page.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/controller_input.h"
#include "platform/frame_buffer_display.h"
#include "platform/key_release_hold.h"
#include "platform/window.h"

namespace br::platform {

class WebWindowSystem final : public WindowSystem {
public:
    bool createWindow(const char* title, int width, int height) override;
    void destroyWindow() override;
    void setTitle(const char* title) override;
    bool mayRest() const override { return true; }
    // The step-by-step page never waits here (it asks for no step until input
    // comes); a loop run through Asyncify sleeps in short slices.
    void waitForMessage(uint32_t timeoutMs, uint32_t stepMs) override;
    // Shows a 5-6-5 picture on the canvas; a picture like the last one is not
    // drawn again.
    void present(const uint16_t* pixels, size_t pitch);
    // Messages from the page, in the order they happened.
    void queue(const Message& message);
    // A game controller's news from the page (see beadranks_page_pad), and
    // the repeats of its held arrows due by now.
    void padNews(int kind, int pad, int code, int value);
    void padTick();

protected:
    bool pollOutside(Message& out) override;

private:
    MessageQueue<64> pending_;  // a step's worth of events, and more
    KeyReleaseHold keyReleases_;
    ControllerInput pads_;
    int width_ = 0;
    int height_ = 0;
    bool open_ = false;
    uint32_t* rgba_ = nullptr;       // the canvas's pixels, 8-8-8-8 in memory order R, G, B, A
    uint16_t* lastFrame_ = nullptr;  // the picture last shown, to skip a frame that is the same
    bool hasFrame_ = false;
};

class WebDisplay final : public FrameBufferDisplay {
public:
    WebDisplay(WebWindowSystem& window, const char* windowTitle)
        : FrameBufferDisplay(window, windowTitle), webWindow_(window) {}

protected:
    void frameDrawn() override { webWindow_.present(frame(), framePitch()); }

private:
    WebWindowSystem& webWindow_;
};

// The window system the page's events go to; none until set.
void setPageWindow(WebWindowSystem* window);
// Called when the page's input has been queued: a game at rest wakes for it.
void setWakeHook(void (*wake)());

}  // namespace br::platform
