// The screen manager and its cross-fade: see screen_manager.h.
#include "frame/screen_manager.h"

#include "base/run_reset.h"
#include "frame/input.h"
#include "gfx/draw_flags.h"
#include "gfx/graphics.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprites.h"

namespace br {

// Keeps the table of screens, switches between them and blends the old picture over the new one.
// Screens register handlers by index in appContext; switchScreen calls the enter handler, and
// runScreenFrame calls the current screen's frame handler and then advances the fade. A fade is
// first only requested, and the picture is taken at the end of the next runScreenFrame pass.
AppContext appContext;

const char* const SCREEN_NAMES[SCREEN_COUNT] = {
    "In Game",    "Paused Mode", "In-Game Menu", "Choose Level", "Title", "",
    "Game Intro", "Hi-Scores",   "GameOver",     "Instructions", "",
};

void (*clearWidgetsHook)() = nullptr;

namespace {

// The picture of the old screen that the new one fades in over.
void ensureFadeSurface() {
    const int32_t id = appContext.uiSprites[UI_SPRITE_FADE];
    // A negative slot means no fade picture is set; a valid sprite is kept as it is.
    if (id < 0 || isSpriteValid(SpriteId(id))) return;
    if (createSprite(SpriteId(id), uint16_t(appContext.screenWidth), uint16_t(appContext.screenHeight),
                     uint8_t(appContext.screenDepth)))
        fillSprite(SpriteId(id), colourBlack(), 0);
}

}  // namespace

void registerScreen(int index, EnterHandler enter, FrameHandler frame) {
    if (index < 0 || index >= SCREEN_COUNT) return;
    appContext.enterHandlers[index] = enter;
    appContext.frameHandlers[index] = frame;
}

void registerStateDump(int index, StateDumpHandler dump) {
    if (index >= 0 && index < SCREEN_COUNT) appContext.dumpHandlers[index] = dump;
}

void dumpScreenStates(std::string& json) {
    for (StateDumpHandler dump : appContext.dumpHandlers)
        if (dump) dump(json);
}

bool switchScreen(int index, uint8_t argument, SwitchMode mode) {
    // Input and widgets are cleared before the index is checked, so even a refused switch loses
    // them.
    clearKeyQueue();
    clearStylusQueue();
    if (clearWidgetsHook) clearWidgetsHook();
    if (index < 0 || index >= SCREEN_COUNT || !appContext.enterHandlers[index]) return false;
    // Set before the handler runs, so it can already read both; they stay changed if it declines.
    appContext.previousScreen = appContext.currentScreen;
    appContext.lastArgument = argument;
    // The handler may set currentScreen itself (the pause toggle); only an
    // acceptance or an unconditional switch overrides it.
    if (appContext.enterHandlers[index](argument) || mode == SWITCH_ALWAYS) appContext.currentScreen = uint8_t(index);
    // True means the handler was called, not that the screen changed.
    return true;
}

bool fadeToScreen(int index, uint8_t argument, SwitchMode mode) {
    beginTransition();
    return switchScreen(index, argument, mode);
}

// The argument is that of the latest switch, whichever screen it was for.
bool returnToPreviousScreen() { return switchScreen(appContext.previousScreen, appContext.lastArgument); }

void beginTransition() {
    ensureFadeSurface();
    appContext.fadeRequested = true;
}

void runScreenFrame() {
    if (appContext.currentScreen < SCREEN_COUNT && appContext.frameHandlers[appContext.currentScreen])
        appContext.frameHandlers[appContext.currentScreen]();
    const int32_t fadeId = appContext.uiSprites[UI_SPRITE_FADE];
    if (appContext.fadeRequested) {
        ensureFadeSurface();
        // Taken after the frame handler has drawn: when that handler asked for the fade, the back
        // buffer still holds the old screen.
        if (fadeId >= 0) copySprite(0, SpriteId(fadeId), 0);
        appContext.fadeCounter = FADE_START;
        appContext.fadeRequested = false;
    } else if (appContext.fadeCounter > 0) {
        ensureFadeSurface();
        if (fadeId >= 0)
            drawSprite(SpriteId(fadeId), 0, 0, DRAW_OPAQUE | DRAW_BLEND, 0, int16_t(100 - appContext.fadeCounter));
        // Fast at first, then slower: 100, 79, 63, 50 and so on. The extra 1 keeps it falling once
        // counter / 5 is 0, so it ends at exactly 0.
        appContext.fadeCounter = appContext.fadeCounter - appContext.fadeCounter / 5 - 1;
    }
}

void setUiSprite(int index, int32_t spriteId) {
    if (index >= 0 && index < UI_SPRITE_COUNT) appContext.uiSprites[index] = spriteId;
}

void setUiSound(int index, int32_t soundSlot) {
    if (index >= 0 && index < UI_SOUND_COUNT) appContext.uiSounds[index] = soundSlot;
}

// Handlers, UI sprites and sounds are forgotten as well, so they must be registered again
// afterwards.
void resetScreenManager() {
    appContext = AppContext{};
    clearWidgetsHook = nullptr;
}

namespace {
const ResetHook moduleReset(resetScreenManager);
}  // namespace

}  // namespace br
