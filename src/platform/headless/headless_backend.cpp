// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless back end for one run: see headless_backend.h.
#include "platform/headless/headless_backend.h"

#include "platform/headless/headless_display.h"
#include "platform/headless/headless_wave_output.h"
#include "platform/headless/headless_window.h"
#include "platform/input_script.h"
#include "platform/posix/posix_system.h"

namespace br::platform {

namespace {

// Joins a window system, a display and a wave output in one object and hands out their addresses
// through parts, beside the request's script player and the POSIX files. Captures asked for here
// are kept and written by the display.
class HeadlessBackend final : public RunBackend {
public:
    // Dereferences request.script, so it must not be null; makeHeadlessBackend checks that first.
    // The player is only referred to, and has to outlive this object.
    HeadlessBackend(const BackendRequest& request)
        : window_(*request.script, request.rest), display_(window_, request.title) {
        parts = {&window_, &display_, &wave_, request.script, &posixFiles()};
    }
    bool requestCapture(uint32_t atMs, const char* path) override {
        display_.requestCapture(atMs, path);
        return true;
    }
    void captureDue(uint32_t nowMs) override { display_.captureDue(nowMs); }
    int capturesPending() const override { return display_.capturesPending(); }
    uint32_t nextCaptureDue() const override { return display_.nextCaptureDue(); }

private:
    // Declared before display_, since members are built in this order and the display's
    // constructor takes the window.
    HeadlessWindowSystem window_;
    HeadlessDisplay display_;
    HeadlessWaveOutput wave_;  // plays nothing; tests read what it was given
};

}  // namespace

std::unique_ptr<RunBackend> makeHeadlessBackend(const BackendRequest& request) {
    if (!request.script) return nullptr;
    return std::make_unique<HeadlessBackend>(request);
}

}  // namespace br::platform
