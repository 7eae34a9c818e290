// The headless back end's display: a 240 x 320 frame buffer in memory, laid
// out like the back buffer, whose frames can be written as PNG files at given
// times of the simulated clock.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/window.h"

namespace br::platform {

class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(WindowSystem& window) : window_(window) {}

    bool open(uint32_t width, uint32_t height) override;
    void close() override;
    DisplayProperties properties() override { return properties_; }
    uint8_t* beginDraw() override;
    void endDraw() override;
    void suspend() override {}
    void resume() override {}

    // Writes the next frame shown at or after atMs to path.
    bool requestCapture(uint32_t atMs, const char* path);
    // Called after each presentation with the time it was shown at; writes the
    // captures that have come due. Answers false when a file could not be written.
    bool captureDue(uint32_t nowMs);
    int capturesPending() const;
    int framesShown() const { return frames_; }
    const uint16_t* frame() const { return pixels_.data(); }

private:
    struct Capture {
        uint32_t atMs;
        const char* path;
        bool done;
    };
    WindowSystem& window_;
    DisplayProperties properties_{};
    std::vector<uint16_t> pixels_;
    std::vector<Capture> captures_;
    bool open_ = false;
    int frames_ = 0;
};

}  // namespace br::platform
