// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The PNG writer of the web page: the page has no libpng and no folder a
// player would look into (F12 stays the browser's), so screenshots are not
// written there; the program's own note says so if one is ever asked for.
#include "platform/png_writer.h"

namespace br::platform {

bool writePng565(const char*, const uint16_t*, int, int, size_t) { return false; }

}  // namespace br::platform
