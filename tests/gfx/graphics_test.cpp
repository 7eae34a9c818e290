// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gfx/graphics.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/display_link.h"
#include "gfx/font.h"
#include "graphics_fixture.h"

namespace br {
namespace {

using platform::DISPLAY_FORMAT_555;
using platform::DISPLAY_FORMAT_565;
using platform::DISPLAY_FORMAT_888;
using platform::DisplayProperties;
using platform::MemoryDisplay;

// Graphics not started yet: each test starts them on a display of its own.
class GraphicsStart : public test::FileFixture {
protected:
    uint32_t blocksBefore = 0;
    void SetUp() override {
        FileFixture::SetUp();
        // Counted before graphics start, so that TearDown can tell whether stopping gave back
        // every block.
        blocksBefore = liveBlockCount();
        setSpriteCount(1100);
        setScreenMode(240, 320, 16, 1);
    }
    void TearDown() override {
        // Stopping comes before the count because a running engine still holds its sprites. The
        // displays are locals of the test bodies and are gone by now, which is why the tests stop
        // graphics themselves while their display still exists.
        stopGraphics();
        EXPECT_EQ(liveBlockCount(), blocksBefore);
        useDisplay(nullptr);
        resetPixelFormat();
        FileFixture::TearDown();
    }
};

TEST_F(GraphicsStart, StartOpensTheDisplayMakesTheBackBufferAndPresentsItCleared) {
    MemoryDisplay display(test::plainDisplay565());
    // A non-zero filling makes a cleared pixel distinguishable from one that was never written.
    display.fill(0xEE);
    useDisplay(&display);
    ASSERT_TRUE(startGraphics());
    EXPECT_TRUE(display.isOpen);
    EXPECT_EQ(display.openedWidth, 240u);
    EXPECT_EQ(display.openedHeight, 320u);
    EXPECT_EQ(screenOrientation(), 2);
    EXPECT_TRUE(graphicsStarted());
    EXPECT_TRUE(displayActive());
    // 240 * 320 pixels of 2 bytes.
    EXPECT_EQ(spriteRecord(0)->byteSize, 153600);
    EXPECT_EQ(currentTarget(), 0u);
    EXPECT_EQ(display.pixel(0, 0), 0);
    EXPECT_EQ(display.pixel(239, 319), 0);
    EXPECT_EQ(display.beginCount, display.endCount);

    const uint32_t before = clock.now;
    stopGraphics();
    EXPECT_FALSE(display.isOpen);
    EXPECT_FALSE(displayActive());
    EXPECT_GE(clock.now - before, 200u) << "the display is given time before it closes";
    EXPECT_FALSE(spriteTableExists());
}

TEST_F(GraphicsStart, TheDisplayFormatChoosesThePixelFormat) {
    struct Case {
        uint32_t flags;
        int32_t bits;
        bool starts;
        uint8_t greenBits, drawCode;
    } cases[] = {
        {DISPLAY_FORMAT_565 | DISPLAY_FORMAT_555, 16, true, 6, DRAW_CODE_565},
        {DISPLAY_FORMAT_555, 16, true, 5, DRAW_CODE_555},
        {DISPLAY_FORMAT_888, 24, true, 8, DRAW_CODE_565},
        {DISPLAY_FORMAT_888, 32, true, 8, DRAW_CODE_565},
        {DISPLAY_FORMAT_888, 16, false, 0, 0},
        {0, 16, false, 0, 0},
    };
    // When a display offers both 16-bit layouts, 5-6-5 wins. An 8-8-8 display needs 24 or 32 bits,
    // and it keeps 8 green bits in the format while the draw code is that of 5-6-5.
    for (const Case& c : cases) {
        MemoryDisplay display({240, 320, 2, 480, c.bits, c.flags});
        useDisplay(&display);
        // Clears the format left by the previous case, so that each start has to choose its own.
        resetPixelFormat();
        EXPECT_EQ(startGraphics(), c.starts) << c.flags << "/" << c.bits;
        if (c.starts) {
            EXPECT_EQ(pixelFormat().greenBits, c.greenBits) << c.flags;
            EXPECT_EQ(pixelFormat().drawCode, c.drawCode) << c.flags;
            EXPECT_EQ(spriteRecord(0)->bytesPerPixel, 2) << "the engine draws 16-bit pixels on any display";
        }
        // Also runs after a refused start, and before this case's display goes out of scope.
        stopGraphics();
    }
}

TEST_F(GraphicsStart, DisplaysThatCannotShowTheScreenAreRefused) {
    MemoryDisplay twelveBits({240, 320, 2, 480, 12, DISPLAY_FORMAT_565});
    useDisplay(&twelveBits);
    EXPECT_FALSE(startGraphics());
    EXPECT_EQ(twelveBits.openCount, 1);
    EXPECT_EQ(twelveBits.closeCount, 1) << "refused at opening and closed again";
    EXPECT_EQ(twelveBits.beginCount, 0) << "before any format check";
    stopGraphics();

    MemoryDisplay small({176, 220, 2, 352, 16, DISPLAY_FORMAT_565});
    useDisplay(&small);
    // 176 x 220 cannot hold the 240 x 320 back buffer.
    EXPECT_FALSE(startGraphics()) << "the copy would write past a smaller frame buffer";
    stopGraphics();

    MemoryDisplay noFrame(test::plainDisplay565());
    noFrame.noFrameBuffer = true;
    useDisplay(&noFrame);
    EXPECT_FALSE(startGraphics()) << "the trial draw fails";
    // Even a trial draw that gets no frame buffer has to be ended.
    EXPECT_EQ(noFrame.beginCount, noFrame.endCount);
    stopGraphics();

    MemoryDisplay refusing(test::plainDisplay565());
    refusing.refuseOpen = true;
    useDisplay(&refusing);
    EXPECT_FALSE(startGraphics());
    stopGraphics();
    // Read after stopGraphics, so neither the failed start nor the stop may close a display that
    // never opened.
    EXPECT_EQ(refusing.closeCount, 0);

    useDisplay(nullptr);
    EXPECT_FALSE(startGraphics()) << "the stand-in display never opens";
}

TEST_F(GraphicsStart, TheFontCountShrinksToWhatTheSlotsHold) {
    MemoryDisplay display(test::plainDisplay565());
    useDisplay(&display);
    setSpriteCount(600);
    setFontCount(3);
    ASSERT_TRUE(startGraphics());
    // A font takes 256 slots: three would need 768 of the 600, while two need 512.
    EXPECT_EQ(fontCount(), 2u);
    stopGraphics();
    setSpriteCount(1100);
    // The font count outlives stopGraphics and SetUp does not set it, so the test leaves it at 1
    // itself.
    setFontCount(1);
}

class ScreenMode : public test::GraphicsFixture {};

TEST_F(ScreenMode, TheSameModeWithOrientationZeroChangesNothing) {
    // The fixture's start has already opened and drawn to the display, so the counters are
    // compared with their present values and not with zero.
    const int opens = display.openCount, begins = display.beginCount;
    // Orientation 0 keeps the present one, and 2 on the next line names the one already in force,
    // so neither call may touch the display.
    EXPECT_TRUE(setScreenMode(240, 320, 16, 0));
    EXPECT_TRUE(setScreenMode(240, 320, 16, 2));
    EXPECT_EQ(display.openCount, opens);
    EXPECT_EQ(display.beginCount, begins);
    EXPECT_EQ(screenOrientation(), 2);
}

TEST_F(ScreenMode, ARestartOfTheDisplayKeepsThePictureAndRepacksTheNamedColours) {
    fillSprite(0, 0x1234, 0);
    EXPECT_EQ(colourWhite(), 0xFFFF);
    const uint16_t key = colourKey();
    // The display now reports 5-5-5; nothing changes until the next setup.
    display.setFormat(DISPLAY_FORMAT_555, 16);
    // Changing the format alone leaves the named colours as packed before. It is the setup below
    // that packs white again, from 0xFFFF to the 15 bits of 0x7FFF.
    setPixelFormat(1);
    EXPECT_EQ(colourWhite(), 0xFFFF);
    ASSERT_TRUE(setScreenMode(240, 320, 16, 4));
    EXPECT_EQ(screenOrientation(), 1) << "4 toggles between 1 and 2";
    EXPECT_EQ(display.closeCount, 1);
    EXPECT_TRUE(display.isOpen);
    EXPECT_EQ(colourWhite(), 0x7FFF);
    EXPECT_EQ(colourKey(), key) << "the key keeps the value packed when it was set";
    // The back buffer's words are kept as they are, not converted to the new format.
    EXPECT_EQ(pixelAt(0, 239, 319), 0x1234) << "the picture survives";
    EXPECT_TRUE(displayActive());
}

TEST_F(ScreenMode, ANewSizeMakesANewBackBuffer) {
    fillSprite(0, 0x1234, 0);
    ASSERT_TRUE(setScreenMode(120, 160, 16, 0));
    EXPECT_EQ(spriteWidth(0), 120);
    EXPECT_EQ(spriteHeight(0), 160);
    // The old picture is not carried over to a new size: the new buffer starts at zero.
    EXPECT_EQ(pixelAt(0, 0, 0), 0);
    EXPECT_EQ(display.openedWidth, 120u);
    ASSERT_TRUE(setScreenMode(240, 320, 16, 0));
}

// The back buffer holds a pattern in which every pixel differs.
class Present : public test::GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        // Neighbours differ by 1 along a row and by 240 down a column, so a shifted picture or
        // swapped axes would show.
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x) setPixel(0, x, y, uint16_t(y * 240 + x + 1));
    }
};

