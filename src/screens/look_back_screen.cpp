// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Look Back screen: see look_back_screen.h.
#include "screens/look_back_screen.h"

#include "base/catalog.h"
#include "base/json_text.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "game/board_drawing.h"
#include "game/board_rules.h"
#include "game/game_state.h"
#include "game/look_back.h"
#include "game/move_log.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "screens/game_over_screen.h"
#include "stage/frame_demand.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "ui/menu_furniture.h"
#include "ui/widgets.h"

namespace br {

namespace {

// These positions go to the drawing and widget calls as they stand, with no layoutScale factor,
// unlike those of the Options screen.
constexpr int32_t HEADING_Y = 3, MOVE_Y = 17, POINTS_Y = 29, HORIZON_Y = 41, LEGEND_Y = 53;
constexpr int32_t MIDDLE_Y = 160;
constexpr int32_t FOOT_Y = 292, ARROW_INSET = 25;
constexpr int16_t ARROW_PIECES = 2, BACK_PIECES = 4;
constexpr int32_t LEGEND_SHIFT = 60;  // each legend's centre from the screen's
constexpr uint8_t SHADOWED_CENTRE = TEXT_CENTRE | TEXT_SHADOW;
constexpr uint8_t NORMAL = WIDGET_SHOWN;

// A move's path kept for drawing; only the first steps entries of path hold anything.
struct ShownMove {
    PathStep path[MOVE_PATH_CAPACITY];
    int steps;
};

// What the screen keeps between frames. page counts from 0, and the two ShownMove records belong
// to the page named by pathsOf, not necessarily to the page just turned to.
struct LookBackScreen {
    uint8_t from;  // a LookBackFrom
    int page;
    int pathsOf;  // the page whose paths are below, -1 none
    ShownMove made, coach;
};
LookBackScreen screen{};

uint16_t madeColour() { return makeColour(255, 70, 60); }

void drawCentred(int32_t y, const char* text, uint16_t colour) {
    drawText(SCREEN_WIDTH / 2, y, text, SHADOWED_CENTRE, colour, -1);
}

// The path of a move on the board before it.
void findPathOf(const SeenPosition& before, CoachMove move, ShownMove& shown) {
    // The search leaves its path in the shared movePath, so it is copied out here before the
    // search for the other move runs.
    shown.steps = findPathOn(before.cells, move.fromCol, move.fromRow, move.toCol, move.toRow);
    for (int i = 0; i < shown.steps; ++i) shown.path[i] = movePath[i];
}

// Runs in each frame once the look back is done, but searches only when the page has changed. The
// second test covers an empty list, where even page 0 has no costly move to read.
void findPathsOfPage() {
    if (screen.pathsOf == screen.page || screen.page >= costlyMoveCount()) return;
    const CostlyMove& c = costlyMove(screen.page);
    // Both moves are searched on the board as it stood before the move, since the cells have
    // changed by the time the player looks back.
    const SeenPosition& before = loggedMove(c.logIndex).before;
    findPathOf(before, c.made, screen.made);
    findPathOf(before, c.coach, screen.coach);
    screen.pathsOf = screen.page;
}

void drawMove(const SeenPosition& before, CoachMove move, const ShownMove& shown, uint16_t colour) {
    drawMoveMarks(before.cells[cellIndex(move.fromCol, move.fromRow)], shown.path, shown.steps, move, colour);
}

// Expects findPathsOfPage to have run for this page earlier in the frame. The coach's marks are
// drawn last, so they lie on top where the two moves share cells.
void drawPage(const CostlyMove& c) {
    const SeenPosition& before = loggedMove(c.logIndex).before;
    drawStillBoard(before.cells, before.level);
    drawMove(before, c.made, screen.made, madeColour());
    drawMove(before, c.coach, screen.coach, coachColour());
    char line[96];
    // TRANSLATORS: the look back: the move's number in the game, then which of the costly moves this page is.
    formatText(line, sizeof line, tr("Move %d (%d of %d)"), int(c.number), screen.page + 1, costlyMoveCount());
    drawCentred(MOVE_Y, line, colourWhite());
    // Adding a half before the cut to int rounds a positive difference to the nearest whole: 8.25
    // becomes 8.75 and shows 8, 8.5 becomes 9.0 and shows 9.
    const int points = int(c.coachPoints - c.madePoints + 0.5f);
    // TRANSLATORS: the look back: the points the coach's move could have brought more than the player's.
    formatText(line, sizeof line, tr("The coach's move: %d points more"), points);
    drawCentred(POINTS_Y, line, colourWhite());
    formatText(line, sizeof line, tr("over the next %d moves"), LOOK_BACK_HORIZON);
    drawCentred(HORIZON_Y, line, colourWhite());
    drawText(SCREEN_WIDTH / 2 - LEGEND_SHIFT, LEGEND_Y, tr("Your move"), SHADOWED_CENTRE, madeColour(), -1);
    // TRANSLATORS: the look back's legend: the coach's move, framed in yellow (beside "Your move", in red).
    drawText(SCREEN_WIDTH / 2 + LEGEND_SHIFT, LEGEND_Y, tr("The coach's move"), SHADOWED_CENTRE, coachColour(), -1);
}

// A step off either end does nothing, without sound or transition. The paths are left alone:
// pathsOf no longer matches the page, so the next frame finds the new ones.
void turnPage(int step) {
    const int next = screen.page + step;
    if (next < 0 || next >= costlyMoveCount()) return;
    beginTransition();
    screen.page = next;
    playEffect(GAME_SOUND_PAGE_TURN, 0);
}

// The menu's enter handler knows this screen as one it can be entered from: it records the game
// afresh and adds its buttons again.
void goBack() {
    beginTransition();
    playEffect(GAME_SOUND_WOBBLE_2, 0);
    if (screen.from == LOOK_BACK_FROM_MENU)
        switchScreen(SCREEN_IN_GAME_MENU);
    else
        switchScreen(SCREEN_GAME_OVER, GAME_OVER_AGAIN);
}

}  // namespace

bool enterLookBack(uint8_t from) {
    screen = LookBackScreen{};
    screen.from = from;
    // The fresh record has page 0 and pathsOf 0, which would pass for paths already found; -1
    // makes the first page search for its own.
    screen.pathsOf = -1;
    const int16_t w = SCREEN_WIDTH;
    addButton(LOOK_BACK_SLOT_BACK, int16_t(w / 2), int16_t(FOOT_Y), BACK_PIECES, tr("Back"), NORMAL);
    addButton(LOOK_BACK_SLOT_PREVIOUS, int16_t(ARROW_INSET), int16_t(FOOT_Y), ARROW_PIECES, "<", NORMAL);
    addButton(LOOK_BACK_SLOT_NEXT, int16_t(w - ARROW_INSET), int16_t(FOOT_Y), ARROW_PIECES, ">", NORMAL);
    setBackWidget(LOOK_BACK_SLOT_BACK);
    // Back takes the focus because the arrows are greyed until the look back is done and has more
    // than one page.
    setFocus(LOOK_BACK_SLOT_BACK);
    startLookBack();
    return true;
}

void runLookBack() {
    // Takes one step of the work a frame, and none once it is done. A step that finishes it
    // answers true, so the result is drawn in the same frame.
    const bool done = lookBackDone() || stepLookBack();
    // The work advances only when a frame runs, so frames are asked for until it ends.
    if (!done) needEveryFrame();
    if (done) findPathsOfPage();
    const bool pages = done && costlyMoveCount() > 1;
    // With three costly moves, page 0 greys the left arrow and page 2 the right one, as 2 + 1
    // reaches 3. With one or none, both stay grey.
    setPagingArrows(LOOK_BACK_SLOT_PREVIOUS, LOOK_BACK_SLOT_NEXT, !pages || screen.page == 0,
                    !pages || screen.page + 1 >= costlyMoveCount());

    drawBackdrop();
    drawCentred(HEADING_Y, tr("Look Back"), colourWhite());
    char line[64];
    if (!done) {
        formatText(line, sizeof line, tr("Looking back... %d%%"), lookBackProgress());
        drawCentred(MIDDLE_Y, line, colourWhite());
    } else if (loggedMoveCount() == 0) {
        // Tested before the costly moves, because a game without moves has no costly ones either
        // and would get the wrong message.
        drawCentred(MIDDLE_Y, tr("No moves to look back on yet."), colourWhite());
    } else if (costlyMoveCount() == 0) {
        drawCentred(MIDDLE_Y, tr("The coach found no costly move."), colourWhite());
    } else {
        drawPage(costlyMove(screen.page));
    }

    // Taken after the drawing, so a turned page is first drawn in the next frame.
    switch (takeWidgetSelection()) {
        case LOOK_BACK_SLOT_BACK: goBack(); break;
        case LOOK_BACK_SLOT_PREVIOUS: turnPage(-1); break;
        case LOOK_BACK_SLOT_NEXT: turnPage(1); break;
        default: break;
    }
}

// Tells how the screen was last entered; leaving it does not clear the answer.
bool lookBackOverGame() { return screen.from == LOOK_BACK_FROM_MENU; }

void dumpLookBack(std::string& json) {
    appendJsonKey(json, "lookBack");
    json += '{';
    appendJsonBool(json, "done", lookBackDone());
    appendJsonInt(json, "progress", lookBackProgress());
    appendJsonInt(json, "page", screen.page);
    appendJsonKey(json, "moves");
    json += '[';
    for (int i = 0; i < costlyMoveCount(); ++i) {
        const CostlyMove& c = costlyMove(i);
        if (i > 0) json += ',';
        json += '{';
        appendJsonInt(json, "number", c.number);
        appendJsonKey(json, "made");
        // A move is written as column and row of its start, then of its goal: [2,3,5,3] goes from
        // column 2 to column 5 along row 3.
        json += '[' + std::to_string(c.made.fromCol) + ',' + std::to_string(c.made.fromRow) + ',' +
                std::to_string(c.made.toCol) + ',' + std::to_string(c.made.toRow) + ']';
        appendJsonKey(json, "coach");
        json += '[' + std::to_string(c.coach.fromCol) + ',' + std::to_string(c.coach.fromRow) + ',' +
                std::to_string(c.coach.toCol) + ',' + std::to_string(c.coach.toRow) + ']';
        // Rounded as in drawPage, so the dump and the screen give the same number.
        appendJsonInt(json, "pointsMore", int64_t(c.coachPoints - c.madePoints + 0.5f));
        json += '}';
    }
    json += ']';
    json += '}';
}

namespace {
// After a reset, from is 0, LOOK_BACK_FROM_GAME_OVER, so lookBackOverGame answers false.
const ResetHook moduleReset([] { screen = LookBackScreen{}; });
}  // namespace

}  // namespace br
