// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL back end for one run: see sdl_backend.h.
#include "platform/sdl/sdl_backend.h"

#include "platform/posix/posix_system.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_wave_output.h"
#include "platform/sdl/sdl_window.h"

namespace br::platform {

namespace {

// Gathers the parts of one run behind a RunBackend. The window and display are members and live as
// long as it does; the wave output, clock and files are objects it only points to.
class SdlBackend final : public RunBackend {
public:
    explicit SdlBackend(const BackendRequest& request)
        : window_(request.scale, request.instance), display_(window_, request.title) {
        parts = {&window_, &display_, request.mute ? &silentWaveOutput() : &sdlWaveOutput(), &posixClock(),
                 &posixFiles()};
    }

private:
    // Must stay declared before display_, which is constructed with it.
    SdlWindowSystem window_;
    SdlDisplay display_;
};

}  // namespace

std::unique_ptr<RunBackend> makeSdlBackend(const BackendRequest& request) {
    return std::make_unique<SdlBackend>(request);
}

}  // namespace br::platform
