// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry point in a web page: the web back end installed once,
// then the game run one step at a time on the page's timer, since a page must
// return to the browser between frames. Each step takes every waiting message
// and runs one frame, as one turn of the desktop's main loop does, and asks to
// be called again when the next frame is due. When the game closes (the
// title's Exit) the page says so and offers to start it again.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/main_loop.h"
#include "app/startup.h"
#include "app/state_dump.h"
#include "base/catalog.h"
#include "base/clock.h"
#include "base/json_text.h"
#include "base/run_reset.h"
#include "base/version.h"
#include "platform/backend.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_page.h"
#include "platform/web/web_window.h"
#include "screens/game_screens.h"
#include "sound/sound_playback.h"
#include "stage/frame_demand.h"

namespace br {

namespace {

// The data files are packed into the page under /data; page.js mounts the
// browser's storage under /beadranks before the program starts.
constexpr char DATA_FOLDER[] = "/data/";
constexpr char SAVE_FOLDER[] = "/beadranks/";

std::unique_ptr<platform::RunBackend> page;  // the page's back end, made at the first start
uint32_t lastFrameMs = 0;                    // the last frame's time since start, for the state dump
bool stepping = false;
#ifndef BEADRANKS_WEB_ASYNCIFY
// Each step asked for carries a number; only the last one asked for runs, so
// that a step still waiting on the timer (from a closed game, or the end of a
// rest that input cut short) does not run beside the next.
uintptr_t ticket = 0;
bool restingOnPage = false;  // no step runs until input comes (or the rest's time)
#endif

void finishGame() {
    shutdownEngine();
    releaseApplication();
    stepping = false;
    platform::tellPageGameClosed();
}

#ifndef BEADRANKS_WEB_ASYNCIFY
void step(void* number);

void askForStep(uint32_t ms) { platform::callOnPageTimer(ms, step, reinterpret_cast<void*>(++ticket)); }

// The page's input ends a rest at once.
void wakeFromRest() {
    if (!stepping || !restingOnPage) return;
    restingOnPage = false;
    askForStep(0);
}

void step(void* number) {
    if (!stepping || reinterpret_cast<uintptr_t>(number) != ticket) return;
    restingOnPage = false;
    while (pumpMessage()) {}
    if (!application.running) {
        finishGame();
        return;
    }
    updateSounds();
    uint32_t timeout = 0;
    if (startRest(timeout)) {  // no timer while nothing is due: the page's input wakes the game
        restingOnPage = true;
        if (timeout != WAKE_NEVER) askForStep(timeout);
        return;
    }
    endRest();
    const FrameTime frame = runFrameUnslept();  // a close it asks for is a message: the next step takes it
    lastFrameMs = frame.start;
    const int64_t elapsed = int64_t(millisecondsSinceStart() - frame.start);
    askForStep(uint32_t(frame.period > elapsed ? frame.period - elapsed : 0));
}
#endif

void startGame() {
    resetAllModules();
    platform::BackendRequest request;
    request.title = GAME_NAME;
    page = platform::makeWebBackend(request);
    platform::installBackend(page->parts);
    setSaveFolder(SAVE_FOLDER);
    setDataFolder(DATA_FOLDER);
    char languages[256];
    platform::browserLanguages(languages, sizeof languages);
    setPreferredLanguages(languages);
    application.message = {};
    if (!initApplication()) {
        const char* reason = startupFailure();
        std::fprintf(stderr, "beadranks: %s\n", reason[0] ? reason : "start-up failed");
        platform::tellPageStartFailed(reason[0] ? reason : "start-up failed");
        return;
    }
    stepping = true;
#ifdef BEADRANKS_WEB_ASYNCIFY
    runMainLoop();  // returns when the game has closed
    stepping = false;
    platform::tellPageGameClosed();
#else
    platform::setWakeHook(wakeFromRest);
    step(reinterpret_cast<void*>(++ticket));
#endif
}

}  // namespace

}  // namespace br

namespace {

// The page's own texts, in English in shell.html (shown while the game loads)
// and here, for the page to show in the player's language once it runs: the
// element each goes into, by CSS selector.
struct PageText {
    const char* selector;
    const char* text;
};
constexpr PageText PAGE_TEXTS[] = {
    {"#help .mouse",
     N_("Click the buttons and the balls, or play with the keys (arrows, Enter, Esc, P) or a game controller.")},
    {"#help .touch", N_("Tap a ball, then tap where it should go; tap the buttons to choose.")},
    {"#loading p", N_("Loading BeadRanks...")},
    {"#closed p", N_("BeadRanks has closed.")},
    {"#again", N_("Play again")},
};

}  // namespace

// What the page's script calls (exported by name in the web build's link options).
extern "C" {

// The page's texts in the language in use, as JSON: {"lang":"pt-BR","texts":{"#help .mouse":"...",...}}
// (the Latin-1 letters escaped as the characters they stand for).
const char* beadranks_page_texts() {
    static std::string json;
    std::string lang = br::LANGUAGES[br::languageInUse()].code;
    for (char& c : lang)
        if (c == '_') c = '-';
    json = "{";
    br::appendJsonKey(json, "lang");
    br::appendJsonString(json, lang.c_str());
    br::appendJsonKey(json, "texts");
    json += '{';
    for (const PageText& t : PAGE_TEXTS) {
        br::appendJsonKey(json, t.selector);
        br::appendJsonString(json, br::tr(t.text));
    }
    json += "}}";
    return json.c_str();
}

// Starts the game again after it closed.
void beadranks_restart() {
    if (!br::stepping) br::startGame();
}

// The page is going away: the game closes as the window's close button
// closes it, so that a game in play is saved for "Continue".
void beadranks_page_closing() {
    if (!br::stepping) return;
    br::requestQuit();
#ifdef BEADRANKS_WEB_ASYNCIFY
    return;  // the suspended loop takes the close when it wakes, if the page is still there
#endif
    while (br::pumpMessage()) {}
    if (!br::application.running) br::finishGame();
}

// The page is out of sight and may be thrown away without closing: a game
// in play is saved for "Continue", and goes on if the page comes back.
void beadranks_page_hidden() {
    if (br::stepping) br::saveRunningGame();
}

// What is on screen, as the desktop's --state-at writes it (the browser test reads it).
const char* beadranks_state() {
    static std::string dump;
    dump = br::formatStateDump(br::lastFrameMs);
    return dump.c_str();
}

}  // extern "C"

int main() {
    br::startGame();
    return 0;
}
