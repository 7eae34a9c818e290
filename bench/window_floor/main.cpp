// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a 480 x 640 SDL window costs at the game's frame rate on this
// machine, for comparing with the game's own figures (bench/window_figures.sh):
//   idle    events polled and one sleep per frame, nothing shown;
//   update  the window's surface handed to the window system every frame,
//           unchanged (the game's path: no GPU, the surface in shared memory);
//   fill    every pixel of the surface written before each update, as when
//           the whole picture changes (the title's scrolling backdrop).
// Usage: window_floor idle|update|fill SECONDS
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_floor idle|update|fill SECONDS\n");
        return 2;
    }
    const bool update = std::strcmp(argv[1], "idle") != 0, fill = std::strcmp(argv[1], "fill") == 0;
    const Uint32 frames = Uint32(std::atoi(argv[2])) * 32;  // the game's 32 frames a second
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("window floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 480, 640, 0);
    if (!window) return 1;
    for (Uint32 frame = 0; frame < frames; ++frame) {
        const Uint32 start = SDL_GetTicks();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) frame = frames;
        if (update) {
            SDL_Surface* surface = SDL_GetWindowSurface(window);
            if (fill && surface) SDL_FillRect(surface, nullptr, frame * 0x010203u);
            SDL_UpdateWindowSurface(window);
        }
        const Uint32 spent = SDL_GetTicks() - start;
        if (spent < 31) SDL_Delay(31 - spent);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
