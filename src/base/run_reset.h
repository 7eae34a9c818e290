// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One reset for the whole program. Every module that keeps state between
// calls joins it with a ResetHook at namespace scope in its own .cpp file, so
// that a module cannot be forgotten: resetAllModules puts every joined module
// back to how the program starts. The game runs more than once in one process
// (tests record a run and replay it; a run starts with this reset).
#pragma once

#include <cstdint>

namespace br {

enum ResetStage : uint8_t {
    RESET_MODULE = 0,   // a module's own values, releasing the blocks and files it holds
    RESET_STORAGE = 1,  // then the tables everything else allocated from: memory, open files
};

class ResetHook {
public:
    // reset: a plain function (or a lambda without captures).
    explicit ResetHook(void (*reset)(), ResetStage stage = RESET_MODULE);
    ResetHook(const ResetHook&) = delete;
    ResetHook& operator=(const ResetHook&) = delete;

private:
    friend void resetAllModules();
    void (*reset_)();
    ResetStage stage_;
    const ResetHook* next_;
};

// Runs every module's reset, stage by stage.
void resetAllModules();

}  // namespace br
