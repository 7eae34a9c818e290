// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wiring of the back ends for one run: see launch.h.
#include "app/launch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/main_loop.h"
#include "app/startup.h"
#include "app/state_dump.h"
#include "base/run_reset.h"
#include "base/version.h"
#include "game/game_state.h"
#include "platform/backend.h"
#include "platform/input_script.h"
#include "platform/instance.h"
#include "platform/languages.h"
#include "platform/wave_output.h"
#include "platform/window.h"

namespace br {

namespace {

// An absolute folder path ending in '/'.
bool absoluteFolder(const char* given, std::string& out) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(given, error);
    if (error) return false;
    out = path.lexically_normal().string();
    if (out.empty() || out.back() != '/') out += '/';
    return out.size() < 200;  // leaves room for the file names behind it
}

platform::RunBackend* captureBackend = nullptr;
platform::ScriptPlayer* capturePlayer = nullptr;
// The --state-at requests of the run and how many have been written (they
// come due in order of time).
ScreenshotRequest pendingDumps[MAX_SCREENSHOTS];
int dumpCount = 0;
bool dumpDone[MAX_SCREENSHOTS];

// Takes no clock reading of its own, so a recorded run replays unchanged.
void captureFrames() {
    if (!captureBackend || !capturePlayer) return;
    const uint32_t now = capturePlayer->now() - application.startTick;
    captureBackend->captureDue(now);
    for (int i = 0; i < dumpCount; ++i)
        if (!dumpDone[i] && pendingDumps[i].atMs <= now) {
            dumpDone[i] = true;
            writeStateDump(pendingDumps[i].path, now);
        }
}

// When the next capture or dump is due: a rest ends for it.
uint32_t nextCaptureDue() {
    uint32_t next = UINT32_MAX;
    for (int i = 0; i < dumpCount; ++i)
        if (!dumpDone[i] && pendingDumps[i].atMs < next) next = pendingDumps[i].atMs;
    if (captureBackend) {
        const uint32_t capture = captureBackend->nextCaptureDue();
        if (capture < next) next = capture;
    }
    return next;
}

// Where a timed script's cells go ("tap-cell 4 3"): the centre of that cell
// of the board in play as the entry is played, so a script aims at the same
// cell whatever rule set its run plays. The platform's script player asks
// this, knowing nothing of the board itself.
bool cellCentreInPlay(int32_t col, int32_t row, int32_t& x, int32_t& y) {
    if (!onBoard(col, row)) return false;
    const BoardLayout board = boardLayout();
    x = cellCentreX(board, col);
    y = cellCentreY(board, row);
    return true;
}

int dumpsPending() {
    int n = 0;
    for (int i = 0; i < dumpCount; ++i) n += !dumpDone[i];
    return n;
}

}  // namespace

