// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Standard error sent to nothing for a stretch of code: libraries the SDL back
// end starts print chatter of their own there (the sound library, probing for a
// card that is not there, prints a page of errors; the Wayland client, finding
// no folder of its own, a line), though the game says what matters in its own
// line. Only the game's own lines reach the player: they are written outside
// these stretches.
#pragma once

namespace br::platform {

class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;  // standard error as it was; -1 when it could not be set aside
};

}  // namespace br::platform
