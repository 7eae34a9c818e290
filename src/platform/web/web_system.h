// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web back end's sound, clock and files. Sound goes to the page's Web
// Audio, which browsers start only after the first click or key (page.js
// resumes it then; a sound started before is dropped rather than saved up).
// The clock is the page's (performance.now). The save folder lives in the
// browser's storage: every write or delete asks the page to copy the
// folder to IndexedDB once the current step of the game is over.
#pragma once

#include "platform/backend.h"
#include "platform/wave_output.h"

namespace br::platform {

WaveOutput& webWaveOutput();
Clock& webClock();
SystemFiles& webFiles();

}  // namespace br::platform
