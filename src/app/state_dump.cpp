// The state dump: see state_dump.h.
#include "app/state_dump.h"

#include <cstdio>

#include "base/tracked_memory.h"
#include "frame/hints.h"
#include "frame/input.h"
#include "frame/screen_manager.h"
#include "frame/settings.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "screens/game_over_screen.h"
#include "screens/high_scores_screen.h"
#include "screens/instructions_screen.h"
#include "sound/sound_playback.h"
#include "ui/hint_banner.h"
#include "ui/notice.h"
#include "ui/on_screen_keyboard.h"
#include "ui/widgets.h"

namespace br {

void (*extendStateDump)(std::string& json) = nullptr;

namespace {

void appendString(std::string& out, const char* text) {
    out += '"';
    for (const char* c = text; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u == '"' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u < 0x20 || u >= 0x7F) {
            // Control and non-ASCII bytes as code points of the same value, so
            // that every byte of a name survives and the text stays valid JSON.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += char(u);
        }
    }
    out += '"';
}

void appendKey(std::string& out, const char* key) {
    if (out.back() != '{' && out.back() != '[') out += ',';
    appendString(out, key);
    out += ':';
}

void appendInt(std::string& out, const char* key, int64_t value) {
    appendKey(out, key);
    out += std::to_string(value);
}

void appendBool(std::string& out, const char* key, bool value) {
    appendKey(out, key);
    out += value ? "true" : "false";
}

void appendWidgets(std::string& out) {
    appendKey(out, "widgets");
    out += '[';
    for (int slot = 0; slot < WIDGET_COUNT; ++slot) {
        const UiWidget* w = widgetAt(slot);
        if (!w || !w->active) continue;
        if (out.back() != '[') out += ',';
        out += '{';
        appendInt(out, "slot", slot);
        appendKey(out, "kind");
        appendString(out, w->kind == WIDGET_TEXT_FIELD ? "textField" : "button");
        appendKey(out, "text");
        appendString(out, w->text);
        appendInt(out, "state", w->state);
        appendInt(out, "x", w->x);
        appendInt(out, "y", w->y);
        out += '}';
    }
    out += ']';
}

void appendGame(std::string& out) {
    appendKey(out, "game");
    out += '{';
    appendKey(out, "cells");
    out += '[';
    for (int row = 0; row < BOARD_SIZE; ++row) {
        out += row ? ",[" : "[";
        for (int col = 0; col < BOARD_SIZE; ++col) {
            if (col) out += ',';
            out += std::to_string(cellAt(col, row).colour);
        }
        out += ']';
    }
    out += ']';
    appendKey(out, "queue");
    out += '[';
    for (int i = 0; i < QUEUE_LENGTH; ++i) {
        if (i) out += ',';
        out += std::to_string(game.nextBalls[i].colour);
    }
    out += ']';
    appendInt(out, "score", game.score);
    appendInt(out, "pendingPoints", game.pendingPoints);
    appendInt(out, "lines", game.lines);
    appendInt(out, "level", game.level);
    appendInt(out, "levelProgress", game.levelProgress);
    appendInt(out, "ballsPerTurn", game.ballsPerTurn);
    appendInt(out, "coloursInPlay", game.coloursInPlay);
    appendKey(out, "selected");
    out += '[' + std::to_string(game.selectedCol) + ',' + std::to_string(game.selectedRow) + ']';
    appendKey(out, "boardCursor");
    out += '[' + std::to_string(game.boardCursorCol) + ',' + std::to_string(game.boardCursorRow) + ']';
    appendInt(out, "humanPlaying", game.humanPlaying);
    appendInt(out, "exampleMoves", game.exampleMoves);
    appendBool(out, "gameEnded", game.gameEnded);
    appendKey(out, "endMessage");
    appendString(out, game.endMessage);
    appendInt(out, "endKind", game.endKind);
    appendInt(out, "playTicks", game.playTicks);
    out += '}';
}

void appendOptions(std::string& out) {
    appendKey(out, "options");
    out += '{';
    for (int i = 0; i < OPTION_COUNT; ++i) {
        appendKey(out, OPTION_KEYS[i]);
        const int32_t v = optionValue[i];
        appendString(out, v >= 0 && v < OPTION_VALUE_SLOTS ? OPTION_NAMES[i][v] : "");
    }
    out += '}';
}

void appendHints(std::string& out) {
    appendKey(out, "hints");
    out += '[';
    for (int slot = 0; slot < HINT_SLOTS; ++slot) {
        if (!hints[slot].hasText) continue;
        if (out.back() != '[') out += ',';
        out += '{';
        appendInt(out, "slot", slot);
        appendInt(out, "shown", hints[slot].shownCount);
        appendInt(out, "pending", hints[slot].pending);
        out += '}';
    }
    out += ']';
    appendInt(out, "hintOnShow", hintOnShow());
    appendKey(out, "notice");
    appendString(out, noticeOnShow());
}

void appendHighScores(std::string& out) {
    appendKey(out, "highScores");
    out += '[';
    for (int32_t rank = 0; rank < highScores.capacity; ++rank) {
        if (rank) out += ',';
        out += '{';
        appendKey(out, "name");
        appendString(out, entryString(rank, 0));
        appendInt(out, "score", entryValue(rank, 0));
        appendInt(out, "level", entryValue(rank, 1));
        appendInt(out, "lines", entryValue(rank, 2));
        out += '}';
    }
    out += ']';
}

void appendSounds(std::string& out) {
    appendKey(out, "sounds");
    out += '[';
    int count = 0;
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
    appendInt(out, "time", timeMs);
    appendInt(out, "screen", appContext.currentScreen);
    appendKey(out, "screenName");
    appendString(out, appContext.currentScreen < SCREEN_COUNT ? SCREEN_NAMES[appContext.currentScreen] : "");
    appendBool(out, "firstPlays", game.firstPlays);
    appendInt(out, "difficulty", game.difficulty);
    appendKey(out, "playerName");
    appendString(out, playerName);
    appendBool(out, "newHighScore", newHighScore);
    appendWidgets(out);
    appendBool(out, "keyboardPlay", keyboardPlay());
    appendInt(out, "focus", focusSlot() < NO_FOCUS ? focusSlot() : -1);
    appendInt(out, "keyCursor", onScreenKeyboard.cursorKey);
    appendGame(out);
    appendInt(out, "instructionPage", instructionPage);
    appendBool(out, "confirmReset", confirmReset);
    appendOptions(out);
    appendHighScores(out);
    appendHints(out);
    appendSounds(out);
    // The tracked memory, so that a long run can show it does not grow.
    appendKey(out, "memory");
    out += '{';
    appendInt(out, "blocks", liveBlockCount());
    appendInt(out, "bytes", int64_t(liveBlockBytes()));
    out += '}';
    if (extendStateDump) extendStateDump(out);
    out += "}\n";
    return out;
}

bool writeStateDump(const char* path, uint32_t timeMs) {
    const std::string text = formatStateDump(timeMs);
    std::FILE* f = std::fopen(path, "wb");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "beadranks: cannot write %s\n", path);
    return ok;
}

}  // namespace br
