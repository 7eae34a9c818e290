// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Title screen: see title_screen.h.
#include "screens/title_screen.h"

#include "base/catalog.h"
#include "content/sprite_slots.h"
#include "game/example_player.h"
#include "game/game_state.h"
#include "gfx/draw_flags.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/sprite_draw.h"
#include "gfx/sprites.h"
#include "platform/backend.h"
#include "platform/window.h"
#include "screens/game_flow.h"
#include "screens/game_screens.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "ui/menu_furniture.h"
#include "ui/widgets.h"

namespace br {

const TitleMenuRow TITLE_MENU[TITLE_MENU_ROWS] = {
    {N_("Play Game"), TITLE_PLAY_GAME, 1}, {N_("High Scores"), TITLE_HIGH_SCORES, 1},
    {N_("Options"), TITLE_OPTIONS, 1},     {N_("Instructions"), TITLE_INSTRUCTIONS, 1},
    {N_("Exit"), TITLE_EXIT, 1},
};

namespace {

constexpr SpriteId TITLE_STRIP = 52;  // the 216 x 12 strip along the foot of the title
constexpr int32_t TITLE_STRIP_RISE = 18;
constexpr int16_t TITLE_STRIP_ALPHA = 75;
// The strip's words: in English the artwork, in another language the font
// blended as strongly as the strip, its capitals on the strip's top row (a
// glyph's cell holds this many rows of accents above them).
constexpr const char* TAGLINE = N_("Line up five, clear the board!");
constexpr int32_t FONT_ACCENT_ROWS = 3;
constexpr int32_t VERSION_RIGHT_MARGIN = 32;
constexpr int32_t VERSION_TOP = 8;

// The menu's buttons share this many pixels, and the column sits this far
// above the middle of the screen.
constexpr int32_t MENU_SPAN = 170;
constexpr int32_t MENU_RISE = 45;
constexpr int16_t MENU_PIECES = 8;
constexpr int16_t WATCH_PIECES = 14;
constexpr int16_t SKIP_PIECES = 12;
constexpr int32_t WATCH_RISE = 20;
constexpr int32_t SKIP_DROP = 15;

// Exit leaves the way a closed window does, so the exit hook still saves.
void closeWindow() { platform::windowSystem().postMessage({platform::MessageType::Close, 0, 0, 0}); }

void addExampleOffer(int16_t w, int16_t h, int16_t s) {
    addButton(TITLE_SLOT_WATCH_EXAMPLE, int16_t(w / 2), int16_t(h / 2 - WATCH_RISE * s), WATCH_PIECES,
              tr("Watch Example"), WIDGET_SHOWN);
    addButton(TITLE_SLOT_SKIP_EXAMPLE, int16_t(w / 2), int16_t(h / 2 + SKIP_DROP * s), SKIP_PIECES, tr("Skip Example"),
              WIDGET_SHOWN);
}

void addMenu(int16_t w, int16_t h) {
    int32_t enabled = 0;
    for (const TitleMenuRow& row : TITLE_MENU) enabled += row.enabled ? 1 : 0;
    if (enabled == 0) return;
    const int32_t step = MENU_SPAN / enabled;
    int32_t y = h / 2 - step / 2 - MENU_RISE;
    for (int slot = 0; slot < TITLE_MENU_ROWS; ++slot) {
        const TitleMenuRow& row = TITLE_MENU[slot];
        if (!row.enabled) continue;
        addButton(slot, int16_t(w / 2), int16_t(y), MENU_PIECES, tr(row.label), WIDGET_SHOWN);
        if (row.action == TITLE_PLAY_GAME) setFocus(slot);
        y += step;
    }
}

void drawTagline(int32_t w, int32_t h) {
    const int32_t left = w / 2 - spriteWidth(TITLE_STRIP) / 2, top = h - TITLE_STRIP_RISE;
    const char* words = tr(TAGLINE);
    if (words == TAGLINE) {
        drawSprite(TITLE_STRIP, left, top, DRAW_MASK | DRAW_SOLID, colourWhite(), TITLE_STRIP_ALPHA);
        return;
    }
    const int32_t y = top - FONT_ACCENT_ROWS;
    setTextFrame(left, y, left + spriteWidth(TITLE_STRIP), y + lineHeight());
    // A blend's alpha is what stays of the picture under it.
    drawText(w / 2, y, words, TEXT_CENTRE | TEXT_BLEND, colourWhite(), 100 - TITLE_STRIP_ALPHA);
    clearTextFrame();
}

void openScreen(int screen, int sound) {
    fadeToScreen(screen);
    playEffect(sound, 0);
}

}  // namespace

bool enterTitle(uint8_t) {
    const int16_t w = screenManager.layoutWidth, h = screenManager.layoutHeight;
    if (game.firstPlays)
        addExampleOffer(w, h, screenManager.layoutScale);
    else
        addMenu(w, h);
    return true;
}

void runTitle() {
    const int32_t w = screenManager.layoutWidth, h = screenManager.layoutHeight;
    drawBackdrop();
    drawLogo();
    drawTagline(w, h);
    drawVersion(w - VERSION_RIGHT_MARGIN - spriteHeight(SPRITE_VERSION_V), VERSION_TOP);

    switch (takeWidgetSelection()) {
        case TITLE_SLOT_PLAY_GAME: openScreen(SCREEN_CHOOSE_LEVEL, GAME_SOUND_WOBBLE_3); break;
        case TITLE_SLOT_HIGH_SCORES: openScreen(SCREEN_HI_SCORES, GAME_SOUND_WOBBLE_1); break;
        case TITLE_SLOT_OPTIONS: openScreen(SCREEN_OPTIONS, GAME_SOUND_WOBBLE_1); break;
        case TITLE_SLOT_INSTRUCTIONS: openScreen(SCREEN_INSTRUCTIONS, GAME_SOUND_WOBBLE_3); break;
        case TITLE_SLOT_EXIT:
            beginTransition();
            closeWindow();
            playEffect(GAME_SOUND_WOBBLE_4, 0);
            break;
        case TITLE_SLOT_WATCH_EXAMPLE: watchExampleGame(EXAMPLE_RETURN_TITLE); break;
        case TITLE_SLOT_SKIP_EXAMPLE:
            beginTransition();
            playEffect(GAME_SOUND_WOBBLE_1, 0);
            game.firstPlays = false;
            switchScreen(SCREEN_TITLE);
            break;
        default: break;
    }
}

}  // namespace br
