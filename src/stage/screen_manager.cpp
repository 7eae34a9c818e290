// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen manager and its cross-fade: see screen_manager.h.
#include "stage/screen_manager.h"

#include "base/run_reset.h"
#include "gfx/draw_flags.h"
#include "gfx/graphics.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprites.h"
#include "stage/frame_demand.h"
#include "stage/input.h"

namespace br {

// Keeps one shared record of the current screen and reaches that screen's code through tables of
// handlers indexed by screen. switchScreen runs the new screen's enter handler at once, while its
// frame handler waits for the next runScreenFrame. A cross-fade is only a request flag until
// runScreenFrame meets it, after the frame handler has run; the frames that follow blend the kept
// picture until the counter reaches 0.
ScreenManager screenManager;

const char* const SCREEN_NAMES[SCREEN_COUNT] = {
    "In Game",    "Paused Mode", "In-Game Menu", "Choose Level", "Title", "Look Back",
    "Game Intro", "Hi-Scores",   "GameOver",     "Instructions", "",
};

void (*clearWidgetsHook)() = nullptr;

namespace {

// The picture of the old screen that the new one fades in over.
void ensureFadeSurface() {
    // A negative id means no fade sprite is set. A valid surface is left alone, which keeps the
    // picture in it; a new one starts black, and since fadeCounter begins at 90 without any
    // request, the first frames can fade from black.
    const int32_t id = screenManager.uiSprites[UI_SPRITE_FADE];
    if (id < 0 || isSpriteValid(SpriteId(id))) return;
    if (createSprite(SpriteId(id), screenWidth(), screenHeight(), screenDepth()))
        fillSprite(SpriteId(id), colourBlack(), 0);
}

}  // namespace

void registerScreen(int index, EnterHandler enter, FrameHandler frame) {
    if (index < 0 || index >= SCREEN_COUNT) return;
    screenManager.enterHandlers[index] = enter;
    screenManager.frameHandlers[index] = frame;
}

void registerStateDump(int index, StateDumpHandler dump) {
    if (index >= 0 && index < SCREEN_COUNT) screenManager.dumpHandlers[index] = dump;
}

void dumpScreenStates(std::string& json) {
    for (StateDumpHandler dump : screenManager.dumpHandlers)
        if (dump) dump(json);
}

// True means the enter handler ran, not that it accepted. Queues and widgets are cleared even for
// a refused index, and before the handler runs, so what it sets up stays.
bool switchScreen(int index, uint8_t argument, SwitchMode mode) {
    needEveryFrame();  // the next frame is the new screen's first
    clearKeyQueue();
    clearStylusQueue();
    if (clearWidgetsHook) clearWidgetsHook();
    if (index < 0 || index >= SCREEN_COUNT || !screenManager.enterHandlers[index]) return false;
    screenManager.previousScreen = screenManager.currentScreen;
    screenManager.lastArgument = argument;
    // The handler may set currentScreen itself (the pause toggle); only an
    // acceptance or an unconditional switch overrides it.
    if (screenManager.enterHandlers[index](argument) || mode == SWITCH_ALWAYS)
        screenManager.currentScreen = uint8_t(index);
    return true;
}

bool fadeToScreen(int index, uint8_t argument, SwitchMode mode) {
    beginTransition();
    return switchScreen(index, argument, mode);
}

bool returnToPreviousScreen() { return switchScreen(screenManager.previousScreen, screenManager.lastArgument); }

void beginTransition() {
    ensureFadeSurface();
    screenManager.fadeRequested = true;
}

void runScreenFrame() {
    if (screenManager.currentScreen < SCREEN_COUNT && screenManager.frameHandlers[screenManager.currentScreen])
        screenManager.frameHandlers[screenManager.currentScreen]();
    const int32_t fadeId = screenManager.uiSprites[UI_SPRITE_FADE];
    if (screenManager.fadeRequested || screenManager.fadeCounter > 0) needEveryFrame();
    // A fade requested inside the frame handler is met in this same call, before the new screen
    // has had a frame of its own.
    if (screenManager.fadeRequested) {
        ensureFadeSurface();
        if (fadeId >= 0) copySprite(0, SpriteId(fadeId), 0);
        screenManager.fadeCounter = FADE_START;
        screenManager.fadeRequested = false;
    } else if (screenManager.fadeCounter > 0) {
        ensureFadeSurface();
        if (fadeId >= 0)
            drawSprite(SpriteId(fadeId), 0, 0, DRAW_OPAQUE | DRAW_BLEND, 0, int16_t(100 - screenManager.fadeCounter));
        // Takes off a fifth and 1 more: 90, 71, 56, 44 and so on. Below 5 the fifth is 0, so only
        // the extra 1 brings the counter to 0, after 15 steps from 90.
        screenManager.fadeCounter = screenManager.fadeCounter - screenManager.fadeCounter / 5 - 1;
    }
}

void setUiSprite(int index, int32_t spriteId) {
    if (index >= 0 && index < UI_SPRITE_COUNT) screenManager.uiSprites[index] = spriteId;
}

void setUiSound(int index, int32_t soundSlot) {
    if (index >= 0 && index < UI_SOUND_COUNT) screenManager.uiSounds[index] = soundSlot;
}

// The handlers go too, so screens must be registered again before a switch can succeed.
void resetScreenManager() {
    screenManager = ScreenManager{};
    clearWidgetsHook = nullptr;
}

namespace {
const ResetHook moduleReset(resetScreenManager);
}  // namespace

}  // namespace br