int launchGame(const LaunchOptions& o, const LaunchBackends& makers) {
    // Every module as the program starts, so that a process can run the game
    // more than once (tests record a run and replay it).
    resetAllModules();
    if (!o.headless && (o.scriptPath || o.screenshotCount > 0 || o.stateDumpCount > 0)) {
        std::fprintf(stderr, "beadranks: --script, --screenshot-at and --state-at need --headless\n");
        return 2;
    }

    std::string saveDir;
    char defaultDir[256];
    const char* wanted = o.saveDir;
    if (!wanted && platform::defaultSaveFolder(defaultDir, sizeof defaultDir)) wanted = defaultDir;
    if (!wanted || !absoluteFolder(wanted, saveDir) || !platform::makeFolders(saveDir.c_str())) {
        std::fprintf(stderr, "beadranks: cannot use the save folder %s\n", wanted ? wanted : "(none: HOME is not set)");
        return 1;
    }
    std::string dataDir;
    if (o.dataDir && !absoluteFolder(o.dataDir, dataDir)) {
        std::fprintf(stderr, "beadranks: cannot use the data folder %s\n", o.dataDir);
        return 1;
    }

    platform::InstanceLock instance;
    if (!instance.acquire(saveDir.c_str())) {
        // That one is asked to raise its window. A Wayland desktop raises a window only when it
        // chooses to (XWayland's windows too), so there the player is told so.
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "beadranks: already running for %s; its window was asked to come to the front%s\n",
                     saveDir.c_str(), wayland && *wayland ? "; on Wayland the desktop decides whether it does" : "");
        return 0;
    }

    platform::InputScript script;
    platform::ScriptPlayer player;
    if (o.scriptPath) {
        char error[512];
        if (!platform::loadInputScript(o.scriptPath, script, error, sizeof error)) {
            std::fprintf(stderr, "beadranks: %s\n", error);
            return 2;
        }
        if (script.recorded && std::strcmp(script.version, GAME_VERSION) != 0)
            std::fprintf(stderr, "beadranks: warning: %s was recorded by version %s, this is %s\n", o.scriptPath,
                         script.version[0] ? script.version : "(unknown)", GAME_VERSION);
    }
    player.load(&script);
    player.placeCellsWith(cellCentreInPlay);
    if (o.headless && o.quitAtMs < 0 && !player.scriptCloses() && !script.recorded) {
        std::fprintf(stderr, "beadranks: a headless run needs --quit-at or a script that closes\n");
        return 2;
    }

    // The back end of this run: every part in one record, installed once.
    platform::BackendRequest request;
    request.title = GAME_NAME;
    request.scale = o.scale;
    request.mute = o.mute;
    request.instance = &instance;
    request.script = &player;
    request.rest = o.rest;
    const platform::BackendMaker make = o.headless ? makers.headless : makers.window;
    std::unique_ptr<platform::RunBackend> made = make ? make(request) : nullptr;
    if (!made) {
        std::fprintf(stderr, "beadranks: this program has no %s back end\n", o.headless ? "headless" : "window");
        return 2;
    }
    platform::Backend backend = made->parts;
    platform::InputRecorder recorder;
    // A replay shows the texts of the language it was recorded in; recordings from before
    // the game spoke other languages were English.
    std::string languages = platform::desktopLanguages();
    if (script.recorded) languages = script.languages[0] ? script.languages : "C";
    if (languages.empty()) languages = "C";
    if (o.recordPath && !recorder.open(o.recordPath, GAME_VERSION, backend.window->mayRest(), languages.c_str())) {
        std::fprintf(stderr, "beadranks: cannot write %s\n", o.recordPath);
        return 1;
    }
    if (o.headless) {
        for (int i = 0; i < o.screenshotCount; ++i) made->requestCapture(o.screenshots[i].atMs, o.screenshots[i].path);
        captureBackend = made.get();
        capturePlayer = &player;
        dumpCount = o.stateDumpCount;
        for (int i = 0; i < dumpCount; ++i) {
            pendingDumps[i] = o.stateDumps[i];
            dumpDone[i] = false;
        }
    }
    // Every clock reading of the run goes through the recorder.
    platform::RecordingClock clock(*backend.clock, recorder.active() ? &recorder : nullptr);
    backend.clock = &clock;
    if (recorder.active()) backend.window->setRecorder(&recorder);

    platform::installCloseSignals();
    platform::setLastChanceSave(saveBeforeAbruptEnd);
    const platform::Backend previousBackend = platform::installedBackend();
    platform::installBackend(backend);
    setSaveFolder(saveDir.c_str());
    setDataFolder(o.dataDir ? dataDir.c_str() : nullptr);
    setPreferredLanguages(languages.c_str());
    application.quitAtMs = o.quitAtMs;
    application.afterPresent = captureFrames;
    // A timed run's rests end for its captures; a replay rests where the recorded run did.
    if (!script.recorded) application.nextCapture = nextCaptureDue;

    const int code = runApplication();

    int result = code;
    if (player.diverged()) {
        std::fprintf(stderr, "beadranks: the replay of %s diverged at entry %zu\n", o.scriptPath, player.position());
        result = 3;
    }
    if (const platform::ScriptEntry* refused = player.refusedEntry()) {
        std::fprintf(stderr, "beadranks: %s:%u: the board in play has no cell %d %d (%d columns, %d rows)\n",
                     o.scriptPath, unsigned(refused->line), int(refused->message.x), int(refused->message.y),
                     boardColumns(), boardRows());
        result = 2;
    }
    // A start-up failure has named its cause in one line: captures it never came to are no news.
    const bool started = code == 0;
    if (started && captureBackend && captureBackend->capturesPending() > 0)
        std::fprintf(stderr, "beadranks: %d screenshot(s) were not reached before the program closed\n",
                     captureBackend->capturesPending());
    if (started && dumpsPending() > 0)
        std::fprintf(stderr, "beadranks: %d state dump(s) were not reached before the program closed\n",
                     dumpsPending());
    dumpCount = 0;
    if (o.rest && started)
        std::fprintf(stderr, "beadranks: %u frames run, %u skipped while resting\n", unsigned(application.framesRun),
                     unsigned(application.framesSkipped));

    platform::setLastChanceSave(nullptr);
    application.afterPresent = nullptr;
    application.nextCapture = nullptr;
    captureBackend = nullptr;
    backend.wave->close();
    platform::installBackend(previousBackend);
    capturePlayer = nullptr;
    recorder.close();
    return result;
}

}  // namespace br
