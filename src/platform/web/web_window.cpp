// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web back end's window system: see web_window.h.
#include "platform/web/web_window.h"

#include <emscripten.h>

#include <cstring>

#include "platform/typed_text.h"
#include "platform/web/dom_keys.h"

namespace br::platform {

namespace {

WebWindowSystem* pageWindow = nullptr;
void (*wakeHook)() = nullptr;

// The same expansion as the PNG writer's, so the canvas shows the very
// colours of a captured frame.
uint32_t rgbaOf565(uint16_t pixel) {
    const uint32_t r = pixel >> 11, g = (pixel >> 5) & 63, b = pixel & 31;
    return (r << 3 | r >> 2) | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2) << 16 | 0xFF000000u;
}

}  // namespace

// clang-format off
EM_JS(void, pageShowPicture, (const void* rgba, int width, int height), {
    Module.beadranks.showPicture(rgba, width, height);
});
EM_JS(void, pageOpenCanvas, (const char* title, int width, int height), {
    Module.beadranks.openCanvas(UTF8ToString(title), width, height);
});
EM_JS(void, pageCloseCanvas, (), {
    Module.beadranks.closeCanvas();
});
EM_JS(void, pageSetTitle, (const char* title), {
    document.title = UTF8ToString(title);
});
// clang-format on

void setPageWindow(WebWindowSystem* window) { pageWindow = window; }

void setWakeHook(void (*wake)()) { wakeHook = wake; }

void WebWindowSystem::waitForMessage(uint32_t timeoutMs, uint32_t) {
#ifdef BEADRANKS_WEB_ASYNCIFY
    constexpr uint32_t SLICE_MS = 50;
    if (pending_.empty()) emscripten_sleep(timeoutMs < SLICE_MS ? timeoutMs : SLICE_MS);
#else
    (void)timeoutMs;
#endif
}

bool WebWindowSystem::createWindow(const char* title, int width, int height) {
    if (open_ || width <= 0 || height <= 0) return false;
    // Started again after closing: nothing of the last game's input is left for this one.
    pending_.clear();
    keyReleases_.clear();
    pads_.clear();
    dropPostedMessages();
    width_ = width;
    height_ = height;
    rgba_ = new uint32_t[size_t(width) * size_t(height)]();
    lastFrame_ = new uint16_t[size_t(width) * size_t(height)]();
    hasFrame_ = false;
    open_ = true;
    pageOpenCanvas(title, width, height);
    return true;
}

void WebWindowSystem::destroyWindow() {
    if (!open_) return;
    open_ = false;
    delete[] rgba_;
    rgba_ = nullptr;
    delete[] lastFrame_;
    lastFrame_ = nullptr;
    pageCloseCanvas();
    postMessage({MessageType::Destroy, 0, 0, 0});
}

void WebWindowSystem::setTitle(const char* title) { pageSetTitle(title); }

void WebWindowSystem::present(const uint16_t* pixels, size_t pitch) {
    if (!open_ || !pixels) return;
    const size_t rowBytes = size_t(width_) * 2;
    bool same = hasFrame_;
    for (int y = 0; same && y < height_; ++y)
        same = std::memcmp(lastFrame_ + size_t(y) * size_t(width_),
                           reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * pitch, rowBytes) == 0;
    if (same) return;  // the canvas keeps it
    for (int y = 0; y < height_; ++y) {
        const auto* row =
            reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * pitch);
        std::memcpy(lastFrame_ + size_t(y) * size_t(width_), row, rowBytes);
        uint32_t* out = rgba_ + size_t(y) * size_t(width_);
        for (int x = 0; x < width_; ++x) out[x] = rgbaOf565(row[x]);
    }
    hasFrame_ = true;
    pageShowPicture(rgba_, width_, height_);
}

void WebWindowSystem::queue(const Message& message) {
    // Moves between two steps count only where they end: a burst of them cannot fill the queue and
    // crowd out the release that follows.
    if (message.type == MessageType::MouseMove && pending_.replaceLast(MessageType::MouseMove, message)) return;
    pending_.push(message);
    if (wakeHook) wakeHook();
}

