// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The X display lost from under the window. The display library's own answer
// to an X error or a broken connection is to end the process at once, which
// lost the running game; these handlers save it first.
#pragma once

struct SDL_Window;

namespace br::platform {

// Installs the handlers, once SDL's X11 driver has opened the display (a
// window on another driver installs nothing). An X error (the window destroyed
// from outside: a window manager's kill, xdotool windowclose) marks the
// display lost, and the window then closes the game as its close button
// does. A broken connection (xkill, the X server gone) leaves no way back to
// the main loop: the handler runs the last-chance save (instance.h) and ends
// the process with status 1.
void watchX11Display();
// SDL_DestroyWindow, and the display library's answers to it taken while the
// handlers are ours (a window destroyed from outside answers with an error).
void destroyWatchedWindow(SDL_Window* window);
// True once an X error has said that the window or the display is gone.
bool x11DisplayLost();

}  // namespace br::platform
