// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program notices: see notice.h.
#include "ui/notice.h"

#include "base/clock.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "stage/frame_demand.h"
#include "ui/menu_furniture.h"

namespace br {

namespace {

// The panel ends just above the screen's bottom edge: over the tray and the
// board's lowest rows in a game, clear of the hint banner at the board's top.
constexpr int32_t NOTICE_LEFT = 8;
constexpr int32_t NOTICE_BOTTOM = 316;
// The panel's pieces are half transparent; laid three times they hide what
// lies under the text (buttons on a menu) while the screen still shows around.
constexpr int PANEL_LAYERS = 3;
constexpr int32_t TEXT_TOP_MARGIN = 7;

char text[NOTICE_TEXT_SIZE] = "";
uint32_t shownAt = 0;

// A line that has no space to wrap at and is still too wide (a long path)
// loses characters at its start instead, behind "...": the file's own name
// at its end is what the player looks for.
void fitLine(char* line) {
    if (textWidth(line, 0) <= NOTICE_TEXT_WIDTH) return;
    char shortened[NOTICE_TEXT_SIZE];
    for (const char* from = line; *from; ++from) {
        formatText(shortened, sizeof shortened, "...%s", from);
        if (textWidth(shortened, 0) <= NOTICE_TEXT_WIDTH) break;
    }
    strCopy(line, NOTICE_TEXT_SIZE, shortened);
}

// Each line of the text ('\n' between them) wrapped at its spaces, from top
// down; answers the height.
int32_t drawLines(int32_t top, uint8_t flags) {
    int32_t y = top;
    for (const char* at = text; *at;) {
        char line[NOTICE_TEXT_SIZE];
        size_t length = 0;
        while (at[length] && at[length] != '\n') ++length;
        const size_t kept = length < sizeof line ? length : sizeof line - 1;
        strCopyN(line, at, kept);
        line[kept] = 0;
        at += length + (at[length] ? 1 : 0);
        if (!strFind(line, " ", 1)) fitLine(line);
        y += drawWrappedText(NOTICE_LEFT + NOTICE_TEXT_MARGIN, y, NOTICE_TEXT_WIDTH, line, flags, colourWhite(), -1);
    }
    return y - top;
}

}  // namespace

void showNotice(const char* newText) {
    strCopy(text, sizeof text, newText ? newText : "");
    shownAt = millisecondsSinceStart();
}

void drawNotice() {
    if (!text[0]) return;
    if (millisecondsSinceStart() - shownAt >= NOTICE_MS) {
        text[0] = 0;
        return;
    }
    wakeAt(shownAt + NOTICE_MS);
    const int32_t textHeight = drawLines(0, TEXT_CENTRE | TEXT_MEASURE);
    const int32_t rows = (textHeight + 2 * TEXT_TOP_MARGIN + PANEL_PIECE_SIZE - 1) / PANEL_PIECE_SIZE;
    const int32_t panelTop = NOTICE_BOTTOM - rows * PANEL_PIECE_SIZE;
    for (int layer = 0; layer < PANEL_LAYERS; ++layer)
        drawPanelPieces(NOTICE_LEFT, panelTop, NOTICE_COLS, rows, makeColour(20, 30, 60));
    setTextFrame(NOTICE_LEFT, panelTop, NOTICE_LEFT + NOTICE_COLS * PANEL_PIECE_SIZE, NOTICE_BOTTOM);
    drawLines(panelTop + (rows * PANEL_PIECE_SIZE - textHeight) / 2, TEXT_CENTRE | TEXT_SHADOW);
    clearTextFrame();
}

const char* noticeOnShow() { return text; }

namespace {
const ResetHook moduleReset([] {
    text[0] = 0;
    shownAt = 0;
});
}  // namespace

}  // namespace br
