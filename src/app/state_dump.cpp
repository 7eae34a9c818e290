// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state dump: see state_dump.h.
#include "app/state_dump.h"

#include <cstdio>

#include "base/json_text.h"
#include "base/tracked_memory.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/hint_marks.h"
#include "sound/sound_playback.h"
#include "stage/hints.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "ui/hint_banner.h"
#include "ui/notice.h"
#include "ui/on_screen_keyboard.h"
#include "ui/widgets.h"

namespace br {

// Builds one JSON text from the game's global state and writes it to a file on request.
// formatStateDump opens the outer object and passes the same string through the append helpers,
// which close their own brackets and leave the outer object open for the next. This hook, when
// set, runs last, just before the final brace. writeStateDump formats the text, saves it and
// reports whether all of it was written.
void (*extendStateDump)(std::string& json) = nullptr;

namespace {

// Inactive widgets are left out, so a widget's position in the array is not its slot; the slot
// number is written with it.
void appendWidgets(std::string& out) {
    appendJsonKey(out, "widgets");
    out += '[';
    for (int slot = 0; slot < WIDGET_COUNT; ++slot) {
        const UiWidget* w = widgetAt(slot);
        if (!w || !w->active) continue;
        // The loop index cannot tell whether a comma is due, since earlier slots may have been
        // skipped. A last character of '[' means that nothing has been written yet.
        if (out.back() != '[') out += ',';
        out += '{';
        appendJsonInt(out, "slot", slot);
        appendJsonKey(out, "kind");
        appendJsonString(out, w->kind == WIDGET_TEXT_FIELD ? "textField" : "button");
        appendJsonKey(out, "text");
        appendJsonString(out, w->text);
        appendJsonInt(out, "state", w->state);
        appendJsonInt(out, "x", w->x);
        appendJsonInt(out, "y", w->y);
        out += '}';
    }
    out += ']';
}

void appendGame(std::string& out) {
    appendJsonKey(out, "game");
    out += '{';
    appendJsonKey(out, "cells");
    out += '[';
    // Rows are the outer array, so a reader finds a ball's colour at cells[row][col], while cellAt
    // takes the column first.
    for (int row = 0; row < boardRows(); ++row) {
        out += row ? ",[" : "[";
        for (int col = 0; col < boardColumns(); ++col) {
            if (col) out += ',';
            out += std::to_string(cellAt(col, row).colour);
        }
        out += ']';
    }
    out += ']';
    appendJsonKey(out, "queue");
    out += '[';
    for (int i = 0; i < QUEUE_LENGTH; ++i) {
        if (i) out += ',';
        out += std::to_string(game.nextBalls[i].colour);
    }
    out += ']';
    appendJsonInt(out, "score", game.score);
    appendJsonInt(out, "pendingPoints", game.pendingPoints);
    appendJsonInt(out, "lines", game.lines);
    appendJsonInt(out, "level", game.level);
    appendJsonInt(out, "levelProgress", game.levelProgress);
    appendJsonInt(out, "ballsPerTurn", game.ballsPerTurn);
    appendJsonInt(out, "coloursInPlay", game.coloursInPlay);
    appendJsonKey(out, "selected");
    // Column first, the other way round from the indexing of "cells".
    out += '[' + std::to_string(game.selectedCol) + ',' + std::to_string(game.selectedRow) + ']';
    appendJsonKey(out, "boardCursor");
    out += '[' + std::to_string(game.boardCursorCol) + ',' + std::to_string(game.boardCursorRow) + ']';
    appendJsonInt(out, "humanPlaying", game.humanPlaying);
    appendJsonInt(out, "exampleMoves", game.exampleMoves);
    appendJsonBool(out, "gameEnded", game.gameEnded);
    appendJsonKey(out, "endMessage");
    appendJsonString(out, game.endMessage);
    appendJsonInt(out, "endKind", game.endKind);
    appendJsonInt(out, "playTicks", game.playTicks);
    // The coming balls' landing cells, [col, row] each, where the rule set shows them.
    appendJsonKey(out, "landing");
    out += '[';
    for (int i = 0; i < MAX_BALLS_PER_TURN; ++i) {
        const int cell = game.landing[i];
        // A negative entry holds no cell and is skipped, so the array may be shorter than
        // MAX_BALLS_PER_TURN, or empty.
        if (cell < 0) continue;
        if (out.back() != '[') out += ',';
        // Cells are numbered down the columns: column times the number of rows, plus row. With 9
        // rows, cell 32 gives [3,5], since 32 / 9 is 3 with 5 left over.
        out += '[' + std::to_string(cell / boardRows()) + ',' + std::to_string(cell % boardRows()) + ']';
    }
    out += ']';
    out += '}';
}

// The rule set played and where its board lies on the screen, so that tests
// and tools aim at cells without knowing the layout.
void appendBoard(std::string& out) {
    appendJsonKey(out, "board");
    out += '{';
    // One copy of the layout serves all the position fields, while the key and run length come
    // from the rule set itself.
    const BoardLayout layout = boardLayout();
    appendJsonKey(out, "rules");
    appendJsonString(out, rules().key);
    appendJsonInt(out, "columns", layout.columns);
    appendJsonInt(out, "rows", layout.rows);
    appendJsonInt(out, "left", layout.left);
    appendJsonInt(out, "top", layout.top);
    appendJsonInt(out, "cell", layout.cell);
    appendJsonInt(out, "runLength", rules().runLength);
    out += '}';
}

void appendOptions(std::string& out) {
    appendJsonKey(out, "options");
    out += '{';
    for (int i = 0; i < OPTION_COUNT; ++i) {
        appendJsonKey(out, OPTION_KEYS[i]);
        const int32_t v = optionValue[i];
        // Options are written by the name of their value, not its number. A value outside the name
        // table gives an empty string instead of reading past the row.
        appendJsonString(out, v >= 0 && v < OPTION_VALUE_SLOTS ? OPTION_NAMES[i][v] : "");
    }
    out += '}';
}

void appendHints(std::string& out) {
    appendJsonKey(out, "hints");
    out += '[';
    for (int slot = 0; slot < HINT_SLOTS; ++slot) {
        // Only slots that have a text are listed, each with its slot number because gaps are
        // possible.
        if (!hints[slot].hasText) continue;
        if (out.back() != '[') out += ',';
        out += '{';
        appendJsonInt(out, "slot", slot);
        appendJsonInt(out, "shown", hints[slot].shownCount);
        appendJsonInt(out, "pending", hints[slot].pending);
        out += '}';
    }
    out += ']';
    appendJsonInt(out, "hintOnShow", hintOnShow());
    appendJsonKey(out, "notice");
    appendJsonString(out, noticeOnShow());
}

void appendHighScores(std::string& out) {
    appendJsonKey(out, "highScores");
    out += '[';
    // Runs over the table's whole capacity, so the array length does not tell how many results
    // were made; array index and rank are the same.
    for (int32_t rank = 0; rank < highScores.capacity; ++rank) {
        if (rank) out += ',';
        out += '{';
        appendJsonKey(out, "name");
        appendJsonString(out, entryString(rank, 0));
        // The second argument picks the entry's number: 0 is the score, 1 the level, 2 the lines.
        // The "hints" key below is written only when its count is not zero, so readers must allow
        // for its absence.
        appendJsonInt(out, "score", entryValue(rank, 0));
        appendJsonInt(out, "level", entryValue(rank, 1));
        appendJsonInt(out, "lines", entryValue(rank, 2));
        // A result made with the coach's hints says how many.
        if (const int32_t hints = entryHints(rank)) appendJsonInt(out, "hints", hints);
        out += '}';
    }
    out += ']';
}

void appendSounds(std::string& out) {
    appendJsonKey(out, "sounds");
    out += '[';
    int count = 0;
    // The call sets count to the number of starts it returns; each becomes a pair of time in
    // milliseconds and sound slot.
    const SoundStart* starts = soundStarts(count);
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += '[' + std::to_string(starts[i].ms) + ',' + std::to_string(starts[i].slot) + ']';
    }
    out += ']';
}

}  // namespace

