// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL window's picture on SDL's dummy display, whose window surface is
// plain memory in the usual 8-8-8 format (no X server needed): the 240 x 320
// picture at a whole scale, nearest-neighbour, each frame as it was presented,
// black bars in a resized window, the pointer mapped back through the scale
// and the bars, and F11 and Alt+Enter switching to the whole screen (the dummy
// display's 1024 x 768) and back to the window's size. Keys, motion and size
// changes go in as SDL events, as the window system would send them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/sdl_window.h"
#include "platform/window_messages.h"

namespace br::platform {
namespace {

constexpr int W = 240, H = 320;
constexpr char TITLE[] = "scale test";

// The 5-6-5 colours of the test's pictures and their 8-8-8 forms, worked out
// by hand: each channel's top bits repeated into its low ones.
struct Colour {
    uint16_t rgb565;
    uint32_t xrgb;
};
constexpr Colour GREY = {0x8410, 0x848284};  // 10000 100000 10000
constexpr Colour RED = {0xF800, 0xFF0000};
constexpr Colour DARK_RED = {0xB000, 0xB50000};  // 10110: 10110101
constexpr Colour GREEN = {0x07E0, 0x00FF00};
constexpr Colour TEAL = {0x0451, 0x008A8C};  // 00000 100010 10001: 10001010, 10001100
constexpr Colour WHITE = {0xFFFF, 0xFFFFFF};

// A grey picture with a red column at x 0, a teal row over it at y 319, and a block of
// another colour over x 100..139, y 50..69.
std::vector<uint16_t> picture(const Colour& block) {
    std::vector<uint16_t> p(size_t(W) * H, GREY.rgb565);
    for (int y = 0; y < H; ++y) p[size_t(y) * W] = RED.rgb565;
    for (int x = 0; x < W; ++x) p[size_t(H - 1) * W + x] = TEAL.rgb565;
    for (int y = 50; y < 70; ++y)
        for (int x = 100; x < 140; ++x) p[size_t(y) * W + x] = block.rgb565;
    return p;
}
uint32_t expectedAt(const Colour& block, int x, int y) {
    if (y == H - 1) return TEAL.xrgb;
    if (x == 0) return RED.xrgb;
    return x >= 100 && x < 140 && y >= 50 && y < 70 ? block.xrgb : GREY.xrgb;
}

class SdlWindowScale : public testing::Test {
protected:
    SdlWindowSystem window{2, nullptr};
    SDL_Window* sdl = nullptr;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(window.createWindow(TITLE, W, H));
        // The window the test's window system made: the one SDL knows by its title.
        for (Uint32 id = 1; id < 4096 && !sdl; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::strcmp(SDL_GetWindowTitle(w), TITLE) == 0) sdl = w;
        ASSERT_NE(sdl, nullptr);
    }
    void TearDown() override {
        window.destroyWindow();
        unsetenv("SDL_VIDEODRIVER");
    }

    // Every message the window hands out now; the pointer's as "move X,Y".
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const Message& m : messagesNow(window))
            if (m.type == MessageType::MouseMove)
                out.push_back("move " + std::to_string(m.x) + "," + std::to_string(m.y));
        return out;
    }
    void present(const std::vector<uint16_t>& p) { window.present(p.data(), size_t(W) * 2); }
    void key(SDL_Keycode sym, uint16_t mod, bool repeat = false) {
        for (const Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            SDL_Event e{};
            e.type = type;
            e.key.windowID = SDL_GetWindowID(sdl);
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.repeat = repeat && type == SDL_KEYDOWN;
            e.key.keysym.sym = sym;
            e.key.keysym.mod = mod;
            SDL_PushEvent(&e);
        }
        messages();
    }
    void resize(int w, int h) {
        SDL_SetWindowSize(sdl, w, h);
        messages();  // the size's events: the window paints the last frame again
    }
    std::string size() {
        int w = 0, h = 0;
        SDL_GetWindowSize(sdl, &w, &h);
        return std::to_string(w) + "x" + std::to_string(h);
    }
    // The window's pixel at (x, y), as the window system would show it.
    uint32_t shown(int x, int y) {
        SDL_Surface* s = SDL_GetWindowSurface(sdl);
        if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0xDEAD;
        uint32_t v;
        std::memcpy(&v, static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch) + size_t(x) * 4, 4);
        return v & 0xFFFFFF;
    }
    // The picture at scale from (left, top): the block's corners and the
    // picture's edges, each pixel of a scaled block; black outside it.
    void expectPicture(const Colour& block, int scale, int left, int top, const char* what) {
        SCOPED_TRACE(what);
        SDL_Surface* s = SDL_GetWindowSurface(sdl);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->format->BytesPerPixel, 4);
        const int xs[] = {0, 1, 99, 100, 139, 140, 239}, ys[] = {0, 49, 50, 69, 70, 318, 319};
        for (int py : ys)
            for (int px : xs)
                for (int k = 0; k < scale * scale; ++k) {
                    const int x = left + px * scale + k % scale, y = top + py * scale + k / scale;
                    ASSERT_EQ(shown(x, y), expectedAt(block, px, py))
                        << "picture " << px << "," << py << " at window " << x << "," << y;
                }
        for (const auto& [x, y] : {std::pair{left - 1, top},
                                   {left, top - 1},
                                   {left + W * scale, top + 10},
                                   {left + 10, top + H * scale},
                                   {0, 0},
                                   {s->w - 1, s->h - 1}}) {
            if (x >= left && x < left + W * scale && y >= top && y < top + H * scale) continue;
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
            EXPECT_EQ(shown(x, y), 0u) << "the bar at " << x << "," << y;
        }
    }
    // The picture point the window gives for a pointer at window point (x, y).
    std::string pointerAt(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(sdl);
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
        const std::vector<std::string> got = messages();
        return got.empty() ? "no move" : got.back();
    }
};

