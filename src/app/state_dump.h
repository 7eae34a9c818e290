// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What is on screen, as one JSON object: the current screen, the widgets, the
// game record and every sound started so far. Headless runs write it at given
// times (--state-at), and the scenario tests check it instead of guessing
// from pixels. The keys are listed in docs/input-script.md.
#pragma once

#include <cstdint>
#include <string>

namespace br {

// The dump of this moment; timeMs is the frame's time since start.
std::string formatStateDump(uint32_t timeMs);
// Writes it to path; false (with a line on standard error) when it cannot.
bool writeStateDump(const char* path, uint32_t timeMs);

// The screens add their own keys through their registration
// (registerStateDump, frame/screen_manager.h), after the game record. A test
// that wants more adds its keys here: called with the text so far (ending
// inside the object), e.g. to append `,"fadeCounter":3`.
extern void (*extendStateDump)(std::string& json);

}  // namespace br
