// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint banner: see hint_banner.h.
#include "ui/hint_banner.h"

#include "base/catalog.h"
#include "base/clock.h"
#include "base/run_reset.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "stage/frame_demand.h"
#include "stage/hints.h"
#include "ui/menu_furniture.h"

namespace br {

namespace {

// The banner spans 13 panel pieces (208 pixels) inside the board's 216, from
// just below the board's top edge; the text wraps inside its margins.
constexpr int32_t BANNER_COLS = 13;
constexpr int32_t BANNER_LEFT = 16;
constexpr int32_t BANNER_TOP = 72;
constexpr int32_t TEXT_MARGIN = 10;
constexpr int32_t TEXT_TOP_MARGIN = 7;

int current = -1;
uint32_t shownAt = 0;

int firstPending() {
    for (int slot = 0; slot < HINT_SLOTS; ++slot)
        if (hints[slot].hasText && hints[slot].pending) return slot;
    return -1;
}

}  // namespace

void drawHintBanner() {
    const uint32_t now = millisecondsSinceStart();
    if (current >= 0 && now - shownAt >= HINT_BANNER_MS) current = -1;
    if (current < 0) {
        current = firstPending();
        if (current < 0) return;
        HintSlot& h = hints[current];
        h.pending = 0;
        h.gameMark = 1;  // once a game: the next request of this game is turned away
        if (h.shownCount < INT16_MAX) ++h.shownCount;
        shownAt = now;
    }
    wakeAt(shownAt + HINT_BANNER_MS);  // then it goes, and the next one waiting shows
    const char* text = tr(hints[current].text);
    const uint16_t width = uint16_t(BANNER_COLS * PANEL_PIECE_SIZE - 2 * TEXT_MARGIN);
    const int32_t left = BANNER_LEFT + TEXT_MARGIN;  // the wrapped lines are centred in the box from here
    const int32_t textHeight = drawWrappedText(left, 0, width, text, TEXT_CENTRE | TEXT_MEASURE, 0, -1);
    const int32_t rows = (textHeight + 2 * TEXT_TOP_MARGIN + PANEL_PIECE_SIZE - 1) / PANEL_PIECE_SIZE;
    drawPanelPieces(BANNER_LEFT, BANNER_TOP, BANNER_COLS, rows, makeColour(20, 30, 60));
    const int32_t top = BANNER_TOP + (rows * PANEL_PIECE_SIZE - textHeight) / 2;
    setTextFrame(BANNER_LEFT, BANNER_TOP, BANNER_LEFT + BANNER_COLS * PANEL_PIECE_SIZE,
                 BANNER_TOP + rows * PANEL_PIECE_SIZE);
    drawWrappedText(left, top, width, text, TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
    clearTextFrame();
}

void dropHintBanner() { current = -1; }

int hintOnShow() { return current; }

namespace {
const ResetHook moduleReset([] {
    current = -1;
    shownAt = 0;
});
}  // namespace

}  // namespace br
