// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL back end's window: a resizable SDL2 window that shows the program's
// picture scaled by a whole factor, nearest-neighbour and letterboxed, drawn
// straight into the window's own surface (no renderer, no GPU stack) and only
// where the picture changed; F11 and Alt+Enter switch between the window and
// the whole screen. Mouse and keyboard become the messages the window
// procedure expects, and game controllers (SDL's game controller interface,
// plugged in and out at any time) the keys of keyboard play
// (controller_input.h); a key let go in the frame it was pressed in is let go
// a frame later (key_release_hold.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/controller_input.h"
#include "platform/instance.h"
#include "platform/key_release_hold.h"
#include "platform/sdl/window_picture.h"
#include "platform/window.h"

struct SDL_Window;
struct SDL_Surface;
struct _SDL_GameController;

namespace br::platform {

class SdlWindowSystem : public WindowSystem {
public:
    // scale 0: the largest whole factor that fits in 85 % of the screen height, at least 2.
    // fullscreen: the mode the window opens in.
    SdlWindowSystem(int scale, InstanceLock* instance, bool fullscreen = false)
        : scale_(scale), instance_(instance), fullscreenOn_(fullscreen) {}
    ~SdlWindowSystem() override;

    bool createWindow(const char* title, int width, int height) override;
    void destroyWindow() override;
    void setTitle(const char* title) override;
    // Before the window exists: the mode it opens in; afterwards it switches.
    void setFullscreen(bool on) override;
    bool fullscreen() const override { return fullscreenOn_; }

    // Shows a picture of 5-6-5 pixels of the window's picture size.
    void present(const uint16_t* pixels, size_t pitch);

    bool mayRest() const override { return true; }
    // Sleeps in poll on the display's connection, the close signals, the
    // second instance's socket and the controllers' devices: nothing wakes the
    // program while none of them stirs.
    void waitForMessage(uint32_t timeoutMs, uint32_t stepMs) override;

protected:
    bool pollOutside(Message& out) override;

private:
    // The next message from SDL's events, without the hold on key releases.
    bool pullMessage(Message& out);
    void translate(const void* event);
    void queue(const Message& message);
    // Draws the whole last frame with its black bars and hands over the window.
    void repaintAll();
    void placeInWindow();
    void switchMode(bool fullscreen);
    // SDL places a window by its window manager's frame, of the size last
    // reported; back from the whole screen the frame comes back a moment
    // later. Placed before that, the window would land the frame's height
    // lower on each round trip: this waits (a little at most) for the frame.
    void awaitFrame();
    // A window manager honours the minimum size; without one a window made
    // smaller than the picture grows back to show it whole.
    void keepWholePicture();
    // Controllers by SDL's device index (arrived) and instance id (left).
    void openPad(int deviceIndex);
    void closePad(int32_t id);
    void closeAllPads();
    // The controllers' messages so far, into the queue.
    void takePadMessages();

    int scale_;
    InstanceLock* instance_;
    bool fullscreenOn_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's surface the last frame went to
    bool repaintDue_ = true;          // exposed, resized or not drawn yet
    // The window's size and place before it went fullscreen.
    int windowedWidth_ = 0, windowedHeight_ = 0;
    int windowedX_ = 0, windowedY_ = 0;
    bool windowedPlaceKnown_ = false;   // false: the window opened fullscreen; it comes back centred
    int frameTop_ = 0, frameLeft_ = 0;  // the window manager's frame around the window then
    Placement placement_{};
    PixelTable pixelTable_;
    int width_ = 0, height_ = 0;
    uint16_t* lastFrame_ = nullptr;  // width_ x height_: the last picture shown, for repaints
    int displayDescriptor_ = -1;     // the connection to the display server, when SDL tells it
    bool hasFrame_ = false;
    // One SDL event may make several messages: a key and its character, or a
    // controller's keys let go and its departure.
    MessageQueue<16> pending_;
    ControllerInput pads_;
    struct OpenPad {
        _SDL_GameController* handle;
        int32_t id;
        int watch;  // its device, opened for waits (-1: unknown, such as a virtual one)
    };
    OpenPad openPads_[ControllerInput::MOST_PADS] = {};
    int devicesWatch_ = -1;      // the folder of input devices, for controllers plugged in while at rest
    uint32_t askPadsUntil_ = 0;  // SDL's ticks until which controllers are asked by frames (0: not)
    KeyReleaseHold keyReleases_;
};

// Maps an SDL key code to its platform key code (key_codes.h); 0 when none.
uint32_t keyCodeOfSdlKey(int32_t sdlKey);
// The video drivers to try in turn for a session whose WAYLAND_DISPLAY is the given one (may be
// null): Wayland's first where there is one; null for SDL's own order.
const char* preferredVideoDrivers(const char* waylandDisplay);
// The video drivers SDL falls back to without a display, which show nothing.
bool isInvisibleVideoDriver(const char* name);

}  // namespace br::platform
