// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless back end for one run: no window, the picture kept in memory
// and written out at the times asked for, sound taken and not played (a
// HeadlessWaveOutput), input and clock from the request's script player.
#pragma once

#include "platform/backend.h"

namespace br::platform {

// Needs request.script; answers nullptr without one.
std::unique_ptr<RunBackend> makeHeadlessBackend(const BackendRequest& request);

}  // namespace br::platform
