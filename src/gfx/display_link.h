// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's side of the display: opening it for the screen mode, checking
// its pixel format (which fixes the engine's pixel format), a copy of its
// properties, one presentation of the back buffer, and closing it. Everything
// goes through the platform's display contract (platform/display.h).
#pragma once

#include <cstdint>

#include "platform/display.h"

namespace br {

// Sets the orientation to portrait and opens the display; refuses one of fewer than
// 15 bits per pixel.
bool openDisplay();
// Opens the display again after closeDisplay, keeping the orientation.
bool reopenDisplay();
// Chooses the pixel format from the display's format flags and makes a trial
// draw. Refuses a display smaller than the screen mode.
bool checkDisplayFormat();
void closeDisplay();
bool displayOpen();
// The properties as last read from the display.
const platform::DisplayProperties& displayProperties();
// Gets the frame buffer, copies the back buffer into it and releases it; a
// frame without a frame buffer is skipped.
void presentToDisplay();

}  // namespace br
