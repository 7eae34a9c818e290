// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock and file operations of a POSIX system, shared by the SDL and
// headless back ends (the headless one replaces the clock with its script's).
#pragma once

#include "platform/backend.h"

namespace br::platform {

Clock& posixClock();
SystemFiles& posixFiles();

}  // namespace br::platform
