// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The playing screens and the game flow: see game_screens.h. Everything they
// keep lives in the game record (game_state.h).
#include "screens/game_screens.h"

#include "base/catalog.h"
#include "base/clock.h"
#include "base/random.h"
#include "base/strings.h"
#include "game/board_art.h"
#include "game/board_drawing.h"
#include "game/board_rules.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/pop_particles.h"
#include "game/saved_game.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "screens/coach_hint.h"
#include "screens/look_back_screen.h"
#include "stage/frame_demand.h"
#include "stage/hints.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "ui/hint_banner.h"
#include "ui/menu_furniture.h"

namespace br {

namespace {

// Keys the playing screens answer, besides those input.h names.
constexpr int KEY_APP_BUTTON_3 = 11;
constexpr int KEY_APP_BUTTON_4 = 26;
constexpr int KEY_LETTER_P = KEY_LETTER_A + ('P' - 'A');
constexpr int KEY_LETTER_Z = KEY_LETTER_A + ('Z' - 'A');
constexpr int KEY_APP_BUTTON_5 = 120;
constexpr int KEY_APP_BUTTON_1 = 14;  // a controller's Y
constexpr int KEY_LETTER_H = KEY_LETTER_A + ('H' - 'A');

// Play ticks counted as a second, and the seconds after which the hints come.
constexpr int32_t PLAY_TICKS_PER_SECOND = 11;
constexpr int32_t DRAGGING_HINT_SECONDS = 15;
constexpr int32_t LINES_HINT_SECONDS = 45;
constexpr int32_t RANDOM_TIP_SECONDS = 120;
constexpr int32_t HIGH_SCORE_HINT_SECONDS = 170;

// Above this line a lift off the board opens the in-game menu.
constexpr int16_t MENU_LIFT_LINE = 55;

// The panels under the intro's and the end's texts, and where the texts stand.
constexpr int32_t NARROW_PANEL_COLS = 9;
constexpr int32_t WIDE_PANEL_COLS = 12;
constexpr int32_t PANEL_ROWS = 3;
constexpr int32_t TEXT_LINE_Y = 152;
constexpr int32_t UPPER_LINE_Y = 146;
constexpr int32_t LOWER_LINE_Y = 160;

// Enter (both of its table entries) and the space bar choose.
bool isChooseKey(int32_t key) { return key == KEY_ENTER_FIRST || key == KEY_ENTER || key == KEY_SELECT; }

bool isMenuNavigationKey(int32_t key) { return isChooseKey(key) || isArrowKey(int(key)); }

// A switch with cross-fade to a screen of the game's menus. A screen not in
// the table yet is not asked for at all, so that nothing fades.
void askForScreen(int screen, SwitchMode mode) {
    if (!screenManager.enterHandlers[screen]) return;
    fadeToScreen(screen, 0, mode);
}

void dropSelection() {
    game.selectedCol = -1;
    game.selectedRow = -1;
}

void drawCentredText(int32_t y, const char* text) {
    drawText(SCREEN_WIDTH / 2, y, text, TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
}

// One ball of the ended game flies off per frame, from a cell found in at
// most eight random tries.
void clearOneBall() {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int col = randomRange(0, boardColumns() - 1), row = randomRange(0, boardRows() - 1);
        if (cellAt(col, row).colour < 0) continue;
        popBall(col, row, randomRange(POP_UP, POP_RIGHT));
        return;
    }
}

// The end message over the board; after its time, the next screen. True
// when the switch has been made.
bool showEnd() {
    clearOneBall();
    drawPanel(WIDE_PANEL_COLS, PANEL_ROWS, makeColour(40, 10, 20), 0);
    drawCentredText(TEXT_LINE_Y, tr(game.endMessage));
    if (millisecondsSinceStart() <= game.endTime + END_MESSAGE_MS) return false;
    if (!game.humanPlaying) {
        game.humanPlaying = 1;
        game.firstPlays = false;
        const int back = game.exampleReturn == EXAMPLE_RETURN_CHOOSE_LEVEL   ? SCREEN_CHOOSE_LEVEL
                         : game.exampleReturn == EXAMPLE_RETURN_INSTRUCTIONS ? SCREEN_INSTRUCTIONS
                                                                             : SCREEN_TITLE;
        switchScreen(back);
    } else {
        askForScreen(SCREEN_GAME_OVER, SWITCH_ALWAYS);
    }
    return true;
}

// The example's tap test and its decisions, with no action pending.
void decideExample() {
    const InputEvent tap = popStylusEvent();
    if (tap.type == EVENT_RELEASE && tap.code == POINTER_STYLUS) endGame(N_("Example Ended"), GAME_END_OVER);
    const uint32_t now = millisecondsSinceStart();
    if (int64_t(now) - int64_t(game.lastPlanTime) > game.exampleDelay) {
        planExampleAction();
        game.lastPlanTime = now;
        if (game.exampleDelay > EXAMPLE_FASTEST_DELAY) game.exampleDelay -= EXAMPLE_DELAY_STEP;
    }
}

void applyPendingAction() {
    if (game.pendingAction == ACTION_PICK) {
        pickBall(game.actionCol, game.actionRow);
    } else if (game.pendingAction == ACTION_MOVE) {
        if (game.actionCol == game.selectedCol && game.actionRow == game.selectedRow)
            dropSelection();
        else
            actOnCell(game.actionCol, game.actionRow);
        if (!game.humanPlaying && ++game.exampleMoves > EXAMPLE_MOVE_LIMIT)
            endGame(N_("Enough Example!"), GAME_END_OVER);
    }
    game.pendingAction = ACTION_NONE;
}

void makePending(PendingAction action, int col, int row) {
    game.pendingAction = action;
    game.actionCol = col;
    game.actionRow = row;
}

// A press on a board cell: the picked ball moves there (or is put back when
// it is its own cell), else the ball there is picked.
void pressCell(int col, int row) {
    if (hasSelection()) {
        makePending(ACTION_MOVE, col, row);
    } else {
        game.ballPicked = true;
        makePending(ACTION_PICK, col, row);
    }
}

// Keyboard play on the board: the arrows move the cell cursor, Enter or the
// space bar presses its cell; in the example game they end it as a tap does.
// True when the key was taken.
bool takeBoardKey(const InputEvent& event) {
    if (event.type != EVENT_PRESS || screenManager.currentScreen != SCREEN_IN_GAME || game.gameEnded) return false;
    switch (event.code) {
        case KEY_LEFT:
            if (game.humanPlaying) moveBoardCursor(-1, 0);
            return true;
        case KEY_RIGHT:
            if (game.humanPlaying) moveBoardCursor(1, 0);
            return true;
        case KEY_UP:
            if (game.humanPlaying) moveBoardCursor(0, -1);
            return true;
        case KEY_DOWN:
            if (game.humanPlaying) moveBoardCursor(0, 1);
            return true;
        default:
            if (!isChooseKey(event.code)) return false;
            if (!game.humanPlaying)
                injectClick(0, 0, 0);
            else if (game.pendingAction == ACTION_NONE)
                pressCell(game.boardCursorCol, game.boardCursorRow);
            return true;
    }
}

// The game ticks of frames skipped while the board stood still.
void catchUpGameTicks(const SkippedFrames& frames) {
    for (uint32_t i = 0; i < frames.count; ++i) tickGameAt(frames.at(i));
}

// The play ticks at which checkHints next changes something, or -1.
int32_t nextHintTick() {
    if (!game.humanPlaying) return -1;
    int32_t next = -1;
    const auto consider = [&next](int32_t seconds) {
        const int32_t tick = (seconds + 1) * PLAY_TICKS_PER_SECOND;  // the first with more seconds than these
        const int32_t due = tick > game.playTicks ? tick : game.playTicks + 1;
        if (next < 0 || due < next) next = due;
    };
    if (!game.ballPicked && hintWouldShow(HINT_DRAGGING)) consider(DRAGGING_HINT_SECONDS);
    if (!game.lineMade && hintWouldShow(HINT_LINES_OF_FIVE)) consider(LINES_HINT_SECONDS);
    if (!game.highScoreTipShown && game.score > entryValue(0, 0)) consider(HIGH_SCORE_HINT_SECONDS);
    if (!game.randomTipBlocked && !game.randomTipShown) consider(RANDOM_TIP_SECONDS);
    return next;
}

// What the game asks of the frames after this one, besides the board: the
// example, a move on its way, points trickling in, the end and a hint about
// to show need every frame; a still game wakes for the tick that brings a hint.
void askGameFrames() {
    catchUpWith(catchUpGameTicks);
    // A hint asked for while one shows waits for that one's time (the banner wakes for it).
    bool hintPending = false;
    for (const HintSlot& h : hints) hintPending = hintPending || (h.pending && hintOnShow() < 0);
    if (!game.humanPlaying || game.gameEnded || game.pendingAction != ACTION_NONE || game.pendingPoints != 0 ||
        hintPending) {
        needEveryFrame();
        return;
    }
    if (frameDemand().rest == FrameRest::NEVER) return;  // the board moves: no wake time needed
    const int32_t tick = nextHintTick();
    if (tick > game.playTicks) wakeAt(timerFiring(game.stepTime, GAME_TICK_MS, uint32_t(tick - game.playTicks)));
}

void runGameFrame() {
    tickGame();
    updateBoard();
    runCoachHint();
    drawBoard();
    drawCoachHint();
    if (keyboardPlay() && game.humanPlaying && !game.gameEnded) drawBoardCursor();
    if (game.humanPlaying && !game.gameEnded)
        drawHintBanner();
    else
        dropHintBanner();
    if (game.gameEnded && showEnd()) return;
    handleGameKeys();
    if (!game.humanPlaying) drawExampleHand();
    if (game.pendingAction == ACTION_NONE) {
        if (game.humanPlaying)
            handleBoardStylus();
        else
            decideExample();
        return;
    }
    // The example's hand carries the action to the centre of its cell first.
    const BoardLayout layout = boardLayout();
    const int32_t centreX = cellCentreX(layout, game.actionCol), centreY = cellCentreY(layout, game.actionRow);
    if (!game.humanPlaying && !moveExampleCursor(centreX, centreY)) return;
    applyPendingAction();
}

}  // namespace

bool enterGame(uint8_t argument) {
    if (argument == GAME_START_RESUME) {
        clearPopParticles();
        game.gameEnded = false;
        return true;
    }
    // The best score shown, the name entry and a close enter results into the
    // table of the rule set played.
    switchHighScoresTo(game.ruleSet);
    // An action left pending by the game before (an example ended while its
    // hand was on the way) does not carry over into this one.
    game.pendingAction = ACTION_NONE;
    optionValue[OPTION_HINTS] = applyHintMode(optionValue[OPTION_HINTS]);
    clearHintMarks();
    bool newGame = true;
    if (argument == GAME_START_CONTINUE) {
        refillQueue();
        if (loadSavedGame()) {
            addLineProgress(0);
            newGame = false;
        } else if (game.difficulty < 1 || game.difficulty > 3) {
            game.difficulty = 1;  // no game chosen yet in this run: the new game is an Easy one
        }
        game.randomTipBlocked = true;
        game.randomTipShown = true;
        game.ballPicked = true;
        game.lineMade = true;
        game.highScoreTipShown = game.score > entryValue(0, 0);
    } else {
        game.randomTipBlocked = false;
        game.randomTipShown = false;
        game.ballPicked = false;
        game.lineMade = false;
    }
    // A continued game consumes its save and a new one of the player's
    // replaces it; the example leaves the player's file alone (it may use the
    // snapshot buffer, which the file does not depend on).
    if (argument == GAME_START_EXAMPLE)
        invalidateSnapshot();
    else
        deleteSavedGame();
    if (newGame) setUpNewGame();
    dropCoachHint();
    useBoardArt();
    clearPopParticles();
    game.gameEnded = false;
    return true;
}

bool enterGameIntro(uint8_t argument) {
    enterGame(argument);
    game.humanPlaying = argument == GAME_START_EXAMPLE ? 0 : 1;
    game.introCountdown = INTRO_STEPS;
    game.stepTime = millisecondsSinceStart();
    tickGame();
    return true;
}

void gameIntroFrame() {
    needEveryFrame();  // the countdown's steps run on the frames' clock readings
    updateBoard();
    drawBoard();
    if (game.introCountdown > 0) {
        uint32_t step = INTRO_STEP_MS;
        if (game.humanPlaying) {
            drawPanel(NARROW_PANEL_COLS, PANEL_ROWS, colourBlack(), 0);
            char line[32];
            if (game.introCountdown == INTRO_STEPS)
                strCopy(line, sizeof line, tr("Get Ready..."));
            else
                formatText(line, sizeof line, tr("Get Ready... %d"), game.introCountdown);
            drawCentredText(TEXT_LINE_Y, line);
        } else {
            drawPanel(WIDE_PANEL_COLS, PANEL_ROWS, colourBlack(), 0);
            drawCentredText(UPPER_LINE_Y, tr("Tap screen to end the"));
            drawCentredText(LOWER_LINE_Y, tr("example game at any time..."));
            step = EXAMPLE_INTRO_STEP_MS;
        }
        const uint32_t now = millisecondsSinceStart();
        if (now > game.stepTime + step) {
            game.stepTime = now;
            game.introCountdown -= 1;
        }
    }
    if (game.introCountdown <= 0) {
        switchScreen(SCREEN_IN_GAME, GAME_START_RESUME);
        playEffect(GAME_SOUND_LEVEL_UP, 0);
        if (!game.humanPlaying) {
            game.cursorX = stylusX();
            game.cursorY = stylusY();
        }
    }
    clearStylusQueue();
}

void gameFrame() {
    runGameFrame();
    askGameFrames();
}

void handleBoardStylus() {
    const InputEvent event = popStylusEvent();
    if (event.type == EVENT_NONE) return;
    const BoardLayout layout = boardLayout();
    const int col = cellColumnAt(layout, event.x), row = cellRowAt(layout, event.y);
    const bool onTheBoard = onBoard(col, row);
    if (event.code == POINTER_SECONDARY) {
        // The mouse's right button on the board puts a picked ball back, or
        // else takes the last move back as the undo key does.
        if (event.type == EVENT_PRESS && onTheBoard) {
            if (hasSelection())
                dropSelection();
            else
                undoLastMove();
        }
        return;
    }
    if (event.code != POINTER_STYLUS) return;
    if (event.type == EVENT_PRESS && onTheBoard) {
        pressCell(col, row);
    } else if (event.type == EVENT_RELEASE && onTheBoard) {
        if (hasSelection() && (col != game.selectedCol || row != game.selectedRow)) makePending(ACTION_MOVE, col, row);
    } else if (event.type == EVENT_RELEASE && stylusY() < MENU_LIFT_LINE) {
        askForScreen(SCREEN_IN_GAME_MENU, SWITCH_ALWAYS);
    }
}

bool isGameMenuKey(uint8_t keyIndex) {
    return keyIndex == KEY_ESCAPE || keyIndex == KEY_APP_BUTTON_4 || keyIndex == KEY_APP_BUTTON_5;
}

void handleGameKeys() {
    // A controller unplugged in the middle of play pauses the game (and nothing else).
    if (takeControllerLost() && screenManager.currentScreen == SCREEN_IN_GAME && game.humanPlaying && !game.gameEnded) {
        askForScreen(SCREEN_PAUSED, SWITCH_IF_ACCEPTED);
        return;
    }
    // The menu's buttons take their keys themselves. The pause screen has no
    // buttons: there Enter or the space bar resumes as a tap does, and the
    // arrows are dropped (left in the queue they would hold up P and Escape).
    const InputEvent next = peekKeyEvent();
    if (screenManager.currentScreen == SCREEN_IN_GAME_MENU && next.type != EVENT_NONE && isMenuNavigationKey(next.code))
        return;
    const InputEvent event = popKeyEvent();
    if (screenManager.currentScreen == SCREEN_PAUSED && event.type != EVENT_NONE && isMenuNavigationKey(event.code)) {
        if (event.type == EVENT_PRESS && isChooseKey(event.code)) switchScreen(SCREEN_PAUSED, 0, SWITCH_IF_ACCEPTED);
        return;
    }
    if (event.type == EVENT_PRESS && event.code == KEY_LETTER_Z && (event.modifiers & MOD_CTRL)) {
        if (game.humanPlaying) undoLastMove();  // Ctrl+Z, as the undo key
        return;
    }
    if (takeBoardKey(event) || event.type != EVENT_RELEASE) return;
    switch (event.code) {
        case KEY_APP_BUTTON_2:
            if (game.humanPlaying) undoLastMove();
            break;
        case KEY_CANCEL:
            // A controller's B: a picked ball goes back first; otherwise it is Escape.
            if (screenManager.currentScreen == SCREEN_IN_GAME && game.humanPlaying && hasSelection()) {
                dropSelection();
                break;
            }
            askForScreen(SCREEN_IN_GAME_MENU, SWITCH_IF_ACCEPTED);
            break;
        case KEY_APP_BUTTON_3:
        case KEY_LETTER_P: askForScreen(SCREEN_PAUSED, SWITCH_IF_ACCEPTED); break;
        case KEY_APP_BUTTON_1:
        case KEY_LETTER_H:
            if (screenManager.currentScreen == SCREEN_IN_GAME) askForCoachHint();
            break;
        case KEY_ESCAPE:
        case KEY_APP_BUTTON_4:
        case KEY_APP_BUTTON_5: askForScreen(SCREEN_IN_GAME_MENU, SWITCH_IF_ACCEPTED); break;
        default: break;
    }
}

void tickGame() { tickGameAt(millisecondsSinceStart()); }

void tickGameAt(uint32_t now) {
    if (!timerFired(game.stepTime, GAME_TICK_MS, now)) return;
    if (screenManager.currentScreen == SCREEN_IN_GAME && !game.gameEnded) {
        game.playTicks += 1;
        checkHints();
    }
    if (game.pendingPoints != 0) {
        int32_t chunk = game.pendingPoints / 4;
        if (chunk == 0) chunk = game.pendingPoints;
        game.pendingPoints -= chunk;
        game.score = game.score + chunk > 0 ? game.score + chunk : 0;
    }
}

void checkHints() {
    if (!game.humanPlaying) return;
    const int32_t seconds = game.playTicks / PLAY_TICKS_PER_SECOND;  // about seconds
    if (!game.ballPicked && seconds > DRAGGING_HINT_SECONDS) requestHint(HINT_DRAGGING);
    if (!game.lineMade && seconds > LINES_HINT_SECONDS) requestHint(HINT_LINES_OF_FIVE);
    if (!game.highScoreTipShown && seconds > HIGH_SCORE_HINT_SECONDS && game.score > entryValue(0, 0)) {
        requestHint(HINT_NEW_HIGH_SCORE);
        game.highScoreTipShown = true;
    }
    if (!game.randomTipBlocked && !game.randomTipShown && seconds > RANDOM_TIP_SECONDS) {
        const int32_t r = randomRange(0, 14);
        if (r == 0) requestHint(HINT_PAUSE);
        if (r == 1) requestHint(HINT_UNDO);
        if (r == 2) requestHint(HINT_ESCAPE_MENU);
        game.randomTipShown = true;
    }
}

bool gameOnScreen() {
    switch (screenManager.currentScreen) {
        case SCREEN_IN_GAME:
        case SCREEN_GAME_INTRO:
        case SCREEN_PAUSED:
        case SCREEN_IN_GAME_MENU: return true;
        case SCREEN_OPTIONS: return screenManager.previousScreen == SCREEN_IN_GAME_MENU;
        case SCREEN_LOOK_BACK: return lookBackOverGame();
        default: return false;
    }
}

bool gameInProgress() { return game.humanPlaying && !game.gameEnded && gameOnScreen(); }

bool saveRunningGame() { return gameInProgress() && saveGame(); }

}  // namespace br
