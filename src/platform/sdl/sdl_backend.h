// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL back end for one run: a real window scaled by whole factors, SDL's
// audio (or the silent output when muted), the system's clock and files.
#pragma once

#include "platform/backend.h"

namespace br::platform {

std::unique_ptr<RunBackend> makeSdlBackend(const BackendRequest& request);

}  // namespace br::platform
