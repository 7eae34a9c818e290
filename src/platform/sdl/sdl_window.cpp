// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL2 window, presentation and input translation: see sdl_window.h.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstring>

#include "platform/key_codes.h"
#include "platform/posix/quiet_stderr.h"
#include "platform/sdl/x11_loss.h"
#include "platform/typed_text.h"

namespace br::platform {

namespace {

// Platform key codes of keys the key table names, by SDL key.
struct KeyMap {
    SDL_Keycode sdl;
    uint32_t code;
};

constexpr KeyMap KEYS[] = {
    {SDLK_TAB, KEYCODE_TAB},
    {SDLK_CLEAR, KEYCODE_CLEAR},
    {SDLK_RETURN, KEYCODE_ENTER},
    {SDLK_KP_ENTER, KEYCODE_ENTER},
    {SDLK_LSHIFT, KEYCODE_SHIFT},
    {SDLK_RSHIFT, KEYCODE_SHIFT},
    {SDLK_LCTRL, KEYCODE_CTRL},
    {SDLK_RCTRL, KEYCODE_CTRL},
    {SDLK_LALT, KEYCODE_ALT},
    {SDLK_RALT, KEYCODE_ALT},
    {SDLK_CAPSLOCK, KEYCODE_CAPS_LOCK},
    {SDLK_ESCAPE, KEYCODE_ESCAPE},
    {SDLK_PAGEUP, KEYCODE_PAGE_UP},
    {SDLK_PAGEDOWN, KEYCODE_PAGE_DOWN},
    {SDLK_END, KEYCODE_END},
    {SDLK_HOME, KEYCODE_HOME},
    {SDLK_LEFT, KEYCODE_LEFT},
    {SDLK_UP, KEYCODE_UP},
    {SDLK_RIGHT, KEYCODE_RIGHT},
    {SDLK_DOWN, KEYCODE_DOWN},
    {SDLK_SELECT, KEYCODE_SELECT},
    {SDLK_SPACE, KEYCODE_SELECT},  // chooses in keyboard play, as Enter does
    {SDLK_INSERT, KEYCODE_INSERT},
    {SDLK_DELETE, KEYCODE_DELETE},
    {SDLK_LGUI, KEYCODE_LEFT_SYSTEM},
    {SDLK_RGUI, KEYCODE_RIGHT_SYSTEM},
    {SDLK_APPLICATION, KEYCODE_MENU},
    {SDLK_KP_MULTIPLY, KEYCODE_KEYPAD_MULTIPLY},
    {SDLK_KP_PLUS, KEYCODE_KEYPAD_PLUS},
    {SDLK_KP_MINUS, KEYCODE_KEYPAD_MINUS},
    {SDLK_KP_PERIOD, KEYCODE_KEYPAD_PERIOD},
    {SDLK_KP_DIVIDE, KEYCODE_KEYPAD_DIVIDE},
    {SDLK_NUMLOCKCLEAR, KEYCODE_NUM_LOCK},
    {SDLK_SCROLLLOCK, KEYCODE_SCROLL_LOCK},
    {SDLK_MINUS, KEYCODE_MINUS},
    {SDLK_EQUALS, KEYCODE_EQUALS},
    {SDLK_LEFTBRACKET, KEYCODE_LEFT_BRACKET},
    {SDLK_RIGHTBRACKET, KEYCODE_RIGHT_BRACKET},
    {SDLK_SEMICOLON, KEYCODE_SEMICOLON},
    {SDLK_BACKQUOTE, KEYCODE_BACKQUOTE},
    {SDLK_COMMA, KEYCODE_COMMA},
    {SDLK_PERIOD, KEYCODE_PERIOD},
    {SDLK_SLASH, KEYCODE_SLASH},
    {SDLK_QUOTE, KEYCODE_QUOTE},
    {SDLK_BACKSLASH, KEYCODE_BACKSLASH},
    {SDLK_BACKSPACE, KEYCODE_APP_BUTTON_2},  // the game's undo
};

// The controller buttons the game answers, as SDL names them (by their labels:
// SDL swaps a Nintendo-style pad's A and B and its X and Y so that A is the button marked A).
struct PadButtonMap {
    int sdl;
    PadButton pad;
};

constexpr PadButtonMap PAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};

}  // namespace