std::string formatStateDump(uint32_t timeMs) {
    std::string out = "{";
    appendJsonInt(out, "time", timeMs);
    appendJsonInt(out, "screen", screenManager.currentScreen);
    appendJsonKey(out, "screenName");
    // The bound is checked before the lookup, so a screen number at or past SCREEN_COUNT gives an
    // empty name while "screen" still shows the number.
    appendJsonString(out, screenManager.currentScreen < SCREEN_COUNT ? SCREEN_NAMES[screenManager.currentScreen] : "");
    appendJsonBool(out, "firstPlays", game.firstPlays);
    appendJsonInt(out, "difficulty", game.difficulty);
    appendBoard(out);
    appendJsonKey(out, "playerName");
    appendJsonString(out, playerName);
    appendWidgets(out);
    appendJsonBool(out, "keyboardPlay", keyboardPlay());
    // Slots from NO_FOCUS up are written as -1, so readers need not know that constant.
    appendJsonInt(out, "focus", focusSlot() < NO_FOCUS ? focusSlot() : -1);
    appendJsonInt(out, "keyCursor", onScreenKeyboard.cursorKey);
    appendGame(out);
    dumpScreenStates(out);
    appendOptions(out);
    appendHighScores(out);
    appendHints(out);
    appendSounds(out);
    // The tracked memory, so that a long run can show it does not grow.
    appendJsonKey(out, "memory");
    out += '{';
    appendJsonInt(out, "blocks", liveBlockCount());
    appendJsonInt(out, "bytes", int64_t(liveBlockBytes()));
    out += '}';
    // Must stay ahead of the closing brace, because the hook adds members to the still open outer
    // object.
    if (extendStateDump) extendStateDump(out);
    out += "}\n";
    return out;
}

bool writeStateDump(const char* path, uint32_t timeMs) {
    const std::string text = formatStateDump(timeMs);
    std::FILE* f = std::fopen(path, "wb");
    // A failed open leaves ok false without touching the null file; a short write counts as a
    // failure too.
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered bytes may reach the disk only at the close, so a full disk can first show here. The
    // file is closed even after a failed write, and a good close does not turn ok back to true.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "beadranks: cannot write %s\n", path);
    return ok;
}

}  // namespace br
