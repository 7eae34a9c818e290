// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: any bytes as the file of --script, read by the loader the
// headless back end uses. A script that is accepted must keep the format's
// rules (timed entries in order, never mixed with a recording's, typed
// characters single bytes), every message must read back the same from the
// text the recorder writes for it, and the script player must hand out every
// entry and then stop.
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

void checkFormatRules(const InputScript& script) {
    uint32_t lastTime = 0;
    for (const ScriptEntry& e : script.entries) {
        if (script.recorded && e.kind == ScriptEntry::Kind::Timed) std::abort();
        if (!script.recorded && e.kind != ScriptEntry::Kind::Timed) std::abort();
        if (e.kind == ScriptEntry::Kind::Timed && e.at < lastTime) std::abort();
        if (e.kind == ScriptEntry::Kind::Timed) lastTime = e.at;
        if (e.kind == ScriptEntry::Kind::Tick || e.kind == ScriptEntry::Kind::Seed) continue;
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
// entry must come out, in order, a seed as the value it holds.
void playThrough(const InputScript& script) {
    ScriptPlayer player;
    player.load(&script);
    HeadlessWindowSystem window(player);
    window.createWindow("fuzz", 240, 320);
    size_t messages = 0, delivered = 0, steps = 0;
    for (const ScriptEntry& e : script.entries)
        messages += e.kind != ScriptEntry::Kind::Tick && e.kind != ScriptEntry::Kind::Seed;
    const size_t limit = 4 * script.entries.size() + 8;
    Message m;
    while (!player.finished() && steps++ < limit) {
        if (window.pollMessage(m)) {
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
    if (!script.recorded)
        while (window.pollMessage(m)) ++delivered;
    if (!player.finished() || player.diverged() || delivered != messages) std::abort();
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