TEST_F(Present, EveryPitchPlacesEveryPixel) {
    struct Case {
        int32_t xPitch, yPitch;
        const char* layout;
    } cases[] = {
        {2, 480, "plain portrait: one block copy"},
        {2, 512, "padded rows"},
        {2, -480, "rows bottom up"},
        {-640, 2, "rotated: columns run up the landscape frame buffer"},
        {640, -2, "rotated the other way"},
        {4, 960, "gaps between pixels"},
        {-4, -960, "mirrored both ways"},
        {3, 481, "odd pitches round down to even"},
        {-3, -481, "negative odd pitches round down too"},
    };
    for (const Case& c : cases) {
        MemoryDisplay frame({240, 320, c.xPitch, c.yPitch, 16, DISPLAY_FORMAT_565});
        frame.open(240, 320);
        // The address returned is that of pixel (0, 0), not the lowest one in the buffer: with a
        // negative pitch the other pixels lie before it.
        uint8_t* first = frame.beginDraw();
        presentBackBuffer(first, c.xPitch, c.yPitch);
        frame.endDraw();
        // Clearing the low bit rounds toward minus infinity for negative numbers too: 481 becomes
        // 480, -3 becomes -4 and -481 becomes -482.
        const int32_t xp = c.xPitch & ~1, yp = c.yPitch & ~1;
        int wrong = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x) {
                uint16_t v;
                // Offsets are worked out from the pitches alone, independently of how the copy
                // walks the buffer. In the rotated case one step in x is -640 bytes, a whole
                // landscape row of 320 pixels.
                std::memcpy(&v, first + ptrdiff_t(x) * xp + ptrdiff_t(y) * yp, 2);
                // Mismatches are counted so that a bad layout yields one message instead of
                // thousands.
                wrong += v != pixelAt(0, x, y);
            }
        EXPECT_EQ(wrong, 0) << c.layout;
        // Correct pixels do not rule out stray writes around the frame, so that is checked
        // separately.
        EXPECT_TRUE(frame.guardsIntact()) << c.layout;
    }
}

TEST_F(Present, AFrameWithoutAFrameBufferIsSkipped) {
    // A null frame must simply be ignored; the call passes by returning.
    presentBackBuffer(nullptr, 2, 480);
    display.noFrameBuffer = true;
    const int ends = display.endCount;
    presentToDisplay();
    EXPECT_EQ(display.endCount, ends + 1) << "begin and end stay paired";
    display.noFrameBuffer = false;
    // A skipped frame must not block the next one, which has to arrive complete with the current
    // picture.
    presentToDisplay();
    EXPECT_EQ(display.pixel(17, 300), pixelAt(0, 17, 300));
}

}  // namespace
}  // namespace br
