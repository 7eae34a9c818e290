// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/sdl_window.h"
#include "stage/input.h"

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
        // A code of 0 stands for no key and is compared as -1 without a lookup.
        EXPECT_EQ(code ? keyIndexOfCode(int32_t(code)) : -1, c.keyIndex) << SDL_GetKeyName(c.key);
    }
}

// The row's digits take 27 to 36 and the keypad's 66 to 75, so a keypad digit never shares an
// index with its twin.
TEST(SdlKeys, EachDigitOfTheRowAndOfTheKeypadIsAKeyOfItsOwn) {
    struct Case {
        SDL_Keycode key;
        int keyIndex;
    } cases[] = {
        {SDLK_0, 27},    {SDLK_1, 28},    {SDLK_2, 29},    {SDLK_3, 30},    {SDLK_4, 31},
        {SDLK_5, 32},    {SDLK_6, 33},    {SDLK_7, 34},    {SDLK_8, 35},    {SDLK_9, 36},
        {SDLK_KP_0, 66}, {SDLK_KP_1, 67}, {SDLK_KP_2, 68}, {SDLK_KP_3, 69}, {SDLK_KP_4, 70},
        {SDLK_KP_5, 71}, {SDLK_KP_6, 72}, {SDLK_KP_7, 73}, {SDLK_KP_8, 74}, {SDLK_KP_9, 75},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyIndexOfCode(int32_t(keyCodeOfSdlKey(c.key))), c.keyIndex) << SDL_GetKeyName(c.key);
}

// Text the system typed (SDL_TEXTINPUT, UTF-8) through the real window on
// SDL's dummy display: printable Latin-1 as its bytes, the rest refused.
TEST(SdlKeys, TypedTextBecomesLatinOneCharactersOrARefusal) {
    // Has to be set before createWindow, as SDL reads it when its video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindowSystem window{1, nullptr};
    ASSERT_TRUE(window.createWindow("typing test", 240, 320));
    // What the window hands out for one piece of typed text: the characters, "{refused}" for a refusal.
    const auto typed = [&window](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event was zeroed and the last byte is left alone, so the text stays terminated.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        std::string out;
        // Polls until the queue is empty, so nothing is left over for the next piece of text.
        for (Message m; window.pollMessage(m);) {
            if (m.type == MessageType::Char) out += char(m.param);
            if (m.type == MessageType::CharRefused) out += "{refused}";
        }
        return out;
    };
    EXPECT_EQ(typed("Zo\xC3\xAB"), "Zo\xEB");
    EXPECT_EQ(typed("Jos\xC3\xA9 \xC3\x9F"), "Jos\xE9 \xDF");
    EXPECT_EQ(typed("\xC5\x82"), "{refused}");  // ł
    // The literal is split because "\xAC5" would be read as one hex escape.
    EXPECT_EQ(typed("\xE2\x82\xAC"
                    "5"),
              "{refused}5");
    EXPECT_EQ(typed("\xF0\x9F\x98\x80"), "{refused}");
    // 0xE9 opens a three-byte sequence, and nothing follows it here.
    EXPECT_EQ(typed("\xE9"), "{refused}");  // not UTF-8
    EXPECT_EQ(typed("~"), "~");
    window.destroyWindow();
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace br::platform
