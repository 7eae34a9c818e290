// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's back end: the canvas and the page's events, Web Audio, the
// page's clock and the save folder kept in the browser's storage. The page
// has one window for its whole life, so every game started in it (a "Play
// again" after Exit) gets the same parts.
#pragma once

#include "platform/backend.h"

namespace br::platform {

std::unique_ptr<RunBackend> makeWebBackend(const BackendRequest& request);

}  // namespace br::platform
