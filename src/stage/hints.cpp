// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint registry: see hints.h.
#include "stage/hints.h"

#include "base/catalog.h"
#include "base/run_reset.h"
#include "base/settings_store.h"
#include "base/strings.h"

namespace br {

// Keeps a table of hints and decides by shown count and limit whether a request may mark one
// pending. Registering a slot wipes its record, so texts have to be registered before
// loadHintCounts fills in the stored counts. The option's modes work through the same counts:
// resetting them to zero lets hints appear again, and raising them to the limit silences them.
HintSlot hints[HINT_SLOTS];

namespace {
void keyOf(int slot, char* key, size_t cap) { formatText(key, cap, "InfoTip%d", slot + 1); }
}  // namespace

void registerHint(int slot, const char* text, int16_t limit) {
    if (slot < 0 || slot >= HINT_SLOTS) return;
    HintSlot& h = hints[slot];
    h = HintSlot{};
    h.hasText = text != nullptr;
    strCopy(h.text, sizeof h.text, text ? text : "");
    h.limit = limit;
}

void loadHintCounts() {
    for (int i = 0; i < HINT_SLOTS; ++i) {
        if (!hints[i].hasText) continue;
        char key[16];
        keyOf(i, key, sizeof key);
        // The stored number is cut to its low 16 bits and a negative result becomes 0: 65535 turns
        // into -1 and so counts as 0.
        const int16_t count = int16_t(uint16_t(uint32_t(getSettingInt(key))));
        hints[i].shownCount = count < 0 ? 0 : count;
    }
}

void saveHintCounts() {
    for (int i = 0; i < HINT_SLOTS; ++i) {
        if (!hints[i].hasText) continue;
        char key[16];
        keyOf(i, key, sizeof key);
        setSettingInt(key, hints[i].shownCount);
    }
}

// An out-of-range slot is refused by hintWouldShow before the table is indexed.
void requestHint(int slot) {
    if (hintWouldShow(slot)) hints[slot].pending = 1;
}

bool hintWouldShow(int slot) {
    if (slot < 0 || slot >= HINT_SLOTS) return false;
    const HintSlot& h = hints[slot];
    return h.hasText && !h.gameMark && h.shownCount < h.limit;
}

void resetHintCounts() {
    for (HintSlot& h : hints) {
        h.shownCount = 0;
        h.gameMark = 0;
    }
}

void clearHintMarks() {
    for (HintSlot& h : hints) h.gameMark = 0;
}

// With the count at the limit, the test in hintWouldShow fails until the counts are reset.
// Requests still waiting are dropped as well.
void exhaustHintCounts() {
    for (HintSlot& h : hints) {
        h.shownCount = h.limit;
        h.pending = 0;
    }
}

// Auto and unknown values leave the counts alone and come back unchanged.
int32_t applyHintMode(int32_t mode) {
    switch (mode) {
        case HINTS_SHOW_ALL: resetHintCounts(); break;
        case HINTS_RESET: resetHintCounts(); return HINTS_AUTO;  // acts once
        case HINTS_OFF: exhaustHintCounts(); break;
        default: break;
    }
    return mode;
}

// The slot number, not the order of these calls, ties a hint to its stored count, so renumbering
// would mix up saved counts.
void registerGameHints() {
    registerHint(HINT_GREAT, N_("Great!"), 100);
    registerHint(HINT_ESCAPE_MENU, N_("Press Escape key for in-game menu."), 3);
    registerHint(HINT_PAUSE, N_("Press 'P' to pause game at any time."), 3);
    registerHint(HINT_UNDO, N_("Backspace can be used to Undo a move."), 3);
    registerHint(HINT_NEW_HIGH_SCORE, N_("This is a new High Score!"), 255);
    registerHint(HINT_GOOD_SCORE, N_("This is a Good Score so far!"), 255);
    registerHint(HINT_DRAGGING, N_("Move balls by dragging them with the mouse."), 3);
    registerHint(HINT_LINES_OF_FIVE, N_("Try to make lines of 5 of a single color."), 3);
}

void releaseHints() {
    for (HintSlot& h : hints) h = HintSlot{};
}

namespace {
const ResetHook moduleReset(releaseHints);
}  // namespace

}  // namespace br