// Each frame shows as it was presented, the rows that changed back included.
TEST_F(SdlWindowScale, EachFrameShowsAsPresentedAtTheWholeScale) {
    EXPECT_EQ(size(), "480x640");
    for (const Colour* block : {&WHITE, &GREEN, &WHITE, &DARK_RED, &DARK_RED, &GREEN}) {
        present(picture(*block));
        expectPicture(*block, 2, 0, 0, "a frame at scale 2");
    }
}

TEST_F(SdlWindowScale, AResizedWindowKeepsAWholeScaleOnBlackBarsAndThePointerFollows) {
    present(picture(GREEN));
    resize(700, 700);  // scale 2 (480 x 640) in the middle: bars of 110 and 30
    expectPicture(GREEN, 2, 110, 30, "a 700 x 700 window");
    present(picture(WHITE));
    expectPicture(WHITE, 2, 110, 30, "a frame in the 700 x 700 window");
    EXPECT_EQ(pointerAt(110, 30), "move 0,0");
    EXPECT_EQ(pointerAt(110 + 2 * 17 + 1, 30 + 2 * 18 + 1), "move 17,18");
    EXPECT_EQ(pointerAt(5, 5), "move 0,0") << "on the bars: the nearest edge";
    EXPECT_EQ(pointerAt(699, 699), "move 239,319");
    resize(960, 1280);  // room for scale 4
    expectPicture(WHITE, 4, 0, 0, "a 960 x 1280 window");
    EXPECT_EQ(pointerAt(4 * 100 + 3, 4 * 50), "move 100,50");
    resize(719, 960);  // a pixel short of scale 3
    expectPicture(WHITE, 2, 119, 160, "a 719 x 960 window");
}

// F11 and Alt+Enter (either Alt) switch; a held F11's repeats do not. Back
// from the whole screen the window has the size it had before.
TEST_F(SdlWindowScale, F11AndAltEnterSwitchTheWholeScreenAndBackToTheWindowsSize) {
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
    ASSERT_TRUE(screen.w == 1024 && screen.h == 768)
        << "the dummy display is " << screen.w << " x " << screen.h << ", not the 1024 x 768 the test works from";
    present(picture(GREEN));
    resize(700, 700);
    const struct {
        SDL_Keycode sym;
        uint16_t mod;
        bool repeat;
        bool fullscreen;  // afterwards
        const char* name;
    } steps[] = {
        {SDLK_F11, KMOD_NONE, false, true, "F11"},
        {SDLK_F11, KMOD_NONE, true, true, "F11 held: its repeat"},
        {SDLK_F11, KMOD_NONE, false, false, "F11 again"},
        {SDLK_RETURN, KMOD_LALT, false, true, "the left Alt and Enter"},
        {SDLK_RETURN, KMOD_RALT, false, false, "the right Alt and Enter"},
        {SDLK_RETURN, KMOD_NONE, false, false, "Enter alone"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        key(s.sym, s.mod, s.repeat);
        EXPECT_EQ(window.fullscreen(), s.fullscreen);
        if (s.fullscreen) {
            EXPECT_EQ(size(), "1024x768");
            expectPicture(GREEN, 2, 272, 64, "the whole screen");
        } else {
            EXPECT_EQ(size(), "700x700");
            expectPicture(GREEN, 2, 110, 30, "the window");
        }
    }
}

}  // namespace
}  // namespace br::platform
