// The program's name and version. The name is the window's title. The version
// is shown on the menus ("v" and this text, drawn with the
// version glyphs), printed by --version and written into recordings. The build
// reads it from here too.
#pragma once

namespace br {
constexpr char GAME_NAME[] = "BeadRanks";
constexpr char GAME_VERSION[] = "1.1.9";
}  // namespace br
