// Start-up configuration and loading: see startup.h.
#include "app/startup.h"

#include "app/clock_random.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/screen_manager.h"
#include "app/settings.h"
#include "base/file_layer.h"
#include "base/strings.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_cuts.h"
#include "gfx/sprite_package.h"
#include "gfx/sprites.h"
#include "sound/sound_bank.h"
#include "sound/sound_playback.h"
#include "ui/hints.h"

namespace br {

uint8_t uiFlags = 0;
bool firstPlays = false;
void (*registerScreens)() = nullptr;

namespace {

char dataPrefix[PATH_CAPACITY] = "data/";  // in front of each data file's name
char saveFolderText[PATH_CAPACITY] = "data/";
SoundBank soundBank;

struct Cut {
    uint32_t id;
    uint16_t x, y, w, h;
    uint8_t flags;
};

// The pieces of the graphics page, in the order start-up cuts them.
void cutGraphicsPage() {
    defineSprite(52, SPRITE_PAGE, 26, 0, 216, 12, CUT_BRIGHTNESS_MASK);  // title footer line
    for (uint16_t i = 0; i < 12; ++i) defineSprite(243 + i, SPRITE_PAGE, uint16_t(8 * i), 52, 7, 11, 0);  // version glyphs
    defineSprite(51, SPRITE_PAGE, 191, 46, 80, 80, 0);  // backdrop tile
    if (uiFlags & 1) {
        for (uint16_t i = 0; i < 3; ++i) defineSprite(5 + i, SPRITE_PAGE, uint16_t(180 + 13 * i), 28, 13, 18, 0);
        setUiSprite(UI_SPRITE_KEY_CAPS, 5);
    }
    defineSprite(SPRITE_HAND, SPRITE_PAGE, 77, 80, 41, 37, 0);
    for (uint16_t a = 0; a < 9; ++a)
        defineSprite(234 + a, SPRITE_PAGE, uint16_t(26 + 16 * a), 12, 16, 16, CUT_BRIGHTNESS_MASK);  // panel
    for (uint16_t c = 0; c < 10; ++c)
        for (uint16_t r = 0; r < 2; ++r)
            defineSprite(194 + 2 * c + r, SPRITE_PAGE, uint16_t(24 * c), uint16_t(126 + 24 * r), 24, 24, 0);  // tiles
    for (uint16_t r = 0; r < 3; ++r)
        for (uint16_t c = 0; c < 3; ++c)
            defineSprite(23 + 3 * r + c, SPRITE_PAGE, uint16_t(16 * c), uint16_t(66 + 16 * r), 16, 16,
                         CUT_BRIGHTNESS_MASK);  // border
    for (uint16_t k = 0; k < 4; ++k)
        defineSprite(190 + k, SPRITE_PAGE, uint16_t(77 + 15 * k), 66, 14, 14, CUT_BRIGHTNESS_MASK);  // links
    for (uint16_t j = 0; j < 3; ++j) {  // button pieces, then text-field pieces
        defineSprite(8 + j, SPRITE_PAGE, uint16_t(15 * j), 28, 15, 24, 0);
        defineSprite(8 + j, SPRITE_PAGE, uint16_t(90 + 15 * j), 28, 15, 24, CUT_BRIGHTNESS_MASK);
    }
    for (uint16_t j = 0; j < 3; ++j) {
        defineSprite(11 + j, SPRITE_PAGE, uint16_t(45 + 15 * j), 28, 15, 24, 0);
        defineSprite(11 + j, SPRITE_PAGE, uint16_t(135 + 15 * j), 28, 15, 24, CUT_BRIGHTNESS_MASK);
    }
    setUiSprite(UI_SPRITE_BUTTON, 8);
    setUiSprite(UI_SPRITE_TEXT_FIELD, 11);
}

void cutDesktopPieces() {
    const Cut tray[] = {
        {47, 105, 283, 33, 33, 0},
        {48, 138, 287, 90, 26, CUT_BRIGHTNESS_MASK},
        {45, 225, 287, 3, 26, 0},
        {46, 12, 257, 15, 26, CUT_BRIGHTNESS_MASK},
    };
    for (const Cut& c : tray) defineSprite(c.id, SPRITE_DESKTOP, c.x, c.y, c.w, c.h, c.flags);
}

// Loads one package; names the file and where it was looked for on failure.
bool loadPage(uint32_t slot, const char* name) {
    char path[PATH_CAPACITY];
    formatText(path, sizeof path, "%s%s", dataPrefix, name);
    if (loadPackage(slot, path, LOAD_16_BIT)) return true;
    char where[PATH_CAPACITY];
    strCopy(where, sizeof where, path);
    resolvePath(where, 0);
    reportStartupFailure("cannot load the picture package %s (looked for %s)", name, where);
    return false;
}

}  // namespace

void setDataFolder(const char* folder) {
    setReadFolder(folder ? folder : "");
    strCopy(dataPrefix, sizeof dataPrefix, folder && folder[0] ? "" : "data/");
}

void setSaveFolder(const char* folder) { strCopy(saveFolderText, sizeof saveFolderText, folder); }
const char* saveFolder() { return saveFolderText; }

void configureGame() {
    setScreenMode(240, 320, 16, 1);
    appContext.screenWidth = 240;
    appContext.screenHeight = 320;
    appContext.screenDepth = 16;
    appContext.layoutScale = 1;
    setStylusArea(240, 320);
    uiFlags = 1;
    setFrameRate(30);
    setSpriteCount(1100);
    setFontCount(3);
    configureSound(2, 16, 22050);
    setWriteFolder(saveFolderText, false);
    setExitHook(gameExitHook);
}

bool loadStartupData() {
    seedRandom(int32_t(millisecondsSinceStart()));
    loadSettings();
    resetHintCounts();
    registerGameHints();
    loadHintCounts();
    // The high-score file's game identifier is fixed in the high-score module.
    if (registerScreens) registerScreens();
    selectTarget(SPRITE_BACK_BUFFER);
    setColourKey(128, 0, 168);

    if (!loadPage(SPRITE_PAGE, "graphics-pda.vtp")) return false;
    cutGraphicsPage();

    if (!loadPage(SPRITE_PAGE, "logo-pda.vtp")) return false;
    const uint16_t w = spriteWidth(SPRITE_PAGE), h = spriteHeight(SPRITE_PAGE);
    defineSprite(SPRITE_LOGO, SPRITE_PAGE, 0, 0, w, uint16_t(h / 2), 0);
    defineSprite(SPRITE_LOGO, SPRITE_PAGE, 0, uint16_t(h / 2), w, uint16_t(h / 2), CUT_BRIGHTNESS_MASK);

    if (!loadPage(SPRITE_PAGE, "font-pda.vtp")) return false;
    defineFont(SPRITE_PAGE, 0, 0, 14, 16, 18, 33, 126, 0);
    freeSprite(SPRITE_PAGE);

    if (!loadPage(SPRITE_DESKTOP, "desktop-pda.vtp")) return false;
    cutBallSprites(BALL_STYLE_PLAIN);
    cutDesktopPieces();
    setUiSprite(UI_SPRITE_FADE, SPRITE_FADE);

    char bankPath[PATH_CAPACITY];
    formatText(bankPath, sizeof bankPath, "%s%s", dataPrefix, "sounds.vra");
    openSoundBank(&soundBank, bankPath);
    for (int slot = 0; slot < EFFECT_SOUND_COUNT; ++slot)
        loadSoundFromBank(&soundBank, slot, EFFECT_SOUND_NAMES[slot]);  // a missing sound stays silent
    closeSoundBank(&soundBank);
    const int32_t keyboardSounds[UI_SOUND_COUNT] = {1, 2, 6, 3, 4};
    for (int i = 0; i < UI_SOUND_COUNT; ++i) setUiSound(i, keyboardSounds[i]);

    setHighScoreCapacity(15);
    clearHighScores();
    if (!readHighScores(HIGH_SCORES_FILE)) {
        fillDefaultHighScores(300, 800);
        writeHighScores(HIGH_SCORES_FILE);
    }

    ++launchCount;
    cutBallSprites(optionValue[OPTION_BALLS]);
    saveSettings();
    firstPlays = launchCount < 5;
    switchScreen(SCREEN_TITLE, 0, false);
    return true;
}

void cutBallSprites(int style) {
    for (uint16_t b = 0; b < 10; ++b) {
        uint16_t x = b < 9 ? uint16_t(12 + 28 * (b % 3)) : 96;
        uint16_t y = b < 9 ? uint16_t(67 + 28 * (b / 3)) : 123;
        if (style == BALL_STYLE_SHAPES) y = uint16_t(y + 85);
        const uint32_t ball = SPRITE_FIRST_BALL + b, strip = 70 + 4u * b;
        defineSprite(ball, SPRITE_DESKTOP, x, y, 28, 28, 0);
        defineSprite(ball, SPRITE_DESKTOP, 96, 67, 28, 28, CUT_BRIGHTNESS_MASK);
        defineSprite(strip, SPRITE_DESKTOP, uint16_t(x + 2), uint16_t(y + 6), 8, 13, 0);
        defineSprite(strip, SPRITE_DESKTOP, 96, 101, 8, 13, CUT_BRIGHTNESS_MASK);
        defineSprite(strip + 1, SPRITE_DESKTOP, uint16_t(x + 6), uint16_t(y + 2), 13, 8, 0);
        defineSprite(strip + 1, SPRITE_DESKTOP, 102, 95, 13, 8, CUT_BRIGHTNESS_MASK);
        defineSprite(strip + 2, SPRITE_DESKTOP, uint16_t(x + 17), uint16_t(y + 6), 8, 13, 0);
        defineSprite(strip + 2, SPRITE_DESKTOP, 113, 101, 8, 13, CUT_BRIGHTNESS_MASK);
        defineSprite(strip + 3, SPRITE_DESKTOP, uint16_t(x + 6), uint16_t(y + 17), 13, 8, 0);
        defineSprite(strip + 3, SPRITE_DESKTOP, 102, 112, 13, 8, CUT_BRIGHTNESS_MASK);
    }
}

void gameExitHook() {
    saveHintCounts();
    saveSettings();
}

}  // namespace br
