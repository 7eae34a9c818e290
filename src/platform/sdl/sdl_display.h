// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real back end's display: the picture in memory is shown in the SDL
// window at the end of each draw.
#pragma once

#include "platform/frame_buffer_display.h"
#include "platform/sdl/sdl_window.h"

namespace br::platform {

class SdlDisplay : public FrameBufferDisplay {
public:
    SdlDisplay(SdlWindowSystem& window, const char* windowTitle)
        : FrameBufferDisplay(window, windowTitle), sdlWindow_(window) {}

protected:
    void frameDrawn() override { sdlWindow_.present(frame(), framePitch()); }

private:
    SdlWindowSystem& sdlWindow_;
};

}  // namespace br::platform
