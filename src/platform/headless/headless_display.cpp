// The headless display and its frame captures: see headless_display.h.
#include "platform/headless/headless_display.h"

#include <cstdio>

#include "platform/png_writer.h"

namespace br::platform {

bool HeadlessDisplay::open(uint32_t width, uint32_t height) {
    if (!window_.createWindow("BeadRanks", int(width), int(height))) return false;
    properties_ = {width, height, 2, int32_t(width * 2), 16, DISPLAY_FORMAT_565};
    pixels_.assign(size_t(width) * height, 0);
    open_ = true;
    return true;
}

void HeadlessDisplay::close() {
    if (!open_) return;
    open_ = false;
    window_.destroyWindow();
}

uint8_t* HeadlessDisplay::beginDraw() { return open_ ? reinterpret_cast<uint8_t*>(pixels_.data()) : nullptr; }

void HeadlessDisplay::endDraw() {
    if (open_) ++frames_;
}

bool HeadlessDisplay::requestCapture(uint32_t atMs, const char* path) {
    captures_.push_back({atMs, path, false});
    return true;
}

bool HeadlessDisplay::captureDue(uint32_t nowMs) {
    bool ok = true;
    for (Capture& c : captures_) {
        if (c.done || c.atMs > nowMs || pixels_.empty()) continue;
        c.done = true;
        if (!writePng565(c.path, pixels_.data(), int(properties_.width), int(properties_.height),
                         size_t(properties_.width) * 2)) {
            std::fprintf(stderr, "beadranks: cannot write %s\n", c.path);
            ok = false;
        }
    }
    return ok;
}

int HeadlessDisplay::capturesPending() const {
    int n = 0;
    for (const Capture& c : captures_) n += !c.done;
    return n;
}

}  // namespace br::platform
