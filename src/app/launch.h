// Puts the program together for one run: the back end (a real window with
// sound, or headless with a script), the folders, the single-instance lock,
// recording and frame captures; then runs the application.
#pragma once

#include "app/command_line.h"

namespace br {

// Answers the process's exit code.
int launchGame(const LaunchOptions& options);

}  // namespace br
