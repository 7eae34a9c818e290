// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as the file of --script, read by the loader the
// headless back end uses. A script that is accepted must keep the format's
// rules (timed entries in order, never mixed with a recording's, typed
// characters single bytes), every message must read back the same from the
// text the recorder writes for it, and the script player must hand out every
// entry and then stop. A cell's entries ("tap-cell 4 3") come out at the
// centre the cell hook gives, until one names a cell the hook's board has
// not: the run then ends there, closed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_file.h"
#include "platform/headless/headless_window.h"
#include "platform/input_script.h"

namespace {

using namespace br::platform;

bool sameMessage(const Message& a, const Message& b) {
    return a.type == b.type && a.param == b.param && a.x == b.x && a.y == b.y;
}

// The board the fuzzed scripts' cells are placed on: 9 x 9 cells of 24 from (12, 67).
constexpr int32_t FUZZ_COLUMNS = 9, FUZZ_ROWS = 9, FUZZ_LEFT = 12, FUZZ_TOP = 67, FUZZ_CELL = 24;
bool fuzzCellCentre(int32_t col, int32_t row, int32_t& x, int32_t& y) {
    if (col < 0 || row < 0 || col >= FUZZ_COLUMNS || row >= FUZZ_ROWS) return false;
    x = FUZZ_LEFT + FUZZ_CELL * col + FUZZ_CELL / 2;
    y = FUZZ_TOP + FUZZ_CELL * row + FUZZ_CELL / 2;
    return true;
}
bool onFuzzBoard(const ScriptEntry& e) {
    int32_t x = 0, y = 0;
    return !e.onCell || fuzzCellCentre(e.message.x, e.message.y, x, y);
}

bool isPointerMessage(MessageType type) {
    return type == MessageType::ButtonDown || type == MessageType::ButtonUp || type == MessageType::MouseMove;
}

void checkFormatRules(const InputScript& script) {
    uint32_t lastTime = 0;
    for (const ScriptEntry& e : script.entries) {
        if (script.recorded && e.kind == ScriptEntry::Kind::Timed) std::abort();
        if (!script.recorded && e.kind != ScriptEntry::Kind::Timed) std::abort();
        if (e.kind == ScriptEntry::Kind::Timed && e.at < lastTime) std::abort();
        if (e.kind == ScriptEntry::Kind::Timed) lastTime = e.at;
        if (e.line == 0) std::abort();  // every entry tells the line it came from
        if (e.kind == ScriptEntry::Kind::Tick || e.kind == ScriptEntry::Kind::Seed) continue;
        // A cell is a timed pointer message's, a column and a row a script may name.
        if (e.onCell) {
            if (script.recorded || !isPointerMessage(e.message.type)) std::abort();
            if (e.message.x < 0 || e.message.y < 0 || e.message.x > SCRIPT_CELL_LIMIT ||
                e.message.y > SCRIPT_CELL_LIMIT)
                std::abort();
            continue;
        }
        // A typed character is one byte of the program's Latin-1 text.
        if (e.message.type == MessageType::Char && e.message.param > 0xFF) std::abort();
        char text[64];
        formatMessage(e.message, text, sizeof text);
        InputScript again;
        char error[128];
        if (!parseScriptLine((std::string("take ") + text).c_str(), again, error, sizeof error)) std::abort();
        if (again.entries.size() != 1 || !sameMessage(again.entries[0].message, e.message)) std::abort();
    }
}

// Plays the script the way a headless run does: reads the clock when no
// message is due (or a key's release waits for the frame) and sleeps a frame;
// takes the launch noise where a recording holds it, as start-up does. Every
// entry must come out, in order, a seed as the value it holds, a cell's at the
// hook's point, up to the first cell off the hook's board: that one and those
// after it never come, a close does, and the player names the entry.
void playThrough(const InputScript& script) {
    ScriptPlayer player;
    player.load(&script);
    player.placeCellsWith(fuzzCellCentre);
    HeadlessWindowSystem window(player);
    window.createWindow("fuzz", 240, 320);
    size_t messages = 0, delivered = 0, steps = 0, refusedAt = script.entries.size();
    for (size_t i = 0; i < script.entries.size() && refusedAt == script.entries.size(); ++i) {
        const ScriptEntry& e = script.entries[i];
        if (!onFuzzBoard(e))
            refusedAt = i;
        else
            messages += e.kind != ScriptEntry::Kind::Tick && e.kind != ScriptEntry::Kind::Seed;
    }
    const size_t limit = 4 * script.entries.size() + 8;
    Message m;
    bool closed = false;  // by a refused cell
    while (!player.finished() && !closed && steps++ < limit) {
        if (window.pollMessage(m)) {
            if (player.refused()) {
                closed = m.type == MessageType::Close;
                if (!closed) std::abort();
                continue;
            }
            const ScriptEntry& e = script.entries[player.position() - 1];
            if (e.onCell) {
                int32_t x = 0, y = 0;
                fuzzCellCentre(e.message.x, e.message.y, x, y);
                if (m.type != e.message.type || m.param != e.message.param || m.x != x || m.y != y) std::abort();
            }
            ++delivered;
            continue;
        }
        if (player.position() < script.entries.size() &&
            script.entries[player.position()].kind == ScriptEntry::Kind::Seed) {
            uint32_t noise = 0;
            if (!player.launchNoise(noise) || noise != script.entries[player.position() - 1].at) std::abort();
            continue;
        }
        uint32_t noise = 0;
        if (player.launchNoise(noise)) std::abort();  // none where the script holds no seed next
        const uint32_t before = player.now();
        const uint32_t now = player.tickCount();
        if (!script.recorded && now != before) std::abort();
        // A timed script's clock jumps straight to the next entry's time (none
        // is left when only a held key release is still to come).
        const size_t next = player.position();
        const uint32_t due = script.recorded || next >= script.entries.size() ? 0 : script.entries[next].at;
        player.sleep(due > now ? due - now : 1);
    }
    // A timed script's last key release may still be held back for the next frame.
    if (!script.recorded && !player.refused())
        while (window.pollMessage(m)) ++delivered;
    if (refusedAt < script.entries.size()) {
        // The refused cell ends the run: a close, then nothing.
        if (!closed || player.refusedEntry() != &script.entries[refusedAt] || window.pollMessage(m)) std::abort();
        if (delivered != messages) std::abort();
        return;
    }
    if (!player.finished() || player.diverged() || player.refused() || delivered != messages) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = makeFuzzFolder() + "script.txt";
    writeFuzzFile(path, data, size);

    InputScript script;
    char error[512] = "";
    if (!loadInputScript(path.c_str(), script, error, sizeof error)) {
        if (!error[0]) std::abort();  // a refusal says why
        return 0;
    }
    if (script.version[sizeof script.version - 1] != 0) std::abort();
    checkFormatRules(script);
    playThrough(script);
    return 0;
}