bool isInvisibleVideoDriver(const char* name) {
    return !std::strcmp(name, "offscreen") || !std::strcmp(name, "dummy") || !std::strcmp(name, "evdev");
}

const char* preferredVideoDrivers(const char* waylandDisplay) {
    return waylandDisplay && *waylandDisplay ? "wayland,x11" : nullptr;
}

uint32_t keyCodeOfSdlKey(int32_t key) {
    if (key >= SDLK_a && key <= SDLK_z) return KEYCODE_A + uint32_t(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return KEYCODE_0 + uint32_t(key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return KEYCODE_F1 + uint32_t(key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F24) return KEYCODE_F13 + uint32_t(key - SDLK_F13);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KEYCODE_KEYPAD_0 + 1 + uint32_t(key - SDLK_KP_1);
    if (key == SDLK_KP_0) return KEYCODE_KEYPAD_0;
    for (const KeyMap& k : KEYS)
        if (k.sdl == key) return k.code;
    return 0;
}

SdlWindowSystem::~SdlWindowSystem() { destroyWindow(); }

bool SdlWindowSystem::createWindow(const char* title, int width, int height) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT, SIGTERM and SIGHUP are ours (instance.h)
    // A Wayland session gets a Wayland window, not one through its X server (SDL would try X11
    // first); SDL_VIDEODRIVER in the environment still decides over this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, preferredVideoDrivers(SDL_getenv("WAYLAND_DISPLAY")));
    int started = 0;
    {
        // Video drivers SDL tries and cannot use may say so on standard error (the Wayland
        // client without its runtime folder): whatever matters, the lines below say.
        QuietStandardError quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
        std::fprintf(stderr, "beadranks: no display: %s\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing (offscreen,
    // dummy): the game would run unseen. Only asked for by name are they used.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The window's own surface, never emulated through a renderer, so that no GPU stack is loaded;
    // SDL's Wayland driver has no such surface of its own and shows one only through a renderer
    // (without it the window never appears).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, driver && !std::strcmp(driver, "wayland") ? "1" : "0");
    if (!SDL_getenv("SDL_VIDEODRIVER") && driver && isInvisibleVideoDriver(driver)) {
        std::fprintf(stderr, "beadranks: no display (SDL could only offer its \"%s\" video driver)\n", driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    int scale = scale_;
    if (scale <= 0) {
        SDL_Rect usable;
        scale = 2;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            while ((scale + 1) * height <= usable.h * 85 / 100) ++scale;
    }
    windowedWidth_ = width * scale;
    windowedHeight_ = height * scale;
    width_ = width;
    height_ = height;
    // A window that opens fullscreen is switched before it is shown.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreenOn_ ? SDL_WINDOW_HIDDEN : 0);
    window_ =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowedWidth_, windowedHeight_, flags);
    if (!window_) {
        std::fprintf(stderr, "beadranks: cannot open the window: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    watchX11Display();
    // Never smaller than the picture at scale 1, which it would crop.
    SDL_SetWindowMinimumSize(window_, width, height);
    windowedPlaceKnown_ = !fullscreenOn_;
    if (fullscreenOn_) {
        switchMode(true);
        SDL_ShowWindow(window_);
    }
    lastFrame_ = new uint16_t[size_t(width) * size_t(height)]();
    hasFrame_ = false;
    surface_ = nullptr;
    repaintDue_ = true;
    placeInWindow();
    SDL_StartTextInput();
    // Controllers are welcome but not needed; those plugged in already arrive as events.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "beadranks: no game controllers: %s\n", SDL_GetError());
    else
        devicesWatch_ = watchDeviceFolder("/dev/input");  // a controller plugged in wakes a resting game
    displayDescriptor_ = -1;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
#if defined(SDL_VIDEO_DRIVER_X11)
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
        displayDescriptor_ = ConnectionNumber(info.info.x11.display);
#endif
    return true;
}

void SdlWindowSystem::destroyWindow() {
    if (!window_) return;
    closeAllPads();
    unwatchDevice(devicesWatch_);
    devicesWatch_ = -1;
    askPadsUntil_ = 0;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    destroyWatchedWindow(window_);
    window_ = nullptr;
    displayDescriptor_ = -1;
    surface_ = nullptr;
    delete[] lastFrame_;
    lastFrame_ = nullptr;
    hasFrame_ = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    postMessage({MessageType::Destroy, 0, 0, 0});
}

void SdlWindowSystem::setTitle(const char* title) {
    if (window_) SDL_SetWindowTitle(window_, title);
}

void SdlWindowSystem::setFullscreen(bool on) {
    if (!window_) {
        fullscreenOn_ = on;
        return;
    }
    if (on != fullscreenOn_) switchMode(on);
}

void SdlWindowSystem::switchMode(bool on) {
    if (on && windowedPlaceKnown_) {
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        if (SDL_GetWindowBordersSize(window_, &frameTop_, &frameLeft_, nullptr, nullptr) != 0)
            frameTop_ = frameLeft_ = 0;
    }
    if (on) {
        // The window covers its display first: without a window manager to honour the request
        // below, it is the whole screen all the same.
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        std::fprintf(stderr, "beadranks: cannot switch the screen mode: %s\n", SDL_GetError());
    fullscreenOn_ = on;
    if (!on) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        awaitFrame();
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        if (windowedPlaceKnown_)
            SDL_SetWindowPosition(window_, windowedX_, windowedY_);
        else
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        windowedPlaceKnown_ = true;
    }
    repaintDue_ = true;
    placeInWindow();
}

void SdlWindowSystem::awaitFrame() {
    constexpr Uint32 LONGEST_WAIT_MS = 500;
    for (const Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < LONGEST_WAIT_MS; SDL_Delay(5)) {
        SDL_PumpEvents();  // the window manager's word on the frame comes as an event
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) return;
        if (top == frameTop_ && left == frameLeft_) return;
    }
}

void SdlWindowSystem::placeInWindow() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    placement_ = placePicture(w, h, width_, height_);
}

void SdlWindowSystem::keepWholePicture() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w < width_ || h < height_) SDL_SetWindowSize(window_, w < width_ ? width_ : w, h < height_ ? height_ : h);
}

void SdlWindowSystem::present(const uint16_t* pixels, size_t pitch) {
    if (!window_ || !pixels) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const size_t rowBytes = size_t(width_) * 2;
    if (surface != surface_ || repaintDue_ || !hasFrame_) {
        for (int y = 0; y < height_; ++y)
            std::memcpy(lastFrame_ + size_t(y) * size_t(width_),
                        reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * pitch, rowBytes);
        hasFrame_ = true;
        repaintAll();
        return;
    }
    const RowBand band = changedRowBand(lastFrame_, rowBytes, pixels, pitch, width_, height_);
    if (band.empty()) return;  // the same picture: the window keeps it
    const auto keepBand = [&] {
        for (int y = band.first; y <= band.last; ++y)
            std::memcpy(lastFrame_ + size_t(y) * size_t(width_),
                        reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * pitch, rowBytes);
    };
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        keepBand();
        repaintDue_ = true;  // the band is kept in the last frame: the next repaint shows it
        return;
    }
    // Only the pixels that differ from the last frame are written into the window.
    const RowBand rows = convertRows565(
        pixels, pitch, width_, band, placement_, pixelTable_,
        {static_cast<uint8_t*>(surface->pixels), size_t(surface->pitch), surface->w, surface->h}, lastFrame_, rowBytes);
    keepBand();
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (rows.empty()) return;
    const int left = placement_.offsetX > 0 ? placement_.offsetX : 0;
    const int right = placement_.offsetX + width_ * placement_.scale;
    const SDL_Rect changed{left, rows.first, (right < surface->w ? right : surface->w) - left,
                           rows.last - rows.first + 1};
    if (SDL_UpdateWindowSurfaceRects(window_, &changed, 1) != 0) repaintDue_ = true;
}

void SdlWindowSystem::repaintAll() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    surface_ = surface;
    if (!surface || !hasFrame_) return;
    const SDL_PixelFormat& f = *surface->format;
    pixelTable_.build({f.BytesPerPixel, f.Rmask, f.Gmask, f.Bmask});
    placement_ = placePicture(surface->w, surface->h, width_, height_);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        repaintDue_ = true;
        return;
    }
    for (int y = 0; y < surface->h; ++y)
        std::memset(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch), 0,
                    size_t(surface->w) * f.BytesPerPixel);
    convertRows565(lastFrame_, size_t(width_) * 2, width_, {0, height_ - 1}, placement_, pixelTable_,
                   {static_cast<uint8_t*>(surface->pixels), size_t(surface->pitch), surface->w, surface->h});
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    repaintDue_ = SDL_UpdateWindowSurface(window_) != 0;
}

