// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget table every menu is built from: twelve slots, each a button or a
// text field, filled by a screen's enter handler and emptied on every screen
// switch; drawing them once per frame reports the slot under the stylus, and
// the optional key navigation moves a focus between them. Also the option
// bits of the menus (uiFlags).
#pragma once

#include <cstdint>

#include "stage/input.h"

namespace br {

constexpr int WIDGET_COUNT = 12;
constexpr int WIDGET_TEXT_SIZE = 128;  // 127 characters and the terminator
constexpr uint8_t NO_FOCUS = WIDGET_COUNT;

enum WidgetKind : uint8_t { WIDGET_BUTTON = 0, WIDGET_TEXT_FIELD = 1 };

// Bits of a widget's state. Screens pass WIDGET_SHOWN for a normal widget,
// WIDGET_SHOWN | WIDGET_DISABLED for a disabled one and WIDGET_HIDDEN for a
// hidden one.
enum : uint8_t { WIDGET_SHOWN = 1, WIDGET_DISABLED = 2, WIDGET_HIDDEN = 4 };

// Bits of uiFlags.
enum : uint8_t {
    UI_ON_SCREEN_KEYBOARD = 1,  // name entry uses the on-screen keyboard (its key caps are cut)
    UI_KEY_NAVIGATION = 2,      // the arrow keys move between the menus' buttons
};
// The game sets the on-screen keyboard and leaves key navigation off.
extern uint8_t uiFlags;

struct UiWidget {
    uint8_t active;  // 0: empty, neither drawn nor hit
    int16_t x;       // horizontal centre
    int16_t y;       // top edge
    int16_t pieces;  // width in pieces
    uint8_t kind;    // WidgetKind; any other value is neither drawn nor hit
    uint8_t font;    // the font of a text field's text
    uint8_t state;   // WIDGET_DISABLED, WIDGET_HIDDEN bits
    char text[WIDGET_TEXT_SIZE];
};

// False for a slot outside the table (nothing changes).
bool addButton(int slot, int16_t x, int16_t y, int16_t pieces, const char* text, uint8_t state);
bool addTextField(int slot, int16_t x, int16_t y, int16_t pieces, const char* text, uint8_t state);
void setWidgetText(int slot, const char* text);
void setWidgetState(int slot, uint8_t state);
// Moves the focus to the slot with key navigation on; with it off the focus stays at none.
void setFocus(int slot);
void clearWidget(int slot);
// Empties every slot, drops the focus and forgets the Back button.
void clearWidgets();
// The screen's Back button: Escape chooses it as a tap would (takeWidgetSelection).
void setBackWidget(int slot);
// Two arrow buttons that page through a row of places: the one that would
// lead off the first or the last place is greyed, and a focus on it moves to
// the other one.
void setPagingArrows(int previousSlot, int nextSlot, bool atFirst, bool atLast);
// The record of a slot, or nullptr outside the table.
const UiWidget* widgetAt(int slot);
// The focused slot, NO_FOCUS for none.
uint8_t focusSlot();

// Follows keyboard play (input.h: UI_KEY_NAVIGATION on while it lasts, the
// focus on the highest button when there is none), takes one key event for
// the navigation, draws every active widget and answers the last lit slot
// that is neither disabled nor hidden, or -1.
int drawWidgets();
// The key navigation's step for one key event; nothing unless
// UI_KEY_NAVIGATION is set. The arrows move the focus to the nearest button
// their way; Enter (or the space bar) on a focused slot injects a tap.
void navigateWidgets(const InputEvent& event);
// What a menu screen does each frame after drawing its own picture: draws the
// widgets, takes one stylus event and answers the slot the event selects (a
// release of button 0 while a selectable slot is lit), or -1. Escape pressed
// on a screen with a Back button answers that button.
int takeWidgetSelection();

// Empties the table and has every screen switch empty it again (start-up).
void installWidgetTable();

}  // namespace br
