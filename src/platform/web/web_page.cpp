// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's timer and notices: see web_page.h.
#include "platform/web/web_page.h"

#include <emscripten.h>

namespace br::platform {

// clang-format off
EM_JS(void, pageGameClosed, (), {
    Module.beadranks.gameClosed();
});
EM_JS(void, pageStartFailed, (const char* reason), {
    Module.beadranks.startFailed(UTF8ToString(reason));
});
// An absent or empty navigator.languages falls back to the single navigator.language, or to an
// empty string. stringToUTF8 writes at most cap bytes including the closing zero, so a long list
// is cut short, perhaps inside a tag.
EM_JS(void, pageLanguages, (char* out, int cap), {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    stringToUTF8(list.join(","), out, cap);
});
// clang-format on

void callOnPageTimer(uint32_t ms, void (*fn)(void*), void* arg) { emscripten_async_call(fn, arg, int(ms)); }

void tellPageGameClosed() { pageGameClosed(); }

void tellPageStartFailed(const char* reason) { pageStartFailed(reason); }

void browserLanguages(char* out, int cap) {
    // Without room even for the closing zero, out is left untouched.
    if (cap <= 0) return;
    out[0] = 0;
    pageLanguages(out, cap);
}

}  // namespace br::platform
