// The real back end's display: the frame buffer is a 240 x 320 5-6-5 picture
// in memory, shown in the SDL window at the end of each draw.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/sdl/sdl_window.h"

namespace br::platform {

class SdlDisplay : public Display {
public:
    explicit SdlDisplay(SdlWindowSystem& window) : window_(window) {}

    bool open(uint32_t width, uint32_t height) override;
    void close() override;
    DisplayProperties properties() override { return properties_; }
    uint8_t* beginDraw() override;
    void endDraw() override;
    void suspend() override { suspended_ = true; }
    void resume() override { suspended_ = false; }

private:
    SdlWindowSystem& window_;
    DisplayProperties properties_{};
    std::vector<uint16_t> pixels_;
    bool open_ = false;
    bool drawing_ = false;
    bool suspended_ = false;
};

}  // namespace br::platform
