// The Options screen: see options_screen.h.
#include "screens/options_screen.h"

#include "base/run_reset.h"
#include "base/strings.h"
#include "content/page_cuts.h"
#include "game/game_state.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "stage/screen_manager.h"
#include "ui/menu_furniture.h"
#include "ui/widgets.h"

namespace br {

char optionTexts[OPTION_COUNT][OPTION_TEXT_SIZE] = {};

namespace {

constexpr const char* OPTION_LABELS[OPTION_COUNT] = {"Display: %s", "Sound: %s", "Effects: %s", "Balls: %s",
                                                     "Game Hints: %s"};

constexpr int32_t HEADING_Y = 80;
constexpr int32_t SOUND_Y = 115, BALLS_Y = 139;
constexpr int32_t BACK_RISE = 40;
constexpr int16_t OPTION_PIECES = 12, BACK_PIECES = 4;

void resetOptionsScreen() {
    for (auto& text : optionTexts) text[0] = '\0';
}

const ResetHook moduleReset(resetOptionsScreen);

}  // namespace

void formatOptionTexts() {
    for (int option = 0; option < OPTION_COUNT; ++option) {
        const int32_t value = optionValue[option];
        const char* name = value >= 0 && value < OPTION_VALUE_SLOTS ? OPTION_NAMES[option][value] : "";
        formatText(optionTexts[option], OPTION_TEXT_SIZE, OPTION_LABELS[option], name);
    }
}

void refreshOptionButtons() {
    formatOptionTexts();
    setWidgetText(OPTIONS_SLOT_SOUND, optionTexts[OPTION_SOUND]);
    setWidgetText(OPTIONS_SLOT_BALLS, optionTexts[OPTION_BALLS]);
    playEffect(GAME_SOUND_WOBBLE_1, 0);
}

bool enterOptions(uint8_t) {
    const int16_t w = screenManager.layoutWidth, h = screenManager.layoutHeight, s = screenManager.layoutScale;
    addButton(OPTIONS_SLOT_BACK, int16_t(w / 2), int16_t(h - BACK_RISE * s), BACK_PIECES, "Back", WIDGET_SHOWN);
    setBackWidget(OPTIONS_SLOT_BACK);
    setFocus(OPTIONS_SLOT_BACK);
    formatOptionTexts();
    addButton(OPTIONS_SLOT_SOUND, int16_t(w / 2), int16_t(SOUND_Y * s), OPTION_PIECES, optionTexts[OPTION_SOUND],
              WIDGET_SHOWN);
    addButton(OPTIONS_SLOT_BALLS, int16_t(w / 2), int16_t(BALLS_Y * s), OPTION_PIECES, optionTexts[OPTION_BALLS],
              WIDGET_SHOWN);
    return true;
}

void runOptions() {
    const int32_t w = screenManager.layoutWidth, s = screenManager.layoutScale;
    drawBackdrop();
    drawLogo();
    drawText(w / 2, HEADING_Y * s, "Options", TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);

    switch (takeWidgetSelection()) {
        case OPTIONS_SLOT_BACK:
            beginTransition();
            returnToPreviousScreen();
            playEffect(GAME_SOUND_WOBBLE_1, 0);
            saveSettings();
            break;
        case OPTIONS_SLOT_SOUND:
            optionValue[OPTION_SOUND] = optionValue[OPTION_SOUND] == SOUND_NORMAL ? SOUND_OFF : SOUND_NORMAL;
            refreshOptionButtons();
            break;
        case OPTIONS_SLOT_BALLS:
            optionValue[OPTION_BALLS] =
                optionValue[OPTION_BALLS] >= BALLS_SHAPES ? BALLS_PLAIN : optionValue[OPTION_BALLS] + 1;
            refreshOptionButtons();
            cutBallSprites(optionValue[OPTION_BALLS]);
            break;
        default: break;
    }
}

}  // namespace br