void WebWindowSystem::padNews(int kind, int pad, int code, int value) {
    // The browser's standard layout: its button indices, in the order of PadButton.
    constexpr int STANDARD_BUTTONS[int(PadButton::Count)] = {0, 1, 2, 3, 8, 9, 12, 13, 14, 15};
    const uint32_t now = uint32_t(emscripten_get_now());
    switch (kind) {
        case 0: pads_.plugged(pad); break;
        case 1: pads_.unplugged(pad); break;
        case 2:
            for (int b = 0; b < int(PadButton::Count); ++b)
                if (STANDARD_BUTTONS[b] == code) pads_.button(pad, PadButton(b), value != 0, now);
            break;
        case 3:
            if (code == 0 || code == 1) pads_.axis(pad, code == 0 ? PadAxis::LeftX : PadAxis::LeftY, value, now);
            break;
        default: break;
    }
    padTick();
}

void WebWindowSystem::padTick() {
    Message m;
    while (pads_.next(uint32_t(emscripten_get_now()), m)) queue(m);
}

bool WebWindowSystem::pollOutside(Message& out) {
    return keyReleases_.next(out, [this](Message& m) { return pending_.pop(m); });
}

}  // namespace br::platform

// What the page's script calls. Positions are in the picture's pixels.
extern "C" {

// kind: 0 a move, 1 a press, 2 a release; button: 0 the stylus, 1 the mouse's right button.
EMSCRIPTEN_KEEPALIVE void beadranks_page_pointer(int kind, int x, int y, int button) {
    using br::platform::MessageType;
    if (!br::platform::pageWindow) return;
    const MessageType type = kind == 1   ? MessageType::ButtonDown
                             : kind == 2 ? MessageType::ButtonUp
                                         : MessageType::MouseMove;
    br::platform::pageWindow->queue({type, type == MessageType::MouseMove ? 0u : uint32_t(button == 1), x, y});
}

// Answers 1 when the page should keep the browser from acting on the key.
// modifiers: the DomModifiers held.
EMSCRIPTEN_KEEPALIVE int beadranks_page_key(int down, int domKeyCode, int modifiers) {
    using namespace br::platform;
    const uint32_t dom = uint32_t(domKeyCode);
    if (!pageWindow || !domKeyGoesToGame(dom, uint32_t(modifiers), down != 0)) return 0;
    pageWindow->queue({down ? MessageType::KeyDown : MessageType::KeyUp, keyCodeOfDomKey(dom), 0, 0});
    // Backspace and Enter also type their characters, as on the desktop: name entry reads them as text.
    if (down && (dom == 8 || dom == 13)) pageWindow->queue({MessageType::Char, dom, 0, 0});
    return domKeyBelongsToGame(dom, uint32_t(modifiers));
}

// codePoint: the one character a key typed (KeyboardEvent.key); what Latin-1
// cannot hold is refused, as on the desktop.
EMSCRIPTEN_KEEPALIVE void beadranks_page_char(int codePoint) {
    using namespace br::platform;
    const Message m = typedCharacter(uint32_t(codePoint));
    if (pageWindow && m.type != MessageType::None) pageWindow->queue(m);
}

// kind: 0 a controller came, 1 it went, 2 a button (code: its index in the
// browser's standard layout; value 1 pressed, 0 let go), 3 the left stick
// (code 0 across, 1 down; value -32767 ... 32767). pad: the browser's index.
EMSCRIPTEN_KEEPALIVE void beadranks_page_pad(int kind, int pad, int code, int value) {
    if (br::platform::pageWindow) br::platform::pageWindow->padNews(kind, pad, code, value);
}

EMSCRIPTEN_KEEPALIVE void beadranks_page_pad_tick() {
    if (br::platform::pageWindow) br::platform::pageWindow->padTick();
}

EMSCRIPTEN_KEEPALIVE void beadranks_page_focus(int on) {
    using br::platform::MessageType;
    if (br::platform::pageWindow)
        br::platform::pageWindow->queue({on ? MessageType::SetFocus : MessageType::KillFocus, 0, 0, 0});
}

}  // extern "C"
