// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frame captures of the headless display: see headless_display.h.
#include "platform/headless/headless_display.h"

#include <cstdio>

#include "platform/png_writer.h"

namespace br::platform {

// Collects capture requests and, as presentations report their time, writes the picture in memory
// once for each request that has come due. The path is kept as a pointer, so its text must last
// until the capture is written.
void HeadlessDisplay::requestCapture(uint32_t atMs, const char* path) { captures_.push_back({atMs, path, false}); }

bool HeadlessDisplay::captureDue(uint32_t nowMs) {
    bool ok = true;
    for (Capture& c : captures_) {
        if (c.done || c.atMs > nowMs || !frame()) continue;
        // Set before the write, so a file that fails is reported once and not tried again.
        c.done = true;
        if (!writePng565(c.path, frame(), int(properties_.width), int(properties_.height), framePitch())) {
            std::fprintf(stderr, "beadranks: cannot write %s\n", c.path);
            ok = false;
        }
    }
    return ok;
}

uint32_t HeadlessDisplay::nextCaptureDue() const {
    // This value stays when no capture is waiting.
    uint32_t next = UINT32_MAX;
    for (const Capture& c : captures_)
        if (!c.done && c.atMs < next) next = c.atMs;
    return next;
}

int HeadlessDisplay::capturesPending() const {
    int n = 0;
    for (const Capture& c : captures_) n += !c.done;
    return n;
}

}  // namespace br::platform
