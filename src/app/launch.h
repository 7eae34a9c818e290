// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the program together for one run: the back end (made by the maker the
// options choose), the folders, the single-instance lock, recording and frame
// captures; then runs the application.
#pragma once

#include "app/command_line.h"
#include "platform/backend.h"

namespace br {

// The back ends a program offers, by the makers its entry point links
// (nullptr: this program has none of that kind).
struct LaunchBackends {
    platform::BackendMaker window = nullptr;    // a real window with sound
    platform::BackendMaker headless = nullptr;  // --headless: scripts, captures, state dumps
};

// Answers the process's exit code.
int launchGame(const LaunchOptions& options, const LaunchBackends& backends);

}  // namespace br
