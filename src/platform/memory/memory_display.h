// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A display of plain memory: the frame buffer is a byte array laid out by the
// pitches it was given (rotated and padded layouts included), with guard bytes
// around it that reveal a write outside the picture. Tests use it, and a back
// end without a window can keep its frames in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace br::platform {

class MemoryDisplay : public Display {
public:
    explicit MemoryDisplay(const DisplayProperties& properties);

    // Switches for the failure paths.
    bool refuseOpen = false;     // open() fails
    bool noFrameBuffer = false;  // beginDraw() gives no address

    // What happened so far.
    bool isOpen = false;
    bool suspended = false;
    int openCount = 0;
    int closeCount = 0;
    int beginCount = 0;
    int endCount = 0;
    uint32_t openedWidth = 0;
    uint32_t openedHeight = 0;

    // A display can change its pixel format while it is closed, as after a
    // change of video mode; the frame buffer's layout stays.
    void setFormat(uint32_t formatFlags, int32_t bitsPerPixel);

    bool open(uint32_t width, uint32_t height) override;
    void close() override;
    DisplayProperties properties() override { return properties_; }
    uint8_t* beginDraw() override;
    void endDraw() override;
    void suspend() override { suspended = true; }
    void resume() override { suspended = false; }

    // The 16-bit pixel (x, y) of the picture, placed by the pitches.
    uint16_t pixel(uint32_t x, uint32_t y) const;
    // Sets every byte of the frame buffer (guards excepted).
    void fill(uint8_t byte);
    // True when no byte outside the area the pitches can reach was written.
    bool guardsIntact() const;

private:
    DisplayProperties properties_;
    std::vector<uint8_t> memory_;
    size_t first_ = 0;  // offset of the first pixel in memory_
    size_t low_ = 0;    // the reachable area: [low_, high_)
    size_t high_ = 0;
};

}  // namespace br::platform
