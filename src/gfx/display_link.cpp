// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's side of the display: see display_link.h.
#include "gfx/display_link.h"

#include "base/run_reset.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"

namespace br {

namespace {

// Displays of fewer bits cannot show 16-bit pixels.
constexpr int32_t MIN_BITS_PER_PIXEL = 15;

// Display format codes for setPixelFormat.
constexpr uint8_t FORMAT_565 = 5, FORMAT_555 = 1, FORMAT_888_24 = 9, FORMAT_888_32 = 11;

// A copy taken by reopenDisplay and again by checkDisplayFormat; presentToDisplay takes its
// pitches from here, so it must be read anew after each opening.
platform::DisplayProperties properties;
bool opened = false;

}  // namespace

bool openDisplay() {
    setScreenOrientation(ORIENTATION_PORTRAIT);
    return reopenDisplay();
}

// Opens at the size screenWidth() and screenHeight() give at this moment, so a new mode must be
// stored before the call. A refused display is closed again and opened stays false.
bool reopenDisplay() {
    platform::Display& d = platform::display();
    if (!d.open(screenWidth(), screenHeight())) return false;
    properties = d.properties();
    if (properties.bitsPerPixel < MIN_BITS_PER_PIXEL) {
        d.close();
        return false;
    }
    opened = true;
    return true;
}

bool checkDisplayFormat() {
    platform::Display& d = platform::display();
    properties = d.properties();
    uint8_t code;
    // The order of the tests decides when several flags are set: 5-6-5 wins over 5-5-5, and the
    // 8-8-8 formats come last, told apart by 24 or 32 bits per pixel.
    if (properties.formatFlags & platform::DISPLAY_FORMAT_565)
        code = FORMAT_565;
    else if (properties.formatFlags & platform::DISPLAY_FORMAT_555)
        code = FORMAT_555;
    else if ((properties.formatFlags & platform::DISPLAY_FORMAT_888) && properties.bitsPerPixel == 24)
        code = FORMAT_888_24;
    else if ((properties.formatFlags & platform::DISPLAY_FORMAT_888) && properties.bitsPerPixel == 32)
        code = FORMAT_888_32;
    else
        return false;
    // The copy writes the whole screen mode into the frame buffer.
    if (properties.width < screenWidth() || properties.height < screenHeight()) return false;
    setPixelFormat(code);
    // The trial draw shows whether a frame buffer can be had at all. endDraw follows even a null
    // result, as it does in presentToDisplay.
    const bool drew = d.beginDraw() != nullptr;
    d.endDraw();
    return drew;
}

// A second call does nothing, because opened is cleared with the first.
void closeDisplay() {
    if (!opened) return;
    platform::display().close();
    opened = false;
}

bool displayOpen() { return opened; }

const platform::DisplayProperties& displayProperties() { return properties; }

void presentToDisplay() {
    platform::Display& d = platform::display();
    if (uint8_t* frame = d.beginDraw()) presentBackBuffer(frame, properties.xPitch, properties.yPitch);
    d.endDraw();
}

namespace {
const ResetHook moduleReset([] {
    properties = {};
    opened = false;
});
}  // namespace

}  // namespace br
