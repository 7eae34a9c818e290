// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test fixture for the widgets and the menu furniture: graphics started on a
// memory display as the game starts them, the widget table empty, the input
// at rest, and plain pieces in the slots the menus draw, each filled with a
// colour of its own so that a pixel of the back buffer tells which piece was
// drawn there and where.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "content/page_cuts.h"
#include "content/sprite_slots.h"
#include "gfx/font.h"
#include "gfx/graphics_fixture.h"
#include "gfx/sprites.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "ui/widgets.h"

namespace br::test {

// The size of every plain piece.
constexpr uint16_t PIECE_WIDTH = 15, PIECE_HEIGHT = 24;

class UiFixture : public GraphicsFixture {
protected:
    const uint16_t background = fromFields565(4, 8, 4);

    // Left, middle and right pieces of buttons and of text fields.
    static uint16_t buttonColour(int j) { return fromFields565(j == 0 ? 31 : 0, j == 1 ? 63 : 0, j == 2 ? 31 : 0); }
    static uint16_t fieldColour(int j) { return fromFields565(j == 0 ? 0 : 31, j == 1 ? 0 : 63, j == 2 ? 0 : 20); }

    void SetUp() override {
        GraphicsFixture::SetUp();
        resetScreenManager();
        resetInput();
        clearWidgets();
        uiFlags = 0;
        setUiSprite(UI_SPRITE_BUTTON, SPRITE_BUTTON);
        setUiSprite(UI_SPRITE_TEXT_FIELD, SPRITE_TEXT_FIELD);
        for (int j = 0; j < 3; ++j) {
            makeFilled(SPRITE_BUTTON + j, PIECE_WIDTH, PIECE_HEIGHT, buttonColour(j));
            makeFilled(SPRITE_TEXT_FIELD + j, PIECE_WIDTH, PIECE_HEIGHT, fieldColour(j));
        }
        selectTarget(0);
        fillSprite(0, background, 0);
    }
    void TearDown() override {
        clearWidgets();
        uiFlags = 0;
        resetInput();
        resetScreenManager();
        GraphicsFixture::TearDown();
    }

    static uint16_t at(int x, int y) { return pixelAt(0, x, y); }
    bool untouched() const {
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x)
                if (at(x, y) != background) return false;
        return true;
    }

    // A pen that goes down and comes up at (x, y), as the window procedure reports it.
    static void tap(int x, int y, int button = 0) {
        updateStylus(x, y);
        onPointerDown(button);
        onPointerUp(button);
    }

    // Font 0 with 14 x 16 cells: each character a bar of its own colour
    // (barColour), 10 pixels high, 3 pixels below the top of its cell and 2
    // right of its left edge; the page is freed again.
    static uint16_t barColour(char c) { return uint16_t(0x1000 + c); }
    void defineBarFont() {
        constexpr SpriteId page = SPRITE_PAGE;
        ASSERT_TRUE(createSprite(page, 252, 96, 16));
        fillSprite(page, colourKey(), 0);
        for (int c = 33; c <= 126; ++c) {
            const int cellX = (c - 33) % 18 * 14, cellY = (c - 33) / 18 * 16;
            for (int y = 3; y < 13; ++y)
                for (int x = 2; x < 6; ++x) setPixel(page, cellX + x, cellY + y, barColour(char(c)));
        }
        scanColourKey(page);
        defineGameFont(page);
        freeSprite(page);
        selectFont(0);
    }
    // The first (x, y), row by row, that holds the colour; (-1, -1) when none does.
    static std::pair<int, int> find(uint16_t colour) {
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x)
                if (at(x, y) == colour) return {x, y};
        return {-1, -1};
    }
};

}  // namespace br::test
