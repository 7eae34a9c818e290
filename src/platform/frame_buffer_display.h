// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A display whose frame buffer is a 5-6-5 picture in memory, laid out like the
// back buffer; opening it makes the window. The back ends show or capture the
// picture when a draw ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/window.h"

namespace br::platform {

class FrameBufferDisplay : public Display {
public:
    // The window gets the title the program gives here.
    FrameBufferDisplay(WindowSystem& window, const char* windowTitle);

    bool open(uint32_t width, uint32_t height) override;
    void close() override;
    DisplayProperties properties() override { return properties_; }
    uint8_t* beginDraw() override;
    void endDraw() override;
    void suspend() override { suspended_ = true; }
    void resume() override { suspended_ = false; }

    const uint16_t* frame() const { return pixels_.data(); }
    size_t framePitch() const { return size_t(properties_.width) * 2; }

protected:
    // A frame was drawn while the display was not suspended.
    virtual void frameDrawn() {}

    DisplayProperties properties_{};

private:
    WindowSystem& window_;
    char title_[64] = "";
    std::vector<uint16_t> pixels_;
    bool open_ = false;
    bool drawing_ = false;
    bool suspended_ = false;
};

}  // namespace br::platform
