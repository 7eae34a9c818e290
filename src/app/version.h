// The program's version, shown by --version and written into recordings.
#pragma once

namespace br {
constexpr char GAME_VERSION[] = "0.1.0";
}
