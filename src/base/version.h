// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's name and version. The name is the window's title. The version
// is shown on the menus ("v" and this text, drawn with the
// version glyphs), printed by --version and written into recordings. The build
// reads it from here too.
#pragma once

namespace br {
constexpr char GAME_NAME[] = "BeadRanks";
constexpr char GAME_VERSION[] = "1.1.9";
// The day this version was released (YYYY-MM-DD): the build writes it into the
// installed metainfo's release and the manual page. It changes with the version.
constexpr char GAME_RELEASE_DATE[] = "2026-12-16";
}  // namespace br
