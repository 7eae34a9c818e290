// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Options screen: see options_screen.h.
#include "screens/options_screen.h"

#include "base/catalog.h"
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

// Filled for every option, though only Sound and Balls have a button on this screen.
char optionTexts[OPTION_COUNT][OPTION_TEXT_SIZE] = {};
char languageText[OPTION_TEXT_SIZE] = "";

namespace {

// Indexed by option, so the order must match the option numbers. N_ only marks the texts; tr looks
// them up at each formatting, which lets them follow a change of language.
constexpr const char* OPTION_LABELS[OPTION_COUNT] = {N_("Display: %s"), N_("Sound: %s"), N_("Effects: %s"),
                                                     N_("Balls: %s"), N_("Game Hints: %s")};

// Layout pixels, multiplied by layoutScale where they are used; the three option rows are 24
// apart.
constexpr int32_t HEADING_Y = 80;
constexpr int32_t SOUND_Y = 115, BALLS_Y = 139, LANGUAGE_Y = 163;
constexpr int32_t BACK_RISE = 40;
constexpr int16_t OPTION_PIECES = 12, BACK_PIECES = 4;

void resetOptionsScreen() {
    for (auto& text : optionTexts) text[0] = '\0';
    languageText[0] = '\0';
}

// Automatic, then each language in the order of LANGUAGES, then Automatic again.
void chooseNextLanguage() {
    // Automatic has no place in LANGUAGES and counts as -1, so the step from it lands on entry 0.
    // With three languages, entry 2 steps to 3, which fails the bound and returns to Automatic.
    const int next = languageOfCode(languageChoice) + 1;
    strCopy(languageChoice, LANGUAGE_CODE_SIZE, next < LANGUAGE_COUNT ? LANGUAGES[next].code : "");
    applyLanguageChoice();
}

const ResetHook moduleReset(resetOptionsScreen);

}  // namespace

void formatOptionTexts() {
    for (int option = 0; option < OPTION_COUNT; ++option) {
        const int32_t value = optionValue[option];
        // A value outside the table gets an empty name instead of a read past the row's end.
        const char* name = value >= 0 && value < OPTION_VALUE_SLOTS ? OPTION_NAMES[option][value] : "";
        formatText(optionTexts[option], OPTION_TEXT_SIZE, tr(OPTION_LABELS[option]), tr(name));
    }
    // A language's own name is shown untranslated, so that its speakers can find it whatever
    // language is on; only Automatic is translated.
    const int chosen = languageOfCode(languageChoice);
    formatText(languageText, OPTION_TEXT_SIZE, tr("Language: %s"),
               chosen >= 0 ? LANGUAGES[chosen].name : tr("Automatic"));
}

// Call it after the new value is stored, and after applyLanguageChoice for a language. Back is set
// again too, since its text changes with the language; the heading needs nothing, being looked up
// in every frame.
void refreshOptionButtons() {
    formatOptionTexts();
    setWidgetText(OPTIONS_SLOT_SOUND, optionTexts[OPTION_SOUND]);
    setWidgetText(OPTIONS_SLOT_BALLS, optionTexts[OPTION_BALLS]);
    setWidgetText(OPTIONS_SLOT_LANGUAGE, languageText);
    setWidgetText(OPTIONS_SLOT_BACK, tr("Back"));
    playEffect(GAME_SOUND_WOBBLE_1, 0);
}

bool enterOptions(uint8_t) {
    const int16_t w = screenManager.layoutWidth, h = screenManager.layoutHeight, s = screenManager.layoutScale;
    addButton(OPTIONS_SLOT_BACK, int16_t(w / 2), int16_t(h - BACK_RISE * s), BACK_PIECES, tr("Back"), WIDGET_SHOWN);
    setBackWidget(OPTIONS_SLOT_BACK);
    setFocus(OPTIONS_SLOT_BACK);
    // Must come before the option buttons are added, or they would start with the texts of an
    // earlier visit.
    formatOptionTexts();
    addButton(OPTIONS_SLOT_SOUND, int16_t(w / 2), int16_t(SOUND_Y * s), OPTION_PIECES, optionTexts[OPTION_SOUND],
              WIDGET_SHOWN);
    addButton(OPTIONS_SLOT_BALLS, int16_t(w / 2), int16_t(BALLS_Y * s), OPTION_PIECES, optionTexts[OPTION_BALLS],
              WIDGET_SHOWN);
    addButton(OPTIONS_SLOT_LANGUAGE, int16_t(w / 2), int16_t(LANGUAGE_Y * s), OPTION_PIECES, languageText,
              WIDGET_SHOWN);
    return true;
}

void runOptions() {
    const int32_t w = screenManager.layoutWidth, s = screenManager.layoutScale;
    drawBackdrop();
    drawLogo();
    drawText(w / 2, HEADING_Y * s, tr("Options"), TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);

    switch (takeWidgetSelection()) {
        case OPTIONS_SLOT_BACK:
            beginTransition();
            returnToPreviousScreen();
            playEffect(GAME_SOUND_WOBBLE_1, 0);
            // Choices take effect at once, but on this screen they are written only here, on the
            // way out.
            saveSettings();
            break;
        case OPTIONS_SLOT_SOUND:
            optionValue[OPTION_SOUND] = optionValue[OPTION_SOUND] == SOUND_NORMAL ? SOUND_OFF : SOUND_NORMAL;
            refreshOptionButtons();
            break;
        case OPTIONS_SLOT_BALLS:
            // Anything at or above BALLS_SHAPES goes back to BALLS_PLAIN, which also brings a
            // value that is too high into range.
            optionValue[OPTION_BALLS] =
                optionValue[OPTION_BALLS] >= BALLS_SHAPES ? BALLS_PLAIN : optionValue[OPTION_BALLS] + 1;
            refreshOptionButtons();
            // The sprites are cut from the value just stored; without this the button would name
            // the new balls while the old ones were still drawn.
            cutBallSprites(optionValue[OPTION_BALLS]);
            break;
        case OPTIONS_SLOT_LANGUAGE:
            chooseNextLanguage();
            refreshOptionButtons();
            break;
        default: break;
    }
}

}  // namespace br
