// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Instructions screen: see instructions_screen.h.
#include "screens/instructions_screen.h"

#include <cstdio>

#include "base/catalog.h"
#include "base/json_text.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "content/page_layout.h"
#include "content/sprite_slots.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/sprite_draw.h"
#include "screens/board_choice.h"
#include "screens/game_flow.h"
#include "screens/game_screens.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "ui/menu_furniture.h"
#include "ui/widgets.h"

namespace br {

// Shows the help text one page at a time, with arrows to turn pages, a way back to the Title and a
// button that starts the example game. enterInstructions adds the buttons and must run first;
// runInstructions then draws the current page on each call before it takes a button choice, so a
// turned page appears on the following call. instructionPage counts from 0 and is shared by the
// heading, drawPage, turnPage and the state dump. The greyed state of the arrows is not worked out
// from it each time, so whatever changes the page must keep them in step.
int instructionPage = 0;

namespace {

const ResetHook moduleReset([] { instructionPage = 0; });

// The buttons, in layout pixels: the arrows in the top corners, Back and
// Watch Example side by side above the foot of the screen.
constexpr int32_t ARROW_INSET = 25;
constexpr int32_t ARROW_TOP = 20;
constexpr int32_t FOOT_RISE = 40;
constexpr int32_t BACK_RIGHT_OF_CENTRE = 82;
constexpr int32_t EXAMPLE_LEFT_OF_CENTRE = 32;
constexpr int16_t ARROW_PIECES = 2;
constexpr int16_t BACK_PIECES = 4;
constexpr int16_t EXAMPLE_PIECES = 10;
constexpr int32_t HEADING_TOP = 25;

constexpr uint8_t PARAGRAPH_FLAGS = TEXT_CENTRE | TEXT_SHADOW;
constexpr int BALL_COLOURS = 9;

// The first page's picture: a corner of the playing screen's background with
// a drop shadow under it.
constexpr int32_t PICTURE_RIGHT_OF_CENTRE = 10, PICTURE_TOP = 66, PICTURE_SHADOW = 4;

// Second page: the nine colours in a zigzag row.
constexpr int32_t ZIGZAG_STEP = 23, ZIGZAG_LEFT = 103, ZIGZAG_TOP = 225, ZIGZAG_DROP = 8;
// Third page: four balls of one colour and the joker that completes them.
constexpr int32_t RUN_STEP = 23, RUN_LEFT = 57, RUN_TOP = 165, JOKER_RIGHT_OF_CENTRE = 35;
constexpr int RUN_LENGTH = 4;
// Last page: the keys, under the closing words.
constexpr int32_t KEY_HELP_TOP = 204;
constexpr int32_t PAD_HELP_TOP = 238;
constexpr int8_t RUN_COLOUR = 1;
// The boards page: its first line, the space between paragraphs, a paragraph's room.
constexpr int32_t BOARDS_TOP = 62, BOARDS_GAP = 8;
constexpr size_t BOARD_TEXT_SIZE = 320;

// A paragraph wrapped in its column, which ends at bottom: where the next
// paragraph, picture or the buttons begin. Answers the height it took.
int32_t paragraph(int32_t x, int32_t y, int32_t width, int32_t bottom, const char* text) {
    setTextFrame(x, y, x + width, bottom);
    const int32_t height = drawWrappedText(x, y, uint16_t(width), text, PARAGRAPH_FLAGS, colourWhite(), -1);
    clearTextFrame();
    return height;
}

// The most of a value that a rule set's levels reach.
int mostOverLevels(const RuleSet& rules, int8_t LevelRules::*value) {
    int most = 0;
    for (const LevelRules& level : rules.levels)
        if (level.*value > most) most = level.*value;
    return most;
}

// The boards page: what each board brings, smallest first, a paragraph each
// under the opening words, all of them above the buttons.
void drawBoardsPage(int32_t w, int32_t foot) {
    int32_t y = BOARDS_TOP;
    y += paragraph(12, y, w - 24, foot, tr("Choose a board under Play Game:")) + BOARDS_GAP;
    for (int place = 0; place < RULE_SET_COUNT; ++place) {
        const RuleSet& rules = RULE_SETS[boardAtPlace(place)];
        char facts[BOARD_TEXT_SIZE];
        // TRANSLATORS: the instructions' page of the boards: a board's name, its columns and rows, the shortest
        // line that is removed, and the most colors and new balls a turn that its levels reach.
        formatText(facts, sizeof facts, tr("%s: %d x %d, lines of %d, up to %d colors and %d new balls a turn."),
                   tr(rules.name), int(rules.columns), int(rules.rows), int(rules.runLength),
                   mostOverLevels(rules, &LevelRules::colours), mostOverLevels(rules, &LevelRules::ballsPerTurn));
        y += paragraph(12, y, w - 24, foot, facts);
        if (rules.landingShown) y += paragraph(12, y, w - 24, foot, tr("Marked cells show where new balls land."));
        y += BOARDS_GAP;
    }
}

// The coach's page: the hint, the look back and the mark of a game played with hints.
void drawCoachPage(int32_t w, int32_t foot) {
    int32_t y = BOARDS_TOP;
    y += paragraph(12, y, w - 24, foot,
                   tr("Stuck? Press H (Y on a controller) or choose Hint in the game menu: the coach frames the ball "
                      "it would move and its cell, with the path, until you move.")) +
         BOARDS_GAP;
    y += paragraph(12, y, w - 24, foot,
                   tr("Look Back, after a game or in the game menu, shows your three costliest moves: yours in red, "
                      "the coach's in yellow, and the points they cost.")) +
         BOARDS_GAP;
    paragraph(12, y, w - 24, foot, tr("A score made with hints has a yellow dot in the high scores."));
}

void ball(int colour, int32_t x, int32_t y) {
    // Relies on the ball sprites following each other in the order of the colour numbers. There is
    // no range check, so callers pass 0 to 8 or COLOUR_JOKER.
    drawSprite(SpriteId(SPRITE_FIRST_BALL + colour), x, y, DRAW_MASK, colourWhite(), -1);
}

void drawPage(int page) {
    const int32_t w = screenManager.layoutWidth;
    const int32_t foot = screenManager.layoutHeight - FOOT_RISE * screenManager.layoutScale;  // the buttons' top
    switch (page) {
        case 0:
            paragraph(10, 80, 100, 210,
                      tr("You can move one ball at a time. Try to create lines of 5 or more balls of the same color."));
            paragraph(10, 210, 220, foot,
                      tr("The lines can go in any direction including diagonals. When a line is formed, the balls are "
                         "removed!"));
            drawSpritePart(SPRITE_DESKTOP, INSTRUCTION_PICTURE.x, INSTRUCTION_PICTURE.y, INSTRUCTION_PICTURE.w,
                           INSTRUCTION_PICTURE.h, w / 2 + PICTURE_RIGHT_OF_CENTRE + PICTURE_SHADOW,
                           PICTURE_TOP + PICTURE_SHADOW, DRAW_OPAQUE | DRAW_TINT, colourBlack(), -1);
            drawSpritePart(SPRITE_DESKTOP, INSTRUCTION_PICTURE.x, INSTRUCTION_PICTURE.y, INSTRUCTION_PICTURE.w,
                           INSTRUCTION_PICTURE.h, w / 2 + PICTURE_RIGHT_OF_CENTRE, PICTURE_TOP, DRAW_OPAQUE,
                           colourWhite(), -1);
            break;
        case 1:
            paragraph(
                12, 65, w - 24, 140,
                tr("Each time you move one ball, new balls will appear on the game board. You must create lines to "
                   "stop the board filling up!"));
            paragraph(
                12, 140, w - 24, ZIGZAG_TOP,
                tr("As you move through the game levels, new ball colors will be introduced and more balls appear "
                   "on the board each turn."));
            for (int k = 0; k < BALL_COLOURS; ++k)
                ball(k, w / 2 + ZIGZAG_STEP * k - ZIGZAG_LEFT, ZIGZAG_TOP + ZIGZAG_DROP * (k % 2));
            break;
        case 2:
            paragraph(36, 65, w - 72, RUN_TOP,
                      tr("Make use of the Joker Balls to make up your lines. Joker Balls can be used in place of any "
                         "other colored ball."));
            for (int k = 0; k < RUN_LENGTH; ++k) ball(RUN_COLOUR, w / 2 + RUN_STEP * k - RUN_LEFT, RUN_TOP);
            ball(COLOUR_JOKER, w / 2 + JOKER_RIGHT_OF_CENTRE, RUN_TOP);
            break;
        case 3: drawBoardsPage(w, foot); break;
        case 4: drawCoachPage(w, foot); break;
        case 5:
            paragraph(12, 72, w - 24, 116, tr("Stop the board from filling up and try to reach Level 10!"));
            paragraph(12, 116, w - 24, KEY_HELP_TOP,
                      tr("This game feels quite hard at first but you will improve with every game. It just takes a "
                         "little practice! Also remember there is no penalty for taking your time, so just relax and "
                         "enjoy!"));
            // The desktop's keys and a game controller's buttons, for playing without a mouse.
            paragraph(12, KEY_HELP_TOP, w - 24, PAD_HELP_TOP,
                      tr("Keys: arrows, Enter or Space to pick and place, P pause, Esc menu, Backspace undo"));
            paragraph(12, PAD_HELP_TOP, w - 24, foot,
                      tr("Controller: A pick and place, B back, X undo, Y hint, Start pause"));
            break;
        default: break;
    }
}

// Turns to the page one step away; the arrow that leads off the end is
// greyed and the focus moves to the other one.
void turnPage(int step) {
    const int next = instructionPage + step;
    if (next < 0 || next >= INSTRUCTION_PAGES) return;
    beginTransition();
    instructionPage = next;
    setPagingArrows(INSTRUCTIONS_SLOT_PREVIOUS, INSTRUCTIONS_SLOT_NEXT, next == 0, next == INSTRUCTION_PAGES - 1);
    playEffect(GAME_SOUND_PAGE_TURN, 0);
}

}  // namespace

bool enterInstructions(uint8_t) {
    const int16_t w = screenManager.layoutWidth, h = screenManager.layoutHeight, s = screenManager.layoutScale;
    addButton(INSTRUCTIONS_SLOT_PREVIOUS, int16_t(ARROW_INSET * s), int16_t(ARROW_TOP * s), ARROW_PIECES, "<",
              WIDGET_SHOWN | WIDGET_DISABLED);
    addButton(INSTRUCTIONS_SLOT_NEXT, int16_t(w - ARROW_INSET * s), int16_t(ARROW_TOP * s), ARROW_PIECES, ">",
              WIDGET_SHOWN);
    setFocus(INSTRUCTIONS_SLOT_NEXT);
    addButton(INSTRUCTIONS_SLOT_BACK, int16_t(w / 2 + BACK_RIGHT_OF_CENTRE * s), int16_t(h - FOOT_RISE * s),
              BACK_PIECES, tr("Back"), WIDGET_SHOWN);
    setBackWidget(INSTRUCTIONS_SLOT_BACK);
    addButton(INSTRUCTIONS_SLOT_EXAMPLE, int16_t(w / 2 - EXAMPLE_LEFT_OF_CENTRE * s), int16_t(h - FOOT_RISE * s),
              EXAMPLE_PIECES, tr("Watch Example"), WIDGET_SHOWN);
    // Has to agree with the states given above: "<" greyed and ">" enabled fit the first page
    // only.
    instructionPage = 0;
    return true;
}

void runInstructions() {
    drawBackdrop();
    char heading[64];
    // The page is stored from 0 but shown from 1, hence the added one.
    formatText(heading, sizeof heading, tr("Instructions (%d/%d)"), instructionPage + 1, INSTRUCTION_PAGES);
    drawText(screenManager.layoutWidth / 2, HEADING_TOP * screenManager.layoutScale, heading, TEXT_CENTRE | TEXT_SHADOW,
             colourWhite(), -1);
    drawPage(instructionPage);

    switch (takeWidgetSelection()) {
        case INSTRUCTIONS_SLOT_PREVIOUS: turnPage(-1); break;
        case INSTRUCTIONS_SLOT_NEXT: turnPage(+1); break;
        case INSTRUCTIONS_SLOT_BACK:
            fadeToScreen(SCREEN_TITLE);
            playEffect(GAME_SOUND_WOBBLE_2, 0);
            break;
        // When an example with this return value ends, showEnd switches to SCREEN_INSTRUCTIONS
        // instead of the Title, and enterInstructions then starts at the first page again.
        case INSTRUCTIONS_SLOT_EXAMPLE: watchExampleGame(EXAMPLE_RETURN_INSTRUCTIONS); break;
        default: break;
    }
}

void dumpInstructions(std::string& json) { appendJsonInt(json, "instructionPage", instructionPage); }

}  // namespace br
