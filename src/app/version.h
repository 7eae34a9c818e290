// The program's name and version: the name is the window's title, the version
// is shown by --version and written into recordings.
#pragma once

namespace br {
constexpr char GAME_NAME[] = "BeadRanks";
constexpr char GAME_VERSION[] = "0.1.0";
}
