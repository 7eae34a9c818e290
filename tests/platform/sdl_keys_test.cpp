#include <SDL.h>
#include <gtest/gtest.h>

#include "frame/input.h"
#include "platform/sdl/sdl_window.h"

namespace br::platform {
namespace {

TEST(SdlKeys, DesktopKeysReachTheGamesKeyTable) {
    struct Case {
        SDL_Keycode key;
        int keyIndex;  // -1: the game has no key for it
    } cases[] = {
        {SDLK_a, KEY_LETTER_A},
        {SDLK_z, KEY_LETTER_A + 25},
        {SDLK_0, KEY_DIGIT_0},
        {SDLK_RETURN, KEY_ENTER},
        {SDLK_KP_ENTER, KEY_ENTER},
        {SDLK_ESCAPE, KEY_ESCAPE},
        {SDLK_LEFT, KEY_LEFT},
        {SDLK_DOWN, KEY_DOWN},
        {SDLK_LSHIFT, KEY_SHIFT},
        {SDLK_RCTRL, KEY_CTRL},
        {SDLK_F1, KEY_F1},
        {SDLK_F24, KEY_F1 + 23},
        {SDLK_BACKSPACE, KEY_APP_BUTTON_2},
        {SDLK_KP_0, 66},
        {SDLK_BACKSLASH, 125},
        {SDLK_SPACE, KEY_SELECT},  // chooses in keyboard play
        {SDLK_CAPSLOCK, 12},
    };
    for (const Case& c : cases) {
        const uint32_t code = keyCodeOfSdlKey(c.key);
        EXPECT_EQ(code ? keyIndexOfCode(int32_t(code)) : -1, c.keyIndex) << SDL_GetKeyName(c.key);
    }
}

}  // namespace
}  // namespace br::platform
