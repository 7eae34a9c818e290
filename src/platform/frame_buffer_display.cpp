// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display of a picture in memory: see frame_buffer_display.h.
#include "platform/frame_buffer_display.h"

#include <cstdio>

namespace br::platform {

// Keeps a 16-bit picture in memory and pairs it with a window: open makes the window before the
// pixels, beginDraw lends their address, and endDraw reports the finished frame through
// frameDrawn.
FrameBufferDisplay::FrameBufferDisplay(WindowSystem& window, const char* windowTitle) : window_(window) {
    std::snprintf(title_, sizeof title_, "%s", windowTitle ? windowTitle : "");
}

bool FrameBufferDisplay::open(uint32_t width, uint32_t height) {
    if (!window_.createWindow(title_, int(width), int(height))) return false;
    // Rows lie without gaps, so a width of 240 gives a yPitch of 480 bytes, as framePitch does.
    properties_ = {width, height, 2, int32_t(width * 2), 16, DISPLAY_FORMAT_565};
    pixels_.assign(size_t(width) * height, 0);
    open_ = true;
    return true;
}

void FrameBufferDisplay::close() {
    if (!open_) return;
    open_ = false;
    window_.destroyWindow();
}

uint8_t* FrameBufferDisplay::beginDraw() {
    // Remembered for endDraw, which reports no frame when the display was closed here.
    drawing_ = open_;
    return open_ ? reinterpret_cast<uint8_t*>(pixels_.data()) : nullptr;
}

void FrameBufferDisplay::endDraw() {
    if (drawing_ && !suspended_) frameDrawn();
    drawing_ = false;
}

}  // namespace br::platform
