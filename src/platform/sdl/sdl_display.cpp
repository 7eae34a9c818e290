// The SDL display: see sdl_display.h.
#include "platform/sdl/sdl_display.h"

namespace br::platform {

// Keeps the picture in pixels_, hands out its address in beginDraw() and passes it to the window
// in endDraw(). A draw begun while closed, or ended while suspended, is not presented.
bool SdlDisplay::open(uint32_t width, uint32_t height) {
    if (!window_.createWindow("BeadRanks", int(width), int(height))) return false;
    properties_ = {width, height, 2, int32_t(width * 2), 16, DISPLAY_FORMAT_565};
    pixels_.assign(size_t(width) * height, 0);
    open_ = true;
    return true;
}

void SdlDisplay::close() {
    if (!open_) return;
    open_ = false;
    window_.destroyWindow();
}

uint8_t* SdlDisplay::beginDraw() {
    drawing_ = open_;
    return open_ ? reinterpret_cast<uint8_t*>(pixels_.data()) : nullptr;
}

void SdlDisplay::endDraw() {
    // The pitch is in bytes, two for each pixel.
    if (drawing_ && !suspended_) window_.present(pixels_.data(), size_t(properties_.width) * 2);
    drawing_ = false;
}

}  // namespace br::platform
