// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `beadranks --hint DIR [--rules NAME]`: the coach's move for the saved game
// in the save folder DIR, printed as "from COL,ROW to COL,ROW" (columns and
// rows from 0, the top left cell 0,0), for scripts and tests. Without
// --rules, the first rule set of the table with a saved game there. Reads
// the folder, writes nothing.
#pragma once

#include <cstdio>

namespace br {

// Answers the exit status: 0 with the move printed, 1 when there is no saved
// game or no ball can move, 2 for arguments it does not take.
int runHintCommand(int argc, char** argv, std::FILE* out, std::FILE* err);

}  // namespace br