void SdlWindowSystem::queue(const Message& message) { pending_.push(message); }

void SdlWindowSystem::openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const int32_t id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (OpenPad& p : openPads_)
        if (p.handle && p.id == id) return;  // already open
    for (OpenPad& p : openPads_) {
        if (p.handle) continue;
        p.handle = SDL_GameControllerOpen(deviceIndex);
        if (!p.handle) return;
        p.id = id;
        p.watch = watchDevice(SDL_GameControllerPath(p.handle));
        pads_.plugged(id);
        return;
    }
}

void SdlWindowSystem::closePad(int32_t id) {
    for (OpenPad& p : openPads_) {
        if (!p.handle || p.id != id) continue;
        SDL_GameControllerClose(p.handle);
        unwatchDevice(p.watch);
        p = {nullptr, 0, -1};
        pads_.unplugged(id);
    }
}

void SdlWindowSystem::closeAllPads() {
    for (OpenPad& p : openPads_) {
        if (!p.handle) continue;
        SDL_GameControllerClose(p.handle);
        unwatchDevice(p.watch);
        p = {nullptr, 0, -1};
    }
    pads_.clear();
}

void SdlWindowSystem::takePadMessages() {
    Message m;
    while (pads_.next(SDL_GetTicks(), m)) queue(m);
}

