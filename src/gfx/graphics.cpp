// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The graphics engine's life and the back buffer: see graphics.h.
#include "gfx/graphics.h"

#include <cstddef>
#include <cstring>

#include "base/run_reset.h"
#include "base/screen_size.h"
#include "base/tracked_memory.h"
#include "gfx/display_link.h"
#include "gfx/font.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_package.h"
#include "gfx/sprites.h"
#include "platform/backend.h"

namespace br {

namespace {

// The display is given time to finish a frame before it is closed.
constexpr uint32_t CLOSE_DELAY_MS = 200;

uint16_t width = SCREEN_WIDTH, height = SCREEN_HEIGHT;
uint8_t depth = SCREEN_DEPTH;
uint8_t orientation = ORIENTATION_KEEP;
bool started = false;
// Set later than started: started means that a display format was accepted, active that the back
// buffer exists too and frames can be shown.
bool active = false;

struct NamedColours {
    uint16_t white, black;
};
NamedColours named = {0xFFFF, 0x0000};

// Clearing active first makes a repeated call return at once, without a second wait.
void closeActiveDisplay() {
    if (!active) return;
    active = false;
    platform::systemClock().sleep(CLOSE_DELAY_MS);
    closeDisplay();
}

// Runs once the display is open: pixel format, back buffer, first frame.
bool setUpDisplay() {
    // Must come first: it fixes the pixel format through which makeColour packs the named colours
    // below.
    if (!checkDisplayFormat()) return false;
    started = true;
    named = {makeColour(255, 255, 255), makeColour(0, 0, 0)};
    const Sprite* back = validSprite(0);
    // (depth + 1) / 8 gives the bytes per pixel: 15 and 16 both give 2, 24 gives 3. A back buffer
    // that already matches is kept rather than created again.
    const bool keep =
        back && back->width == width && back->height == height && back->bytesPerPixel == uint8_t((depth + 1) / 8);
    if (!keep && !createSprite(0, width, height, depth)) return false;
    active = true;
    selectTarget(0);
    fillSprite(0, 0, 0);
    presentToDisplay();
    return true;
}

}  // namespace

// Before the engine has started this only records the mode. Afterwards it saves the back buffer,
// closes the display, stores the new mode, opens the display again and puts the picture back.
bool setScreenMode(uint16_t w, uint16_t h, uint8_t d, uint8_t o) {
    if (started && w == width && h == height && d == depth && (o == ORIENTATION_KEEP || o == orientation)) return true;
    // The picture survives a change that keeps the back buffer's size.
    uint8_t* saved = nullptr;
    int32_t savedSize = 0;
    // If the copy cannot be allocated, saved stays null and the mode still changes, only without
    // the old picture.
    if (const Sprite* back = started ? validSprite(0) : nullptr) {
        saved = static_cast<uint8_t*>(allocMemory(uint32_t(back->byteSize), 0));
        if (saved) {
            std::memcpy(saved, back->pixels, size_t(back->byteSize));
            savedSize = back->byteSize;
        }
    }
    closeActiveDisplay();
    // Toggling from anything but landscape, ORIENTATION_KEEP included, gives landscape.
    if (o == ORIENTATION_TOGGLE)
        orientation = orientation == ORIENTATION_LANDSCAPE ? ORIENTATION_PORTRAIT : ORIENTATION_LANDSCAPE;
    else if (o != ORIENTATION_KEEP)
        orientation = o;
    // Stored before the display is reopened, since reopenDisplay and checkDisplayFormat read the
    // size back through the getters.
    width = w, height = h, depth = d;
    if (!started) return true;

    const bool ok = (displayOpen() || reopenDisplay()) && setUpDisplay();
    const Sprite* back = validSprite(0);
    // Slot 0 is looked up again because setUpDisplay may have created it anew, and it has been
    // filled since the copy was taken.
    if (ok && saved && back && back->byteSize == savedSize) std::memcpy(back->pixels, saved, size_t(savedSize));
    freeMemory(saved);
    return ok;
}

uint16_t screenWidth() { return width; }
uint16_t screenHeight() { return height; }
uint8_t screenDepth() { return depth; }
uint8_t screenOrientation() { return orientation; }
void setScreenOrientation(uint8_t o) { orientation = o; }

// The sprite table comes first, since makeFontTable takes its glyph slots from the end of it. With
// a sprite table already there the call is refused, so stopGraphics has to come between two
// starts.
bool startGraphics() {
    if (spriteTableExists()) return false;
    if (!makeSpriteTable() || !makeFontTable()) return false;
    return openDisplay() && setUpDisplay();
}

void stopGraphics() {
    active = false;
    // Asks displayOpen() rather than active, so a display whose set-up failed halfway is closed as
    // well.
    if (displayOpen()) {
        platform::systemClock().sleep(CLOSE_DELAY_MS);
        closeDisplay();
    }
    freeFontTable();
    freeSpriteTable();
    releasePackageScratch();
    started = false;
}

bool graphicsStarted() { return started; }
bool displayActive() { return active; }

// xPitch is the byte step from one pixel to the next and yPitch from one row to the next. Only the
// part common to the back buffer and the screen mode is copied.
void presentBackBuffer(uint8_t* frame, int32_t xPitch, int32_t yPitch) {
    const Sprite* back = validSprite(0);
    if (!frame || !back) return;
    const ptrdiff_t w = back->width < width ? back->width : width;
    const ptrdiff_t h = back->height < height ? back->height : height;
    const ptrdiff_t sourcePitch = ptrdiff_t(back->width) * 2;
    // The source is read as 16-bit pixels; a back buffer of another depth
    // that is too small for that is not presented.
    if (ptrdiff_t(back->byteSize) < sourcePitch * back->height) return;
    const uint8_t* src = back->pixels;
    // With both layouts the same, one copy does it all: a back buffer 240 pixels wide needs a
    // yPitch of 480. The width must match too, or the columns beyond the screen mode would be
    // copied along.
    if (xPitch == 2 && yPitch == sourcePitch && w == back->width) {
        std::memcpy(frame, src, size_t(sourcePitch * h));
        return;
    }
    // Clearing the lowest bit keeps each step a whole number of 16-bit pixels; the signed type
    // lets a negative pitch walk backwards through the frame.
    const ptrdiff_t xp = xPitch & ~1, yp = yPitch & ~1;
    for (ptrdiff_t y = 0; y < h; ++y) {
        uint8_t* d = frame + y * yp;
        const uint8_t* s = src + y * sourcePitch;
        if (xPitch == 2) {
            std::memcpy(d, s, size_t(w * 2));
            continue;
        }
        // Pixels that are not adjacent go one by one: with an xPitch of 480, neighbours in a
        // source row land 480 bytes apart.
        for (ptrdiff_t x = 0; x < w; ++x) std::memcpy(d + x * xp, s + x * 2, 2);
    }
}

uint16_t colourWhite() { return named.white; }
uint16_t colourBlack() { return named.black; }

namespace {
const ResetHook moduleReset([] {
    stopGraphics();
    width = SCREEN_WIDTH, height = SCREEN_HEIGHT, depth = SCREEN_DEPTH;
    orientation = ORIENTATION_KEEP;
    named = {0xFFFF, 0x0000};
});
}  // namespace

}  // namespace br
