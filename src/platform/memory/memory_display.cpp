// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A display of plain memory: see memory_display.h.
#include "platform/memory/memory_display.h"

#include <algorithm>
#include <cstring>

namespace br::platform {

namespace {

// Keeps the picture in one byte vector, as guard, reachable area, guard. The constructor works out
// the offsets from the pitches, and drawing, reading back and filling rely on them afterwards.
// Opening and closing change only flags and counters, so the pixels outlive a close.
constexpr size_t GUARD_BYTES = 64;
constexpr uint8_t GUARD_VALUE = 0xA5;

}  // namespace

MemoryDisplay::MemoryDisplay(const DisplayProperties& properties) : properties_(properties) {
    // The copy rounds odd pitches down to even, so the area covers both the
    // exact and the rounded placement of the four corner pixels.
    int64_t lowest = 0, highest = 0;
    // A zero size is treated as one pixel, so the corner arithmetic never starts from a size minus
    // one below zero.
    const int64_t lastX = properties.width ? properties.width - 1 : 0;
    const int64_t lastY = properties.height ? properties.height - 1 : 0;
    for (int32_t xp : {properties.xPitch, properties.xPitch & ~1})
        for (int32_t yp : {properties.yPitch, properties.yPitch & ~1})
            for (int64_t x : {int64_t(0), lastX})
                for (int64_t y : {int64_t(0), lastY}) {
                    const int64_t at = x * xp + y * yp;
                    lowest = std::min(lowest, at);
                    highest = std::max(highest, at);
                }
    // At least two bytes, because pixel() reads 16 bits whatever the depth.
    const int64_t pixelBytes = std::max<int64_t>(2, (properties.bitsPerPixel + 7) / 8);
    low_ = GUARD_BYTES;
    high_ = low_ + size_t(highest - lowest + pixelBytes);
    // A negative pitch moves the first pixel inward: 4 by 3 pixels of 16 bits with pitches 2 and
    // -8 reach from -16 to 6, so the area is 24 bytes and first_ is 64 + 16 = 80.
    first_ = low_ + size_t(-lowest);
    memory_.assign(high_ + GUARD_BYTES, GUARD_VALUE);
    fill(0);
}

void MemoryDisplay::setFormat(uint32_t formatFlags, int32_t bitsPerPixel) {
    properties_.formatFlags = formatFlags;
    properties_.bitsPerPixel = bitsPerPixel;
}

bool MemoryDisplay::open(uint32_t width, uint32_t height) {
    if (refuseOpen) return false;
    isOpen = true;
    ++openCount;
    openedWidth = width;
    openedHeight = height;
    return true;
}

void MemoryDisplay::close() {
    // A repeated close is not counted, whereas open() counts each success, even when already open.
    if (!isOpen) return;
    isOpen = false;
    ++closeCount;
}

uint8_t* MemoryDisplay::beginDraw() {
    // Counted before the check, so failed attempts show up too.
    ++beginCount;
    if (!isOpen || noFrameBuffer) return nullptr;
    return memory_.data() + first_;
}

void MemoryDisplay::endDraw() { ++endCount; }

uint16_t MemoryDisplay::pixel(uint32_t x, uint32_t y) const {
    // Signed 64-bit, so that negative pitches can step back from first_.
    const int64_t at = int64_t(first_) + int64_t(x) * properties_.xPitch + int64_t(y) * properties_.yPitch;
    if (x >= properties_.width || y >= properties_.height || at < int64_t(low_) || at + 2 > int64_t(high_)) return 0;
    uint16_t value;
    std::memcpy(&value, memory_.data() + at, 2);
    return value;
}

void MemoryDisplay::fill(uint8_t byte) { std::fill(memory_.begin() + low_, memory_.begin() + high_, byte); }

bool MemoryDisplay::guardsIntact() const {
    auto isGuard = [](uint8_t b) { return b == GUARD_VALUE; };
    return std::all_of(memory_.begin(), memory_.begin() + low_, isGuard) &&
           std::all_of(memory_.begin() + high_, memory_.end(), isGuard);
}

}  // namespace br::platform
