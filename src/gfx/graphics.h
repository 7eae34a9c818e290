// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The graphics engine's life and the back buffer: screen settings, start and
// stop, the display setup that fixes the pixel format and makes the back
// buffer (slot 0), the named colours, and the copy of the back buffer into a
// frame buffer laid out by any pitches.
#pragma once

#include <cstdint>

namespace br {

// The orientation value kept for the display; the display opens portrait.
enum ScreenOrientation : uint8_t {
    ORIENTATION_KEEP = 0,  // setScreenMode: keep the stored one
    ORIENTATION_LANDSCAPE = 1,
    ORIENTATION_PORTRAIT = 2,
    ORIENTATION_TOGGLE = 4,  // setScreenMode: landscape becomes portrait and the other way round
};

// Records the screen settings (the game's screen until then); once graphics
// have started, redoes the display setup for them.
bool setScreenMode(uint16_t width, uint16_t height, uint8_t depth, uint8_t orientation);
uint16_t screenWidth();
uint16_t screenHeight();
uint8_t screenDepth();
uint8_t screenOrientation();
void setScreenOrientation(uint8_t orientation);

// Makes the sprite and font tables, opens the display and sets it up.
bool startGraphics();
// Closes the display and frees every sprite, the font table and the tables.
void stopGraphics();
bool graphicsStarted();
// Presentation is allowed only while the display is active.
bool displayActive();

// Copies slot 0 (16-bit pixels) into a frame buffer whose first pixel is at
// frame, placing each pixel by the pitches in bytes (odd pitches are rounded
// down to even; negative ones serve rotated frame buffers).
void presentBackBuffer(uint8_t* frame, int32_t xPitch, int32_t yPitch);

// The named colours, packed again in the current format at every back-buffer
// setup.
uint16_t colourWhite();
uint16_t colourBlack();

}  // namespace br
