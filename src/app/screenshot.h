// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// F12's screenshot: the game's own picture, written as a PNG into the save
// folder, with a note on screen that says where it went.
#pragma once

namespace br {

// F12 went down: the next frame is written once the screen has drawn it.
void requestScreenshot();
// After the screen's frame, before the notices are drawn over it (the picture
// shows the game, not the note of an earlier screenshot): writes the frame
// when one was asked for and shows the note.
void takeRequestedScreenshot();

}  // namespace br