void SdlWindowSystem::translate(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
        case SDL_QUIT: queue({MessageType::Close, 0, 0, 0}); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) queue({MessageType::SetFocus, 0, 0, 0});
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue({MessageType::KillFocus, 0, 0, 0});
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !fullscreenOn_) keepWholePicture();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                repaintDue_ = true;
                placeInWindow();
                queue({MessageType::Paint, 0, 0, 0});
            }
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) queue({MessageType::Close, 0, 0, 0});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
            if (e.key.keysym.sym == SDLK_F11 || altEnter) {
                if (e.type == SDL_KEYDOWN && !e.key.repeat) setFullscreen(!fullscreenOn_);
                break;
            }
            const uint32_t code = keyCodeOfSdlKey(e.key.keysym.sym);
            if (code) queue({e.type == SDL_KEYDOWN ? MessageType::KeyDown : MessageType::KeyUp, code, 0, 0});
            // Backspace and Enter also type their characters: name entry reads them as text.
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) queue({MessageType::Char, 8, 0, 0});
            if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                queue({MessageType::Char, 13, 0, 0});
            break;
        }
        case SDL_TEXTINPUT:
            // UTF-8: printable Latin-1 is typed, anything else refused where the player can see it.
            typedTextMessages(e.text.text, [this](const Message& m) { queue(m); });
            break;
        case SDL_CONTROLLERDEVICEADDED: openPad(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closePad(e.cdevice.which);
            takePadMessages();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            for (const PadButtonMap& b : PAD_BUTTONS)
                if (b.sdl == e.cbutton.button)
                    pads_.button(e.cbutton.which, b.pad, e.type == SDL_CONTROLLERBUTTONDOWN, SDL_GetTicks());
            takePadMessages();
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                pads_.axis(e.caxis.which, e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? PadAxis::LeftX : PadAxis::LeftY,
                           e.caxis.value, SDL_GetTicks());
            takePadMessages();
            break;
        case SDL_MOUSEMOTION: {
            int x, y;
            pictureOfWindowPoint(placement_, width_, height_, e.motion.x, e.motion.y, x, y);
            queue({MessageType::MouseMove, 0, x, y});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The left button is the stylus (button 0); the right one is button 1.
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
            const uint32_t button = e.button.button == SDL_BUTTON_LEFT ? 0 : 1;
            int x, y;
            pictureOfWindowPoint(placement_, width_, height_, e.button.x, e.button.y, x, y);
            queue({e.type == SDL_MOUSEBUTTONDOWN ? MessageType::ButtonDown : MessageType::ButtonUp, button, x, y});
            break;
        }
        default: break;
    }
}

