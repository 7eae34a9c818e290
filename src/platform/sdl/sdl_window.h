// The SDL back end's window: a resizable SDL2 window that shows the program's
// picture scaled by a whole factor, nearest-neighbour and letterboxed; mouse
// and keyboard become the messages the window procedure expects.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/instance.h"
#include "platform/window.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace br::platform {

class SdlWindowSystem : public WindowSystem {
public:
    // scale 0: the largest whole factor that fits in 85 % of the screen height, at least 2.
    SdlWindowSystem(int scale, InstanceLock* instance) : scale_(scale), instance_(instance) {}
    ~SdlWindowSystem() override;

    bool createWindow(const char* title, int width, int height) override;
    void destroyWindow() override;
    void setTitle(const char* title) override;

    // Shows a picture of 5-6-5 pixels of the window's picture size.
    void present(const uint16_t* pixels, size_t pitch);
    // F12 writes the last shown picture here (a folder ending in '/').
    void setScreenshotFolder(const char* folder);

protected:
    bool pollOutside(Message& out) override;

private:
    void translate(const void* event);
    void queue(const Message& message);
    void takeScreenshot();

    int scale_;
    InstanceLock* instance_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    uint16_t* lastFrame_ = nullptr;  // width_ x height_, for screenshots and repaints
    char screenshotFolder_[256] = "";
    // One SDL event may make two messages (a key and its character).
    Message pending_[8] = {};
    int pendingCount_ = 0;
};

// Maps an SDL key code to its platform key code (key_codes.h); 0 when none.
uint32_t keyCodeOfSdlKey(int32_t sdlKey);

}  // namespace br::platform
