// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the 5-6-5 picture reaches a window's pixels, on plain memory: where the
// picture sits in a window (a whole scale factor, centred with black bars,
// clipped at scale 1 in a window too small for it), which rows changed since
// the last frame shown, the conversion of those rows into the window's pixel
// format with nearest-neighbour scaling, and the way back from a window point
// to a picture point. The SDL window uses it; it includes nothing of SDL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace br::platform {

// Where the picture lands in a window: the top-left corner and the factor.
struct Placement {
    int scale = 1;
    int offsetX = 0;
    int offsetY = 0;
};

// The largest whole factor at which the picture fits the window (at least 1),
// centred; a window narrower or lower than the picture gets it at scale 1 from
// its top-left corner, clipped.
Placement placePicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

// The picture pixel under a window point, clamped to the picture.
void pictureOfWindowPoint(const Placement& placement, int pictureWidth, int pictureHeight, int windowX, int windowY,
                          int& pictureX, int& pictureY);

// Rows first..last differ between the two pictures; first > last when none does.
struct RowBand {
    int first = 0;
    int last = -1;
    bool empty() const { return first > last; }
};

RowBand changedRowBand(const uint16_t* before, size_t beforePitch, const uint16_t* now, size_t nowPitch, int width,
                       int height);

// A window pixel format given by its size and channel masks (bytes in the
// machine's order, as SDL describes a surface).
struct PixelFormat {
    int bytesPerPixel = 4;  // 2, 3 or 4
    uint32_t redMask = 0x00FF0000;
    uint32_t greenMask = 0x0000FF00;
    uint32_t blueMask = 0x000000FF;
};

// Every 5-6-5 colour as a window pixel, made once per pixel format.
class PixelTable {
public:
    void build(const PixelFormat& format);
    bool built() const { return pixels_ != nullptr; }
    const PixelFormat& format() const { return format_; }
    uint32_t operator[](uint16_t colour) const { return pixels_[colour]; }

private:
    PixelFormat format_{};
    std::unique_ptr<uint32_t[]> pixels_;
};

// A window's pixels in memory.
struct WindowPixels {
    uint8_t* pixels;
    size_t pitch;  // bytes from one row to the next
    int width;
    int height;
};

// Converts and scales the picture's rows band.first..band.last into the
// window at the placement, clipped to the window. Given the picture the window
// shows now ('before', of the same size), pixels that are the same in both are
// not written again. Returns the window rows of the band, first..last (empty
// when the band lands outside the window).
RowBand convertRows565(const uint16_t* picture, size_t picturePitch, int pictureWidth, RowBand band,
                       const Placement& placement, const PixelTable& table, const WindowPixels& window,
                       const uint16_t* before = nullptr, size_t beforePitch = 0);

}  // namespace br::platform
