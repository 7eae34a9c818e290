// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen manager: the table of screens (each an enter handler and a frame
// handler), switching between them, running the current screen once per frame,
// and the cross-fade that softens a switch. Screens never call each other;
// they ask the manager to switch.
#pragma once

#include <cstdint>
#include <string>

#include "base/screen_size.h"

namespace br {

constexpr int SCREEN_COUNT = 11;
constexpr int UI_SPRITE_COUNT = 6;
constexpr int UI_SOUND_COUNT = 5;
constexpr int32_t FADE_START = 90;

enum ScreenIndex : uint8_t {
    SCREEN_IN_GAME = 0,
    SCREEN_PAUSED = 1,
    SCREEN_IN_GAME_MENU = 2,
    SCREEN_CHOOSE_LEVEL = 3,
    SCREEN_TITLE = 4,
    SCREEN_LOOK_BACK = 5,
    SCREEN_GAME_INTRO = 6,
    SCREEN_HI_SCORES = 7,
    SCREEN_GAME_OVER = 8,
    SCREEN_INSTRUCTIONS = 9,
    SCREEN_OPTIONS = 10,
};

enum UiSpriteIndex { UI_SPRITE_KEY_CAPS = 0, UI_SPRITE_FADE = 1, UI_SPRITE_BUTTON = 3, UI_SPRITE_TEXT_FIELD = 4 };

using EnterHandler = bool (*)(uint8_t argument);
using FrameHandler = void (*)();
// Appends what a screen has to show to the state dump (base/json_text.h), e.g. `,"instructionPage":2`.
using StateDumpHandler = void (*)(std::string& json);

// The screen manager's record: the screens' table, the current and previous
// screen, the cross-fade, the layout's size and the sprites and sounds the
// menus share (the widgets, hints, keyboard and high-score tables are kept by
// their own modules).
struct ScreenManager {
    uint8_t previousScreen = SCREEN_TITLE;
    uint8_t lastArgument = 0;
    uint8_t currentScreen = SCREEN_TITLE;
    // The layout the menus are placed in, set by the game's configuration: its
    // size and whole scale. It may be smaller than the picture (graphics.h's
    // screenWidth and screenHeight), which the backdrop fills whole.
    int16_t layoutWidth = SCREEN_WIDTH;
    int16_t layoutHeight = SCREEN_HEIGHT;
    int16_t layoutScale = 1;
    int32_t fadeCounter = FADE_START;
    bool fadeRequested = false;
    EnterHandler enterHandlers[SCREEN_COUNT] = {};
    FrameHandler frameHandlers[SCREEN_COUNT] = {};
    StateDumpHandler dumpHandlers[SCREEN_COUNT] = {};
    int32_t uiSprites[UI_SPRITE_COUNT] = {-1, -1, -1, -1, -1, -1};
    int32_t uiSounds[UI_SOUND_COUNT] = {-1, -1, -1, -1, -1};
};

extern ScreenManager screenManager;
// Names by screen index; empty for 5 and 10.
extern const char* const SCREEN_NAMES[SCREEN_COUNT];

// Clears the widget table on every switch; start-up sets it (installWidgetTable, ui/widgets.h).
extern void (*clearWidgetsHook)();

void registerScreen(int index, EnterHandler enter, FrameHandler frame);
// What a screen adds to every state dump (kept when its handlers are registered again).
void registerStateDump(int index, StateDumpHandler dump);
// Every registered screen's keys, in the order of the screens' indexes.
void dumpScreenStates(std::string& json);
// How a switch treats an enter handler that answers false: SWITCH_ALWAYS makes
// the screen current anyway; SWITCH_IF_ACCEPTED leaves the current screen as
// the handler set it (the pause toggles itself off that way).
enum SwitchMode : uint8_t { SWITCH_ALWAYS = 0, SWITCH_IF_ACCEPTED = 1 };
bool switchScreen(int index, uint8_t argument = 0, SwitchMode mode = SWITCH_ALWAYS);
// The cross-fade from the picture on show (beginTransition), then the switch.
bool fadeToScreen(int index, uint8_t argument = 0, SwitchMode mode = SWITCH_ALWAYS);
bool returnToPreviousScreen();
void beginTransition();
void runScreenFrame();
void setUiSprite(int index, int32_t spriteId);
void setUiSound(int index, int32_t soundSlot);
// Everything back to its state at program start.
void resetScreenManager();

}  // namespace br
