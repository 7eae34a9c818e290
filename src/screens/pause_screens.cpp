// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paused Mode and the In-Game Menu: see pause_screens.h. They keep nothing of
// their own beyond the widget table; the game and its snapshot live in the
// game record.
#include "screens/pause_screens.h"

#include "base/catalog.h"
#include "base/run_reset.h"
#include "game/board_drawing.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "screens/coach_hint.h"
#include "screens/game_screens.h"
#include "screens/look_back_screen.h"
#include "sound/sound_playback.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "ui/menu_furniture.h"
#include "ui/notice.h"
#include "ui/widgets.h"

namespace br {

namespace {

constexpr int32_t PANEL_COLS = 9;
constexpr int32_t PAUSE_PANEL_ROWS = 3;
constexpr int32_t MENU_PANEL_ROWS = 11, MENU_PANEL_COLS = 12;
constexpr int32_t MENU_PANEL_LIFT = -1;  // lowered for the coach's row
constexpr int32_t PAUSE_TEXT_RISE = 8;   // above the middle of the screen
constexpr int32_t MENU_HEADING_RISE = 68;
constexpr int16_t BUTTON_PIECES = 6;
constexpr char SAVE_FAILED_NOTICE[] = N_("The game could not be saved.\nPlay on, and try again later.");

// The menu's buttons from top to bottom, their tops measured from the middle
// of the screen.
struct MenuButton {
    int slot;
    int32_t offset;
    const char* label;
};
constexpr MenuButton MENU_BUTTONS[] = {
    {MENU_SLOT_CONTINUE, -50, N_("Continue")}, {MENU_SLOT_SAVE, -26, N_("Save")},
    {MENU_SLOT_OPTIONS, -2, N_("Options")},    {MENU_SLOT_RESTART, 22, N_("Restart")},
    {MENU_SLOT_QUIT, 46, N_("Quit")},
};
// The coach's two, side by side under them.
constexpr int32_t COACH_ROW_OFFSET = 76, COACH_BUTTON_SHIFT = 41;
constexpr int16_t COACH_BUTTON_PIECES = 5;
constexpr MenuButton COACH_BUTTONS[] = {
    {MENU_SLOT_HINT, -COACH_BUTTON_SHIFT, N_("Hint")},
    {MENU_SLOT_LOOK_BACK, COACH_BUTTON_SHIFT, N_("Look Back")},
};

// What the menu is asking, if anything: Restart and Quit drop the game, so
// one slip must not be enough.
enum MenuQuestion : uint8_t { ASKING_NOTHING, ASKING_RESTART, ASKING_QUIT };
MenuQuestion asking = ASKING_NOTHING;
const ResetHook moduleReset([] { asking = ASKING_NOTHING; });

uint16_t panelTint() { return makeColour(40, 10, 20); }

// Saving, the coach's hint and the look back are the player's: the example
// game has none of them.
uint8_t menuButtonState(int slot) {
    const bool playersOnly = slot == MENU_SLOT_SAVE || slot == MENU_SLOT_HINT || slot == MENU_SLOT_LOOK_BACK;
    return playersOnly && !game.humanPlaying ? uint8_t(WIDGET_SHOWN | WIDGET_DISABLED) : uint8_t(WIDGET_SHOWN);
}

void drawCentredText(int32_t y, const char* text) {
    drawText(screenManager.layoutWidth / 2, y, text, TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
}

void addMenuButtons() {
    const int16_t x = int16_t(screenManager.layoutWidth / 2);
    const int32_t middle = screenManager.layoutHeight / 2, s = screenManager.layoutScale;
    for (const MenuButton& b : MENU_BUTTONS)
        addButton(b.slot, x, int16_t(middle + b.offset * s), BUTTON_PIECES, tr(b.label), menuButtonState(b.slot));
    for (const MenuButton& b : COACH_BUTTONS)
        addButton(b.slot, int16_t(x + b.offset * s), int16_t(middle + COACH_ROW_OFFSET * s), COACH_BUTTON_PIECES,
                  tr(b.label), menuButtonState(b.slot));
    const int16_t answers = int16_t(QUESTION_ANSWER_Y * s);
    addButton(MENU_SLOT_YES, int16_t(x - QUESTION_ANSWER_SHIFT), answers, QUESTION_ANSWER_PIECES, tr("Yes"),
              WIDGET_HIDDEN);
    addButton(MENU_SLOT_NO, int16_t(x + QUESTION_ANSWER_SHIFT), answers, QUESTION_ANSWER_PIECES, tr("No!"),
              WIDGET_HIDDEN);
    asking = ASKING_NOTHING;
    setFocus(MENU_SLOT_CONTINUE);
}

// The menu's buttons give way to the question's answers, and back.
void ask(MenuQuestion question) {
    asking = question;
    for (const MenuButton& b : MENU_BUTTONS)
        setWidgetState(b.slot, question == ASKING_NOTHING ? menuButtonState(b.slot) : uint8_t(WIDGET_HIDDEN));
    for (const MenuButton& b : COACH_BUTTONS)
        setWidgetState(b.slot, question == ASKING_NOTHING ? menuButtonState(b.slot) : uint8_t(WIDGET_HIDDEN));
    const uint8_t answers = question == ASKING_NOTHING ? uint8_t(WIDGET_HIDDEN) : uint8_t(WIDGET_SHOWN);
    setWidgetState(MENU_SLOT_YES, answers);
    setWidgetState(MENU_SLOT_NO, answers);
    // Keyboard play: the safe answer first; after No, the button that asked.
    if (question != ASKING_NOTHING) setFocus(MENU_SLOT_NO);
}

// No: the menu as it was, its focus on the button that asked.
void withdrawQuestion() {
    const int asked = asking == ASKING_RESTART ? MENU_SLOT_RESTART : MENU_SLOT_QUIT;
    ask(ASKING_NOTHING);
    setFocus(asked);
}

// While a question is open the game's keys wait: Escape (or a controller's B)
// is No, and P does nothing. The question takes Escape on its release, as the
// game does, so that the same key does not go on to close the menu.
void answerEscape() {
    const InputEvent next = peekKeyEvent();
    if (next.type == EVENT_NONE || !(isGameMenuKey(next.code) || next.code == KEY_CANCEL)) return;
    popKeyEvent();
    if (next.type == EVENT_RELEASE) withdrawQuestion();
}

// What both enter handlers do: entered from the game (or from Options, back
// to the menu) the game is recorded; asked for from one of the two screens,
// the game resumes from that record without its enter handler running.
bool enterOverGame(bool menu) {
    playEffect(GAME_SOUND_WOBBLE_2, SOUND_LOW);
    switch (screenManager.currentScreen) {
        case SCREEN_IN_GAME:
        case SCREEN_OPTIONS:
        case SCREEN_LOOK_BACK:
            // An ended game cannot be recorded; the snapshot its last move
            // left must not bring that move back when the game resumes.
            if (!takeSnapshot()) invalidateSnapshot();
            if (menu) addMenuButtons();
            return true;
        case SCREEN_PAUSED:
        case SCREEN_IN_GAME_MENU:
            restoreSnapshot();
            screenManager.currentScreen = SCREEN_IN_GAME;
            return false;
        default: return false;
    }
}

// Asking for the menu again from the menu resumes the game, with a cross-fade.
void resumeFromMenu() { fadeToScreen(SCREEN_IN_GAME_MENU, 0, SWITCH_IF_ACCEPTED); }

}  // namespace

bool enterPaused(uint8_t) { return enterOverGame(false); }

bool enterInGameMenu(uint8_t) { return enterOverGame(true); }

void runPaused() {
    handleGameKeys();
    updateBoard();
    drawBoard();
    // A tap anywhere resumes at once; it does not reach the board.
    const InputEvent tap = popStylusEvent();
    if (tap.type == EVENT_RELEASE && tap.code == POINTER_STYLUS) switchScreen(SCREEN_PAUSED, 0, SWITCH_IF_ACCEPTED);
    drawPanel(PANEL_COLS, PAUSE_PANEL_ROWS, panelTint(), 0);
    drawCentredText(screenManager.layoutHeight / 2 - PAUSE_TEXT_RISE * screenManager.layoutScale, tr("Game Paused..."));
}

void runInGameMenu() {
    if (asking == ASKING_NOTHING)
        handleGameKeys();
    else
        answerEscape();
    updateBoard();
    drawBoard();
    drawPanel(MENU_PANEL_COLS, MENU_PANEL_ROWS, panelTint(), MENU_PANEL_LIFT);
    // The question's panel covers the heading.
    if (asking == ASKING_NOTHING)
        drawCentredText(screenManager.layoutHeight / 2 - MENU_HEADING_RISE * screenManager.layoutScale,
                        tr("Game Menu"));
    else
        drawQuestion(asking == ASKING_RESTART ? tr("Restart this game?") : tr("Quit this game?"), tr("Are you sure?"));
    switch (takeWidgetSelection()) {
        case MENU_SLOT_CONTINUE: resumeFromMenu(); break;
        case MENU_SLOT_QUIT: ask(ASKING_QUIT); break;
        case MENU_SLOT_RESTART: ask(ASKING_RESTART); break;
        case MENU_SLOT_NO: withdrawQuestion(); break;
        case MENU_SLOT_YES:
            if (asking == ASKING_RESTART) {
                ask(ASKING_NOTHING);
                fadeToScreen(SCREEN_GAME_INTRO, GAME_START_NEW);
                break;
            }
            ask(ASKING_NOTHING);
            resumeFromMenu();
            deleteSavedGame();  // nothing is left to continue
            endGame(N_("Quit Game"), GAME_END_OVER);
            break;
        case MENU_SLOT_SAVE:
            resumeFromMenu();
            // A save that fails (the disk full, the folder gone) is said on screen
            // (the file layer names the file on standard error), and the game
            // plays on: ending it under "Game Saved" would lose it.
            if (saveGame())
                endGame(N_("Game Saved"), GAME_END_SAVED);
            else
                showNotice(tr(SAVE_FAILED_NOTICE));
            break;
        case MENU_SLOT_HINT:
            resumeFromMenu();
            askForCoachHint();
            break;
        case MENU_SLOT_LOOK_BACK: fadeToScreen(SCREEN_LOOK_BACK, LOOK_BACK_FROM_MENU); break;
        case MENU_SLOT_OPTIONS:
            // Options comes back here; until it is in the table the menu stays.
            if (screenManager.enterHandlers[SCREEN_OPTIONS]) switchScreen(SCREEN_OPTIONS);
            break;
        default: break;
    }
}

}  // namespace br
