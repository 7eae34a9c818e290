// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless back end's display: the picture stays in memory, and the frames
// shown at given times of the simulated clock can be written as PNG files.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/frame_buffer_display.h"

namespace br::platform {

class HeadlessDisplay : public FrameBufferDisplay {
public:
    HeadlessDisplay(WindowSystem& window, const char* windowTitle) : FrameBufferDisplay(window, windowTitle) {}

    // Writes the next frame shown at or after atMs to path.
    void requestCapture(uint32_t atMs, const char* path);
    // Called after each presentation with the time it was shown at; writes the
    // captures that have come due. Answers false when a file could not be written.
    bool captureDue(uint32_t nowMs);
    int capturesPending() const;
    uint32_t nextCaptureDue() const;

private:
    struct Capture {
        uint32_t atMs;
        const char* path;
        bool done;
    };
    std::vector<Capture> captures_;
};

}  // namespace br::platform
