// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop program's entry point: autoplay or the coach's hint on the command line, or the
// game in an SDL window (or headless); the back ends it links are chosen here.
#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "app/hint_command.h"
#include "app/launch.h"
#include "base/version.h"
#include "game/autoplay.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--autoplay") == 0) {
            br::AutoplayOptions options;
            if (!br::parseAutoplayArguments(argc, argv, options)) {
                br::printLaunchUsage(stderr);
                return 2;
            }
            br::runAutoplay(options, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--hint") == 0) return br::runHintCommand(argc, argv, stdout, stderr);
    }
    br::LaunchOptions options;
    char error[256];
    if (!br::parseLaunchOptions(argc, argv, options, error, sizeof error)) {
        std::fprintf(stderr, "beadranks: %s\n", error);
        br::printLaunchUsage(stderr);
        return 2;
    }
    if (options.help) {
        br::printLaunchUsage(stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", br::GAME_NAME, br::GAME_VERSION);
        return 0;
    }
    return br::launchGame(options, {br::platform::makeSdlBackend, br::platform::makeHeadlessBackend});
}
