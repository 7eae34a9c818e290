// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Short notices from the program itself (a screenshot written, a save that
// failed): one panel with a line or two of text over the lower part of
// whatever screen shows, for a few seconds, without stopping play or taking
// input. A new notice replaces the one on show.
#pragma once

#include <cstdint>

#include "ui/menu_furniture.h"

namespace br {

constexpr uint32_t NOTICE_MS = 3000;
constexpr int NOTICE_TEXT_SIZE = 160;
// The panel spans 14 pieces, a file's name wide; the lines wrap inside its margins.
constexpr int32_t NOTICE_COLS = 14;
constexpr int32_t NOTICE_TEXT_MARGIN = 10;
constexpr uint16_t NOTICE_TEXT_WIDTH = NOTICE_COLS * PANEL_PIECE_SIZE - 2 * NOTICE_TEXT_MARGIN;

// Shows text (wrapped to the panel; longer texts are cut) from now on.
void showNotice(const char* text);
// Once per frame, after the screen has drawn itself: the notice on show, if any.
void drawNotice();
// The text on show, empty when none.
const char* noticeOnShow();

}  // namespace br
