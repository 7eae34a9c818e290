// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line for the window and headless runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace br {

constexpr int MAX_SCREENSHOTS = 64;

struct ScreenshotRequest {
    uint32_t atMs;  // the first frame shown at or after this time
    const char* path;
};

struct LaunchOptions {
    bool headless = false;
    const char* scriptPath = nullptr;
    const char* recordPath = nullptr;
    ScreenshotRequest screenshots[MAX_SCREENSHOTS] = {};
    int screenshotCount = 0;
    ScreenshotRequest stateDumps[MAX_SCREENSHOTS] = {};  // --state-at: a JSON file instead of a picture
    int stateDumpCount = 0;
    int64_t quitAtMs = -1;
    const char* dataDir = nullptr;
    const char* saveDir = nullptr;
    bool mute = false;
    bool rest = false;  // headless: rest while nothing moves, as a window does
    int scale = 0;      // 0: chosen from the screen
    bool help = false;
    bool version = false;
};

// False with a reason in error when an argument is unknown or malformed.
bool parseLaunchOptions(int argc, char** argv, LaunchOptions& options, char* error, size_t errorCap);
void printLaunchUsage(std::FILE* to);

}  // namespace br
