// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The GameOver screen: see game_over_screen.h.
#include "screens/game_over_screen.h"

#include "base/catalog.h"
#include "base/clock.h"
#include "base/json_text.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/hint_marks.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "screens/game_screens.h"
#include "screens/look_back_screen.h"
#include "stage/frame_demand.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "ui/menu_furniture.h"
#include "ui/notice.h"
#include "ui/on_screen_keyboard.h"
#include "ui/widgets.h"

namespace br {

bool newHighScore = false;

namespace {

constexpr int32_t LAST_RANK = HIGH_SCORE_CAPACITY - 1;
constexpr int32_t PANEL_COLUMNS = 13, PANEL_ROWS = 9;
constexpr int32_t MESSAGE_Y = 85;
constexpr int32_t RESULTS_GAP = 22;  // from the message to the first result line
constexpr int32_t CONGRATULATION_Y = 160, PROMPT_Y = 175;
constexpr int32_t NAME_FIELD_Y = 190, NAME_FIELD_PIECES = 12;
constexpr int32_t BUTTON_SPREAD = 50, BUTTON_RISE = 40, BUTTON_PIECES = 5;
constexpr int32_t LOOK_BACK_RISE = 66, LOOK_BACK_PIECES = 7;
constexpr uint8_t SHADOWED_CENTRE = TEXT_CENTRE | TEXT_SHADOW;
constexpr uint32_t CARET_BLINK_MS = 1000;
// A refused character sounds as the keyboard's delete key does: nothing went in.
constexpr int REFUSED_SOUND = GAME_SOUND_WOBBLE_2;

// The result goes into the table and its file under the name.
void insertResult(const char* name) {
    beginEntry();
    setEntryStrings(name, "", "", "", "");
    setEntryValues(game.score, game.level, game.lines, NO_VALUE, NO_VALUE);
    insertEntry();
    writeHighScores();
    if (game.hintsUsed > 0) markEntryHints(name, game.score, game.level, game.lines, game.hintsUsed);
    newHighScore = false;
}

// The player confirmed the name.
void enterResult() {
    playEffect(GAME_SOUND_LEVEL_UP, 0);
    insertResult(playerName);
    clearKeyQueue();
    clearStylusQueue();
}

// Keyboard play on the on-screen keyboard: the arrows move its cursor, Enter
// presses the key under it (and the Enter the real keyboard typed with it is
// not taken as the end of the name: the cursor starts on OK for that).
void keysOnTheKeyboard() {
    const InputEvent key = popKeyEvent();
    if (key.type != EVENT_PRESS) return;
    switch (key.code) {
        case KEY_LEFT: moveKeyCursor(-1, 0); break;
        case KEY_RIGHT: moveKeyCursor(1, 0); break;
        case KEY_UP: moveKeyCursor(0, -1); break;
        case KEY_DOWN: moveKeyCursor(0, 1); break;
        case KEY_ENTER_FIRST:
        case KEY_ENTER:
            if (!keyboardPlay()) break;
            dropTypedCharacter(CHAR_OK);
            pressCursorKey();
            break;
        case KEY_CANCEL: onChar(8); break;  // a controller's B takes the last letter back
        default: break;
    }
}

void runNameEntry() {
    const int32_t w = screenManager.layoutWidth, s = screenManager.layoutScale;
    keysOnTheKeyboard();
    const InputEvent event = popStylusEvent();
    drawKeyboard(event.type == EVENT_PRESS && event.code == 0);
    bool refused = false;
    if (!readTypedText(playerName, PLAYER_NAME_LENGTH, &refused)) enterResult();
    if (refused) {
        showNotice(tr(NAME_CHARACTER_REFUSED_NOTICE));
        playEffect(REFUSED_SOUND, 0);
    }

    drawText(w / 2, CONGRATULATION_Y * s, tr("Well done! A new High Score!"), SHADOWED_CENTRE, colourWhite(), -1);
    drawText(w / 2, PROMPT_Y * s, tr("Type in your name..."), SHADOWED_CENTRE, colourWhite(), -1);
    // The caret blinks once a second and leaves a full name alone.
    int32_t length = 0;
    while (playerName[length]) ++length;
    const uint32_t now = millisecondsSinceStart();
    const bool caret = length < PLAYER_NAME_LENGTH && (now / CARET_BLINK_MS) % 2 == 1;
    redrawAt((now / CARET_BLINK_MS + 1) * CARET_BLINK_MS);
    char field[WIDGET_TEXT_SIZE];
    formatText(field, sizeof field, caret ? "{%s_}" : "{%s }", playerName);
    setWidgetText(GAME_OVER_NAME_FIELD, field);
    drawWidgets();
}

void runChoice() {
    const int32_t w = screenManager.layoutWidth, h = screenManager.layoutHeight, s = screenManager.layoutScale;
    clearWidget(GAME_OVER_NAME_FIELD);
    const int lit = drawWidgets();
    // Added after drawing, every frame: they show from the frame after the name entry.
    const bool first = !widgetAt(GAME_OVER_END)->active;
    const int16_t y = int16_t(h - BUTTON_RISE * s);
    addButton(GAME_OVER_RESTART, int16_t(w / 2 - BUTTON_SPREAD * s), y, BUTTON_PIECES, tr("Restart"), WIDGET_SHOWN);
    addButton(GAME_OVER_END, int16_t(w / 2 + BUTTON_SPREAD * s), y, BUTTON_PIECES, tr("End"), WIDGET_SHOWN);
    addButton(GAME_OVER_LOOK_BACK, int16_t(w / 2), int16_t(h - LOOK_BACK_RISE * s), LOOK_BACK_PIECES, tr("Look Back"),
              WIDGET_SHOWN);
    if (first) setFocus(GAME_OVER_END);  // once: keyboard play moves it on from there

    const InputEvent event = popStylusEvent();
    if (event.type != EVENT_RELEASE || event.code != 0) return;
    if (lit == GAME_OVER_END) {
        fadeToScreen(SCREEN_TITLE);
        playEffect(GAME_SOUND_WOBBLE_1, 0);
    } else if (lit == GAME_OVER_RESTART) {
        fadeToScreen(SCREEN_GAME_INTRO);
        playEffect(GAME_SOUND_WOBBLE_1, 0);
    } else if (lit == GAME_OVER_LOOK_BACK) {
        fadeToScreen(SCREEN_LOOK_BACK, LOOK_BACK_FROM_GAME_OVER);
        playEffect(GAME_SOUND_WOBBLE_1, 0);
    }
}

}  // namespace

bool enterGameOver(uint8_t argument) {
    // Strictly above the fifteenth rank (0 when it is empty): an equal score
    // does not enter the table. Back from the look back, it has been entered.
    newHighScore = argument != GAME_OVER_AGAIN && game.score > entryValue(LAST_RANK, 0);
    addTextField(GAME_OVER_NAME_FIELD, int16_t(screenManager.layoutWidth / 2),
                 int16_t(NAME_FIELD_Y * screenManager.layoutScale), NAME_FIELD_PIECES, "", WIDGET_SHOWN);
    clearCharQueue();
    placeKeyCursor(KEY_OK);
    return true;
}

void runGameOver() {
    if (game.endKind == GAME_END_SAVED) {  // nothing to show
        fadeToScreen(SCREEN_TITLE);
        return;
    }
    const int32_t w = screenManager.layoutWidth, s = screenManager.layoutScale;
    drawBackdrop();
    drawPanel(PANEL_COLUMNS, PANEL_ROWS, makeColour(40, 10, 20), 0);
    drawLogo();
    drawText(w / 2, MESSAGE_Y * s, tr(game.endMessage), SHADOWED_CENTRE, colourWhite(), -1);
    int32_t y = MESSAGE_Y * s + RESULTS_GAP * s;
    char line[64];
    formatText(line, sizeof line, tr("Score: %d"), int(game.score));
    drawCentredLine(y, line);
    formatText(line, sizeof line, tr("Level: %d"), int(game.level));
    drawCentredLine(y, line);
    formatText(line, sizeof line, tr("Lines: %d"), int(game.lines));
    drawCentredLine(y, line);
    if (game.hintsUsed > 0) {
        formatText(line, sizeof line, tr("Hints used: %d"), int(game.hintsUsed));
        drawCentredLine(y, line);
    }

    if (newHighScore)
        runNameEntry();
    else
        runChoice();
}

bool recordResultOnClose() {
    bool due = false;
    if (screenManager.currentScreen == SCREEN_GAME_OVER)
        due = newHighScore && game.endKind != GAME_END_SAVED;
    else  // the end message, over the board or under the pause or the menu
        due = game.humanPlaying && game.gameEnded && gameOnScreen() && game.endKind != GAME_END_SAVED &&
              game.score > entryValue(LAST_RANK, 0);
    if (!due) return false;
    insertResult(playerName[0] ? playerName : storedPlayerName());
    return true;
}

namespace {
const ResetHook moduleReset([] { newHighScore = false; });
}  // namespace

void dumpGameOver(std::string& json) { appendJsonBool(json, "newHighScore", newHighScore); }

}  // namespace br
