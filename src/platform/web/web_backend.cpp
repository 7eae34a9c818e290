// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's back end: see web_backend.h.
#include "platform/web/web_backend.h"

#include "platform/web/web_system.h"
#include "platform/web/web_window.h"

namespace br::platform {

// Returns a new RunBackend on each call, but the window and display are statics built on the first
// one, so a later request's title does not reach the display here.
std::unique_ptr<RunBackend> makeWebBackend(const BackendRequest& request) {
    static WebWindowSystem window;
    static WebDisplay display(window, request.title);
    setPageWindow(&window);
    auto made = std::make_unique<RunBackend>();
    made->parts = {&window, &display, &webWaveOutput(), &webClock(), &webFiles()};
    return made;
}

}  // namespace br::platform
