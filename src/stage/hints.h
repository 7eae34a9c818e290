// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint registry: short hint texts, each with a limit on how often it may
// be offered and a shown count kept in the settings under "InfoTip1" ... A
// request marks a hint pending while its count is below its limit.
#pragma once

#include <cstdint>

namespace br {

constexpr int HINT_SLOTS = 32;
constexpr int HINT_TEXT_SIZE = 64;

struct HintSlot {
    char text[HINT_TEXT_SIZE];
    bool hasText;  // a slot without text takes part in nothing
    int16_t shownCount;
    int16_t limit;
    uint8_t pending;
    uint8_t gameMark;  // requestHint does nothing while it is set
};

extern HintSlot hints[HINT_SLOTS];

void registerHint(int slot, const char* text, int16_t limit);
void loadHintCounts();
void saveHintCounts();
void requestHint(int slot);
// True when requestHint(slot) would make the hint pending now.
bool hintWouldShow(int slot);
void resetHintCounts();
void clearHintMarks();
void exhaustHintCounts();
// The game's hints by slot; their texts and how often each shows are in
// registerGameHints (hints.cpp). The slot is also the count's key in
// config.xml: InfoTip1 for slot 0 and so on.
enum GameHint : int {
    HINT_GREAT = 0,
    HINT_ESCAPE_MENU = 1,
    HINT_UNDO = 2,
    HINT_PAUSE = 3,
    HINT_NEW_HIGH_SCORE = 4,
    HINT_GOOD_SCORE = 5,
    HINT_DRAGGING = 6,
    HINT_LINES_OF_FIVE = 7,
};

// The values of the Game Hints option.
enum HintMode : int32_t { HINTS_SHOW_ALL = 0, HINTS_AUTO, HINTS_RESET, HINTS_OFF };

// Applies the Game Hints option at the start of a game; answers the option's
// value from now on (Reset Hints acts once and becomes Auto Hints).
int32_t applyHintMode(int32_t mode);
// Registers the game's eight hints (start-up).
void registerGameHints();
// Every slot empty again.
void releaseHints();

}  // namespace br
