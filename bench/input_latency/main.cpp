// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long input takes to change the picture of a window, as a player sees
// it: the window's picture is read, an xdotool command is started (the two
// given take turns), and the picture is read again and again (every 0.2 ms)
// until it differs. The picture must stand still between inputs, and each
// input must change it (bench/window_figures.sh moves the board's cell cursor
// right and left).
// Only a part of the window is read (X Y W H), so that reading it costs the
// X server little beside the game.
// Usage: input_latency WINDOW_ID COUNT X Y W H "xdotool ARGS..." ["xdotool ARGS..."]
//        (prints each delay and the median)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Area {
    int x, y, width, height;
};

// The area's pixels, row after row.
std::vector<char> picture(Display* display, Window window, const Area& area) {
    const int height = area.height;
    XImage* image =
        XGetImage(display, window, area.x, area.y, unsigned(area.width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<char> pixels(image->data, image->data + size_t(image->bytes_per_line) * size_t(height));
    XDestroyImage(image);
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8 && argc != 9) {
        std::fprintf(stderr,
                     "usage: input_latency WINDOW_ID COUNT X Y W H \"xdotool ARGS...\" [\"xdotool ARGS...\"]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    const Area area{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    if (area.width <= 0 || area.height <= 0) return 2;
    const int count = std::atoi(argv[2]);
    std::vector<double> delays;
    for (int i = 0; i < count; ++i) {
        const std::vector<char> before = picture(display, window, area);
        std::istringstream command(argv[7 + (argc == 9 ? i % 2 : 0)]);
        std::vector<std::string> words;
        for (std::string word; command >> word;) words.push_back(word);
        std::vector<char*> args;
        for (std::string& word : words) args.push_back(word.data());
        args.push_back(nullptr);
        if (words.empty()) return 2;
        pid_t child = 0;
        const Clock::time_point start = Clock::now();
        if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return 1;
        double delay = -1;
        while (Clock::now() - start < std::chrono::seconds(2)) {
            if (picture(display, window, area) != before) {
                delay = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        waitpid(child, nullptr, 0);
        if (delay < 0) {
            std::fprintf(stderr, "input %d changed nothing in 2 s\n", i + 1);
            return 1;
        }
        delays.push_back(delay);
        std::printf("input %d: %.1f ms\n", i + 1, delay);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    std::sort(delays.begin(), delays.end());
    std::printf("median %.1f ms of %d inputs (%.1f to %.1f)\n", delays[delays.size() / 2], count, delays.front(),
                delays.back());
    XCloseDisplay(display);
    return 0;
}
