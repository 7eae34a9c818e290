// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The High Scores screen: see high_scores_screen.h.
#include "screens/high_scores_screen.h"

#include "base/catalog.h"
#include "base/json_text.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "content/page_layout.h"
#include "game/board_drawing.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/hint_marks.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_draw.h"
#include "screens/board_choice.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "ui/menu_furniture.h"
#include "ui/widgets.h"

namespace br {

// Shows the high-score table of one rule set at a time, pages through the boards by size and asks
// before resetting scores. Entry creates the buttons and selects the table of the board chosen for
// new games. Each frame then sets the widget states from confirmReset, draws, and only after that
// acts on a selection, so a choice shows from the next frame on. The table being read is shared
// with the game, so scoresShown has to change together with it, and Back selects the table of
// game.ruleSet again.
bool confirmReset = false;
// The rule set whose table is on show; the label and the ends of the paging are worked out from
// it, while the list reads whichever table is in use.
int scoresShown = RULES_CLASSIC;

namespace {

constexpr int32_t HEADING_Y = 12;
// The board's row under the heading: its name between the arrows.
constexpr int32_t BOARD_ROW_TOP = 27, ARROW_INSET = 25;
constexpr int16_t ARROW_PIECES = 2;
constexpr int32_t BOARD_NAME_MARGIN = 4;  // between an arrow and the name's place
constexpr int32_t LABEL_SIZE = 64;
constexpr int32_t LIST_TOP = 56, LINE_STEP = 14;  // screen pixels, not scaled
constexpr int32_t RANK_X = 30;
constexpr int32_t SCORE_RIGHT_GAP = 60;
constexpr int32_t HINT_DOT_GAP = 8, LEGEND_GAP = 2;  // the dot left of the score; the legend under the list
constexpr int32_t BUTTON_RISE = 33;
// Added to half the width without the layout scale, unlike BUTTON_RISE: at a width of 320, Back
// stands at 110 and Reset at 205.
constexpr int32_t BACK_SHIFT = 50, RESET_SHIFT = 45;
constexpr int16_t RESET_PIECES = 7, BUTTON_PIECES = 4;
constexpr uint8_t SHADOWED_CENTRE = TEXT_CENTRE | TEXT_SHADOW;
// GREYED keeps the shown bit, so such a button stays in view while it is disabled.
constexpr uint8_t NORMAL = WIDGET_SHOWN, GREYED = WIDGET_SHOWN | WIDGET_DISABLED, HIDDEN = WIDGET_HIDDEN;

// These values must stay the same as the initialisers of the two variables above.
void resetHighScoresScreen() {
    confirmReset = false;
    scoresShown = RULES_CLASSIC;
}

const ResetHook moduleReset(resetHighScoresScreen);

// The mark of a result made with the coach's hints: a small yellow dot in a
// dark ring, centred on (x, y).
void drawHintDot(int32_t x, int32_t y) {
    // Two crossed rectangles make a 7 by 7 disc without its corner pixels; the yellow pair below
    // does the same at 5 by 5, leaving the dark ring around it.
    fillRect(x - 2, y - 3, 5, 7, colourBlack());
    fillRect(x - 3, y - 2, 7, 5, colourBlack());
    fillRect(x - 1, y - 2, 3, 5, coachColour());
    fillRect(x - 2, y - 1, 5, 3, coachColour());
}

void drawList() {
    const int32_t w = screenManager.layoutWidth, s = screenManager.layoutScale;
    // Only the names' column follows the scale: 45 at scale 1, 60 at scale 2.
    const int32_t nameX = 15 * (s + 2);
    char text[16];
    bool anyHints = false;
    for (int32_t rank = 0; rank < HIGH_SCORES_SHOWN; ++rank) {
        const int32_t y = LIST_TOP + LINE_STEP * rank;
        formatText(text, sizeof text, "%2d.", int(rank + 1));
        drawText(RANK_X, y, text, SHADOWED_CENTRE, colourWhite(), -1);
        drawText(nameX, y, entryString(rank, 0), TEXT_SHADOW, colourWhite(), -1);
        formatText(text, sizeof text, "%d", int(entryValue(rank, 0)));
        drawText(w - SCORE_RIGHT_GAP, y, text, TEXT_SHADOW, colourWhite(), -1);
        if (entryHints(rank) > 0) {
            drawHintDot(w - SCORE_RIGHT_GAP - HINT_DOT_GAP, y + lineHeight() / 2);
            anyHints = true;
        }
    }
    // The legend is drawn only when at least one listed result carries the dot.
    if (!anyHints) return;
    const int32_t legendY = LIST_TOP + LINE_STEP * HIGH_SCORES_SHOWN + LEGEND_GAP;
    drawHintDot(RANK_X, legendY + lineHeight() / 2);
    drawText(nameX, legendY, tr("made with the coach's hints"), TEXT_SHADOW, coachColour(), -1);
}

// The board whose table is on show, between the arrows.
void drawBoardName() {
    const int32_t w = screenManager.layoutWidth, s = screenManager.layoutScale;
    const int32_t top = BOARD_ROW_TOP * s;
    // The arrows are centred ARROW_INSET from the edges, so half an arrow's width and the margin
    // are added to reach the free space between them.
    const int32_t side = (ARROW_INSET + BOARD_NAME_MARGIN + ARROW_PIECES * BUTTON_PIECE_WIDTH / 2) * s;
    char label[LABEL_SIZE];
    formatBoardLabel(label, sizeof label, scoresShown);
    setTextFrame(side, top, w - side, top + BUTTON_PIECE_HEIGHT * s);
    drawText(w / 2, top + (BUTTON_PIECE_HEIGHT * s - lineHeight()) / 2, label, SHADOWED_CENTRE, colourWhite(), -1);
    // The frame must not outlast the label, because drawList draws its text next without setting
    // one of its own.
    clearTextFrame();
}

void showScoresOf(int ruleSet) {
    scoresShown = ruleSet;
    useHighScoresOf(ruleSet);
}

// Turns to the table of the board one step smaller or larger.
void turnTable(int step) {
    const int next = boardBySize(scoresShown, step);
    // A negative result means there is no board further on in that direction; the table stays,
    // with no transition or sound.
    if (next < 0) return;
    beginTransition();
    showScoresOf(next);
    playEffect(GAME_SOUND_PAGE_TURN, 0);
}

}  // namespace

bool enterHighScores(uint8_t) {
    const int16_t w = screenManager.layoutWidth, h = screenManager.layoutHeight, s = screenManager.layoutScale;
    // A question left open on an earlier visit must not come back with the screen.
    confirmReset = false;
    const int16_t foot = int16_t(h - BUTTON_RISE * s);
    addButton(HIGH_SCORES_SLOT_RESET, int16_t(w / 2 + RESET_SHIFT), foot, RESET_PIECES, tr("Reset Scores"), NORMAL);
    addButton(HIGH_SCORES_SLOT_BACK, int16_t(w / 2 - BACK_SHIFT), foot, BUTTON_PIECES, tr("Back"), NORMAL);
    const int16_t answers = int16_t(QUESTION_ANSWER_Y * s);
    // Yes and No are added as shown like the others; runHighScores hides them before its first
    // drawing as long as no question is open.
    addButton(HIGH_SCORES_SLOT_YES, int16_t(w / 2 - QUESTION_ANSWER_SHIFT), answers, QUESTION_ANSWER_PIECES, tr("Yes"),
              NORMAL);
    addButton(HIGH_SCORES_SLOT_NO, int16_t(w / 2 + QUESTION_ANSWER_SHIFT), answers, QUESTION_ANSWER_PIECES, tr("No!"),
              NORMAL);
    const int16_t arrowTop = int16_t(BOARD_ROW_TOP * s);
    addButton(HIGH_SCORES_SLOT_PREVIOUS, int16_t(ARROW_INSET * s), arrowTop, ARROW_PIECES, "<", NORMAL);
    addButton(HIGH_SCORES_SLOT_NEXT, int16_t(w - ARROW_INSET * s), arrowTop, ARROW_PIECES, ">", NORMAL);
    setFocus(HIGH_SCORES_SLOT_BACK);
    // highScores holds the table of the board in play; the screen opens on the board chosen for new games.
    scoresShown = game.ruleSet;
    if (chosenBoard() != scoresShown) showScoresOf(chosenBoard());
    return true;
}

void runHighScores() {
    const int32_t w = screenManager.layoutWidth, s = screenManager.layoutScale;
    setWidgetState(HIGH_SCORES_SLOT_BACK, confirmReset ? GREYED : NORMAL);
    setWidgetState(HIGH_SCORES_SLOT_RESET, confirmReset ? GREYED : NORMAL);
    setWidgetState(HIGH_SCORES_SLOT_YES, confirmReset ? NORMAL : HIDDEN);
    setWidgetState(HIGH_SCORES_SLOT_NO, confirmReset ? NORMAL : HIDDEN);
    setBackWidget(confirmReset ? HIGH_SCORES_SLOT_NO : HIGH_SCORES_SLOT_BACK);  // Escape: "No!" while asking
    if (confirmReset) {
        // The table cannot be turned while the question is open.
        setWidgetState(HIGH_SCORES_SLOT_PREVIOUS, GREYED);
        setWidgetState(HIGH_SCORES_SLOT_NEXT, GREYED);
    } else {
        // The last two arguments tell whether the smallest and the largest board have been
        // reached, by the same test that stops turnTable.
        setPagingArrows(HIGH_SCORES_SLOT_PREVIOUS, HIGH_SCORES_SLOT_NEXT, boardBySize(scoresShown, -1) < 0,
                        boardBySize(scoresShown, 1) < 0);
    }

    drawBackdrop();
    drawText(w / 2, HEADING_Y * s, tr("BeadRanks High Scores"), SHADOWED_CENTRE, colourWhite(), -1);
    drawBoardName();
    drawList();
    if (confirmReset) drawQuestion(tr("Reset All High Scores"), tr("Are you sure?"));

    switch (takeWidgetSelection()) {
        case HIGH_SCORES_SLOT_BACK:
            // Selected before leaving, since the next visit starts from the assumption that the
            // table of game.ruleSet is in use.
            showScoresOf(game.ruleSet);
            fadeToScreen(SCREEN_TITLE);
            playEffect(GAME_SOUND_WOBBLE_2, 0);
            break;
        case HIGH_SCORES_SLOT_RESET:
            confirmReset = true;
            setFocus(HIGH_SCORES_SLOT_NO);  // keyboard play: the safe answer first
            break;
        case HIGH_SCORES_SLOT_YES:
            resetHighScores();
            confirmReset = false;
            // Yes and No are hidden from the next frame on, so the focus goes back to the button
            // that opened the question.
            setFocus(HIGH_SCORES_SLOT_RESET);
            break;
        case HIGH_SCORES_SLOT_NO:
            confirmReset = false;
            setFocus(HIGH_SCORES_SLOT_RESET);
            break;
        case HIGH_SCORES_SLOT_PREVIOUS: turnTable(-1); break;
        case HIGH_SCORES_SLOT_NEXT: turnTable(1); break;
        default: break;
    }
}

// Only the open question is written; the board on show is not part of the dump.
void dumpHighScores(std::string& json) { appendJsonBool(json, "confirmReset", confirmReset); }

}  // namespace br
