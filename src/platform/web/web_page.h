// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the game, for the web entry point: its timer, which runs
// the game's steps, and what it shows when the game has closed or could not
// start.
#pragma once

#include <cstdint>

namespace br::platform {

// Calls fn(arg) once, ms milliseconds from now, after the browser has had
// its turn.
void callOnPageTimer(uint32_t ms, void (*fn)(void*), void* arg);
// The game has closed: the page offers to start it again.
void tellPageGameClosed();
void tellPageStartFailed(const char* reason);
// The browser's languages, most wanted first ("pt-BR,pt,en"; navigator.languages).
void browserLanguages(char* out, int cap);

}  // namespace br::platform
