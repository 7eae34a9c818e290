// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display part of the back end (backend.h): the window the picture
// appears in and the frame buffer the back buffer is copied into once per
// frame. The SDL and headless back ends show the frame buffer of
// frame_buffer_display.h; tests and tools use memory/memory_display.h.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace br::platform {

// Layout bits of DisplayProperties::formatFlags.
enum : uint32_t {
    DISPLAY_FORMAT_555 = 0x40,  // direct 16-bit pixels, 5-5-5
    DISPLAY_FORMAT_565 = 0x80,  // direct 16-bit pixels, 5-6-5
    DISPLAY_FORMAT_888 = 0x100  // direct 8-8-8 pixels in 24 or 32 bits
};

struct DisplayProperties {
    uint32_t width = 0;  // pixels of the portrait picture
    uint32_t height = 0;
    int32_t xPitch = 0;  // bytes from a pixel to the next one in its row (may be negative)
    int32_t yPitch = 0;  // bytes from a row to the next one (may be negative)
    int32_t bitsPerPixel = 0;
    uint32_t formatFlags = 0;
};

class Display {
public:
    virtual ~Display() = default;
    // Creates the program's window for a picture of width x height and opens
    // the display full screen.
    virtual bool open(uint32_t width, uint32_t height) = 0;
    // Closing a display that is not open does nothing.
    virtual void close() = 0;
    virtual DisplayProperties properties() = 0;
    // The address of the picture's first pixel (top left), or nullptr when no
    // frame buffer can be had this time. Every beginDraw is followed by endDraw.
    virtual uint8_t* beginDraw() = 0;
    virtual void endDraw() = 0;
    // While the window lacks the focus.
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

// The installed back end's display is platform::display() (backend.h).

}  // namespace br::platform
