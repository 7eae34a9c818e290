// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coach's hint: see coach_hint.h.
#include "screens/coach_hint.h"

#include "base/catalog.h"
#include "base/json_text.h"
#include "base/run_reset.h"
#include "game/board_drawing.h"
#include "game/board_rules.h"
#include "game/coach.h"
#include "game/game_state.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "stage/frame_demand.h"
#include "stage/screen_manager.h"

namespace br {

namespace {

// Where "Thinking..." and "No move left" stand: over the board's top edge.
constexpr int32_t NOTE_Y = 58;

// One hint at a time, shared by all the functions below. state says which other fields hold good:
// asked from the moment of asking, the move, path, steps and colour only under COACH_HINT_SHOWN.
// Otherwise they may be left over from an earlier hint.
struct CoachHint {
    CoachHintState state;
    SeenPosition asked;  // the position the hint is for
    CoachMove move;
    // Copied out of movePath, so that a later path search cannot change the hint being shown.
    PathStep path[MOVE_PATH_CAPACITY];
    int steps;
    int8_t colour;
};
CoachHint hint{};

// Compares ball colours cell by cell and nothing else: a ball moved, added or removed makes the
// hint stale.
bool boardIsAsked() {
    for (int i = 0; i < cellCount(); ++i)
        if (hint.asked.cells[i] != game.cells[i].colour) return false;
    return true;
}

// Runs in the same frame as runCoachHint's board check, so the path found now fits the position
// the coach thought about.
void showAnswer() {
    const CoachAdvice advice = coachAdvice();
    if (!advice.found) {
        hint.state = COACH_HINT_NO_MOVE;
        return;
    }
    hint.move = advice.move;
    hint.colour = hint.asked.cells[cellIndex(advice.move.fromCol, advice.move.fromRow)];
    hint.steps = findPath(advice.move.fromCol, advice.move.fromRow, advice.move.toCol, advice.move.toRow);
    for (int i = 0; i < hint.steps; ++i) hint.path[i] = movePath[i];
    hint.state = COACH_HINT_SHOWN;
    // Stops at 65535 instead of wrapping to 0, which the GameOver screen would take for a game
    // without hints. An answer of no move has returned above and is not counted.
    game.hintsUsed = uint16_t(game.hintsUsed < UINT16_MAX ? game.hintsUsed + 1 : UINT16_MAX);
}

}  // namespace

void askForCoachHint() {
    if (!game.humanPlaying || game.gameEnded) return;
    if (hint.state != COACH_HINT_NONE && boardIsAsked()) return;  // this position's hint is on its way or shown
    hint.asked = seenPosition();
    hint.state = COACH_HINT_THINKING;
    startCoachSearch(hint.asked);
    needEveryFrame();  // the thinking starts with the next frame, even on a board at rest
}

void runCoachHint() {
    if (hint.state == COACH_HINT_NONE) return;
    // Checked before any thinking, so that an answer for an older board is never shown or counted.
    if (game.gameEnded || !boardIsAsked()) {
        dropCoachHint();
        return;
    }
    if (hint.state != COACH_HINT_THINKING) return;
    needEveryFrame();  // each frame that thinks asks for the next
    if (thinkCoachSearch(COACH_WORK_PER_FRAME)) showAnswer();
}

void drawCoachHint() {
    switch (hint.state) {
        case COACH_HINT_THINKING:
            drawText(SCREEN_WIDTH / 2, NOTE_Y, tr("Thinking..."), TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
            break;
        case COACH_HINT_NO_MOVE:
            drawText(SCREEN_WIDTH / 2, NOTE_Y, tr("No ball can move"), TEXT_CENTRE | TEXT_SHADOW, colourWhite(), -1);
            break;
        case COACH_HINT_SHOWN: drawMoveMarks(hint.colour, hint.path, hint.steps, hint.move, coachColour()); break;
        default: break;
    }
}

CoachHintState coachHintState() { return hint.state; }

// Changing the state is enough: runCoachHint then returns before giving the search more work, and
// the next request starts a new one.
void dropCoachHint() { hint.state = COACH_HINT_NONE; }

void dumpCoachHint(std::string& json) {
    appendJsonKey(json, "coachHint");
    json += '{';
    // Indexed by CoachHintState, so the order must follow the enum: COACH_HINT_NO_MOVE is 3 and
    // gives "noMove".
    static const char* const STATES[] = {"none", "thinking", "shown", "noMove"};
    appendJsonKey(json, "state");
    appendJsonString(json, STATES[hint.state]);
    if (hint.state == COACH_HINT_SHOWN) {
        appendJsonKey(json, "from");
        json += '[' + std::to_string(hint.move.fromCol) + ',' + std::to_string(hint.move.fromRow) + ']';
        appendJsonKey(json, "to");
        json += '[' + std::to_string(hint.move.toCol) + ',' + std::to_string(hint.move.toRow) + ']';
    }
    appendJsonInt(json, "hintsUsed", game.hintsUsed);
    json += '}';
}

namespace {
// Clears every field, not just the state as dropCoachHint does, so nothing carries over from an
// earlier run.
const ResetHook moduleReset([] { hint = CoachHint{}; });
}  // namespace

}  // namespace br
