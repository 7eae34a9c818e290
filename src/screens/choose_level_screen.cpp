// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Choose Level screen: see choose_level_screen.h.
#include "screens/choose_level_screen.h"

#include "base/catalog.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/saved_game.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "screens/board_choice.h"
#include "screens/game_flow.h"
#include "screens/game_screens.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "ui/menu_furniture.h"
#include "ui/widgets.h"

namespace br {

namespace {

// Tops of the buttons, in layout pixels. The new-game column starts lower
// when "Continue Last Game" stands above it.
constexpr int32_t CONTINUE_TOP = 40;
constexpr int32_t NEW_GAMES_TOP = 52;
constexpr int32_t NEW_GAMES_TOP_BELOW_CONTINUE = 73;
constexpr int32_t NEW_GAME_STEP = 25;
constexpr int32_t EXAMPLE_BELOW_EASY = 83;
// The Board button stands apart below the example, so that every button
// above keeps its place; the board's size is written under it.
constexpr int32_t BOARD_BELOW_EXAMPLE = 45;
constexpr int32_t BOARD_SIZE_BELOW_BOARD = 28;
constexpr int32_t BACK_RISE = 40;  // above the foot of the screen
constexpr int32_t HEADING_TOP = 20;

constexpr int16_t WIDE_PIECES = 10;
constexpr int16_t EXAMPLE_PIECES = 11;
constexpr int16_t BOARD_PIECES = 12;
constexpr int16_t BACK_PIECES = 4;
constexpr int32_t LABEL_SIZE = 64;
constexpr int32_t BORDER_WIDTH = 16;  // the backdrop's border, in layout pixels

// The Board button's label: the chosen board.
void showBoardChoice() {
    char label[LABEL_SIZE];
    formatBoardLabel(label, sizeof label, chosenBoard());
    setWidgetText(CHOOSE_SLOT_BOARD, label);
}

// The chosen board's columns, rows and line under its button, inside the screen's border.
void drawBoardSize() {
    const UiWidget* board = widgetAt(CHOOSE_SLOT_BOARD);
    if (!board || !board->active) return;
    const int32_t w = screenManager.layoutWidth, s = screenManager.layoutScale;
    const int32_t y = board->y + BOARD_SIZE_BELOW_BOARD * s;
    char text[LABEL_SIZE];
    formatBoardSize(text, sizeof text, chosenBoard());
    setTextFrame(BORDER_WIDTH * s, y, w - BORDER_WIDTH * s, y + lineHeight());
    drawText(w / 2, y, text, TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
    clearTextFrame();
}

// A new game at a difficulty (1 Easy ... 3 Hard) on the chosen board, which
// the screen has put in play with its table.
void startNewGame(int difficulty) {
    beginTransition();
    game.difficulty = difficulty;
    switchScreen(SCREEN_GAME_INTRO);
}

}  // namespace

bool enterChooseLevel(uint8_t) {
    const int16_t x = int16_t(screenManager.layoutWidth / 2), s = screenManager.layoutScale;
    // The buttons are those of the chosen board: Continue only when it has a saved game.
    playChosenBoard();
    const bool saved = hasSavedGame();
    int32_t top = NEW_GAMES_TOP;
    if (saved) {
        addButton(CHOOSE_SLOT_CONTINUE, x, int16_t(CONTINUE_TOP * s), WIDE_PIECES, tr("Continue Last Game"),
                  WIDGET_SHOWN);
        setFocus(CHOOSE_SLOT_CONTINUE);
        top = NEW_GAMES_TOP_BELOW_CONTINUE;
    }
    addButton(CHOOSE_SLOT_EASY, x, int16_t(top * s), WIDE_PIECES, tr("New Easy Game"), WIDGET_SHOWN);
    addButton(CHOOSE_SLOT_MEDIUM, x, int16_t((top + NEW_GAME_STEP) * s), WIDE_PIECES, tr("New Medium Game"),
              WIDGET_SHOWN);
    addButton(CHOOSE_SLOT_HARD, x, int16_t((top + 2 * NEW_GAME_STEP) * s), WIDE_PIECES, tr("New Hard Game"),
              WIDGET_SHOWN);
    addButton(CHOOSE_SLOT_EXAMPLE, x, int16_t((top + EXAMPLE_BELOW_EASY) * s), EXAMPLE_PIECES, tr("Watch Example Game"),
              WIDGET_SHOWN);
    addButton(CHOOSE_SLOT_BOARD, x, int16_t((top + EXAMPLE_BELOW_EASY + BOARD_BELOW_EXAMPLE) * s), BOARD_PIECES, "",
              WIDGET_SHOWN);
    showBoardChoice();
    if (!saved) setFocus(CHOOSE_SLOT_MEDIUM);
    addButton(CHOOSE_SLOT_BACK, x, int16_t(screenManager.layoutHeight - BACK_RISE * s), BACK_PIECES, tr("Back"),
              WIDGET_SHOWN);
    setBackWidget(CHOOSE_SLOT_BACK);
    return true;
}

void runChooseLevel() {
    drawBackdrop();
    drawText(screenManager.layoutWidth / 2, HEADING_TOP * screenManager.layoutScale, tr("Play a Game"),
             TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
    drawBoardSize();

    const int slot = takeWidgetSelection();
    switch (slot) {
        case CHOOSE_SLOT_EASY:
        case CHOOSE_SLOT_MEDIUM:
        case CHOOSE_SLOT_HARD: startNewGame(slot + 1); break;
        case CHOOSE_SLOT_BOARD:
            // Another board may have a saved game where this one has none: the buttons are laid out again.
            chooseBoard(nextBoardBySize(chosenBoard()));
            clearWidgets();
            enterChooseLevel(0);
            setFocus(CHOOSE_SLOT_BOARD);
            playEffect(GAME_SOUND_WOBBLE_1, 0);
            break;
        case CHOOSE_SLOT_BACK: fadeToScreen(SCREEN_TITLE); break;
        case CHOOSE_SLOT_CONTINUE: fadeToScreen(SCREEN_IN_GAME, GAME_START_CONTINUE); break;
        case CHOOSE_SLOT_EXAMPLE: watchExampleGame(EXAMPLE_RETURN_CHOOSE_LEVEL); break;
        default: break;
    }
}

}  // namespace br
