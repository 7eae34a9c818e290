// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Title screen: the logo, the version and the main menu; on the first
// launches it offers the example game in place of the menu.
#pragma once

#include <cstdint>

namespace br {

constexpr int TITLE_MENU_ROWS = 5;
constexpr int TITLE_LABEL_SIZE = 16;

// What a title menu entry does.
enum TitleAction : int8_t {
    TITLE_PLAY_GAME = 0,
    TITLE_HIGH_SCORES = 1,
    TITLE_OPTIONS = 3,
    TITLE_INSTRUCTIONS = 4,
    TITLE_EXIT = 5,
};

// The widget slots of the title; the menu's rows are slots 0 ... 4.
enum TitleSlot : int {
    TITLE_SLOT_PLAY_GAME = 0,
    TITLE_SLOT_HIGH_SCORES = 1,
    TITLE_SLOT_OPTIONS = 2,
    TITLE_SLOT_INSTRUCTIONS = 3,
    TITLE_SLOT_EXIT = 4,
    TITLE_SLOT_WATCH_EXAMPLE = 6,
    TITLE_SLOT_SKIP_EXAMPLE = 7,
};

struct TitleMenuRow {
    char label[TITLE_LABEL_SIZE];
    int8_t action;
    uint8_t enabled;
};

// One row per entry; the row number is the entry's widget slot.
extern const TitleMenuRow TITLE_MENU[TITLE_MENU_ROWS];

bool enterTitle(uint8_t argument);
void runTitle();

}  // namespace br
