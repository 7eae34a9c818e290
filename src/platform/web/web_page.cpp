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
// clang-format on

void callOnPageTimer(uint32_t ms, void (*fn)(void*), void* arg) { emscripten_async_call(fn, arg, int(ms)); }

void tellPageGameClosed() { pageGameClosed(); }

void tellPageStartFailed(const char* reason) { pageStartFailed(reason); }

}  // namespace br::platform