void SdlWindowSystem::waitForMessage(uint32_t timeoutMs, uint32_t) {
    if (!window_ || !pending_.empty()) return;
    const uint32_t now = SDL_GetTicks();
    const auto atMost = [&timeoutMs](uint32_t ms) {
        if (ms < timeoutMs) timeoutMs = ms;
    };
    // A held arrow repeats on time.
    const uint32_t repeat = pads_.nextDueMs();
    if (repeat != UINT32_MAX) atMost(int32_t(repeat - now) > 0 ? repeat - now : 0);
    // SDL reads controllers only when asked (its own wait would ask every millisecond). They are
    // asked every frame or so while one has no device file to wait on (a virtual one), while any is
    // open on a display whose connection SDL does not tell, and for a few seconds after a device
    // came or went (SDL learns of it a moment after the device's file changes).
    constexpr uint32_t ASK_PADS_MS = 16;
    if (askPadsUntil_ != 0 && int32_t(askPadsUntil_ - now) <= 0) askPadsUntil_ = 0;
    bool askPads = askPadsUntil_ != 0 || (displayDescriptor_ < 0 && pads_.count() > 0);
    for (const OpenPad& p : openPads_) askPads = askPads || (p.handle && p.watch < 0);
    if (askPads) atMost(ASK_PADS_MS);
    if (displayDescriptor_ < 0 && !askPads) {
        // A display whose connection SDL does not tell: SDL waits, a slice at a
        // time, so that close signals, a second instance and new controllers are seen soon.
        constexpr uint32_t SLICE_MS = 250;
        SDL_WaitEventTimeout(nullptr, int(timeoutMs < SLICE_MS ? timeoutMs : SLICE_MS));
        return;
    }
    // SDL took every event the connection had (pullMessage): what comes next makes it readable.
    int descriptors[3 + ControllerInput::MOST_PADS] = {displayDescriptor_,
                                                       instance_ ? instance_->requestDescriptor() : -1, devicesWatch_};
    int count = 3;
    for (const OpenPad& p : openPads_) descriptors[count++] = p.handle ? p.watch : -1;
    waitForReadable(descriptors, count, timeoutMs);
    constexpr uint32_t DEVICE_SETTLE_MS = 3000;
    if (drainDevice(devicesWatch_) != 0) askPadsUntil_ = (SDL_GetTicks() + DEVICE_SETTLE_MS) | 1;
    for (OpenPad& p : openPads_) {
        if (!p.handle || drainDevice(p.watch) >= 0) continue;
        unwatchDevice(p.watch);  // gone: SDL tells of it soon, and its waits go by frames meanwhile
        p.watch = -1;
    }
}

bool SdlWindowSystem::pollOutside(Message& out) {
    return keyReleases_.next(out, [this](Message& m) { return pullMessage(m); });
}

bool SdlWindowSystem::pullMessage(Message& out) {
    if (pending_.empty()) {
        if (closeSignalled() || x11DisplayLost()) queue({MessageType::Close, 0, 0, 0});
        if (instance_ && instance_->forwardRequested() && window_) {
            // Only a minimized window is restored: restoring a maximized one would make it small.
            if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
            SDL_RaiseWindow(window_);
        }
        SDL_Event e;
        while (pending_.empty() && window_ && SDL_PollEvent(&e)) translate(&e);
        if (pending_.empty()) takePadMessages();  // a held arrow's repeat
        // Exposed or resized: the window shows the last frame again at once, focused or not.
        if (repaintDue_ && hasFrame_ && window_) repaintAll();
    }
    return pending_.pop(out);
}

}  // namespace br::platform
