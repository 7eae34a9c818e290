// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The X display lost from under the window: see x11_loss.h.
#include "platform/sdl/x11_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

#include "platform/instance.h"

namespace br::platform {

namespace {

// SDL loads the display library itself; its functions are looked up in the
// copy SDL loaded, so that the game needs no library of its own for them.
using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
using Sync = int (*)(Display*, Bool);

bool lost = false;

int onXError(Display*, XErrorEvent* error) {
    if (!lost)
        std::fprintf(stderr, "beadranks: the window is gone (X error %d on request %d); saving and closing\n",
                     int(error->error_code), int(error->request_code));
    lost = true;
    return 0;
}

[[noreturn]] int onConnectionLost(Display*) {
    std::fprintf(stderr, "beadranks: the connection to the X display broke; saving before the program ends\n");
    runLastChanceSave();
    _exit(1);
}

// Looked up once SDL's X11 driver runs; null on any other driver.
SetErrorHandler setError = nullptr;
SetIoErrorHandler setIoError = nullptr;
Sync sync = nullptr;

// Ours again: SDL puts the library's own handler back in places.
void holdX11Watch() {
    if (setError) setError(onXError);
    if (setIoError) setIoError(onConnectionLost);
}

}  // namespace

void watchX11Display() {
    lost = false;
    setError = nullptr;
    setIoError = nullptr;
    sync = nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0) return;
    // The library stays loaded: SDL holds it too, and the handlers are called from it.
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return;
    setError = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(library, "XSetErrorHandler"));
    setIoError = reinterpret_cast<SetIoErrorHandler>(SDL_LoadFunction(library, "XSetIOErrorHandler"));
    sync = reinterpret_cast<Sync>(SDL_LoadFunction(library, "XSync"));
    holdX11Watch();
}

void destroyWatchedWindow(SDL_Window* window) {
    Display* display = nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (setError && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        display = info.info.x11.display;
    holdX11Watch();
    SDL_DestroyWindow(window);
    // The window's last requests answered while the handlers are still ours: SDL
    // puts the library's own back before it closes the display, and an error
    // for a window already gone would then end the process.
    if (display && sync) sync(display, False);
}

bool x11DisplayLost() { return lost; }

}  // namespace br::platform
