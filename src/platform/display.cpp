// The installed display and the stand-in used before any back end is chosen.
#include "platform/display.h"

namespace br::platform {

namespace {

// Without a back end there is nothing to show the picture on.
class NoDisplay : public Display {
public:
    bool open(uint32_t, uint32_t) override { return false; }
    void close() override {}
    DisplayProperties properties() override { return {}; }
    uint8_t* beginDraw() override { return nullptr; }
    void endDraw() override {}
    void suspend() override {}
    void resume() override {}
};

NoDisplay noDisplay;
Display* installed = &noDisplay;

}  // namespace

Display& display() { return *installed; }

Display* installDisplay(Display* replacement) {
    Display* previous = installed;
    installed = replacement ? replacement : &noDisplay;
    return previous == &noDisplay ? nullptr : previous;
}

}  // namespace br::platform
