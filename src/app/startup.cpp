// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up configuration and loading: see startup.h.
#include "app/startup.h"

#include <filesystem>
#include <string>

#include "app/main_loop.h"
#include "base/catalog.h"
#include "base/clock.h"
#include "base/file_layer.h"
#include "base/host_services.h"
#include "base/random.h"
#include "base/run_reset.h"
#include "base/screen_size.h"
#include "base/strings.h"
#include "content/page_cuts.h"
#include "content/page_layout.h"
#include "content/sprite_slots.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/rule_sets.h"
#include "game/saved_game.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "gfx/pixel_format.h"
#include "gfx/sprite_cuts.h"
#include "gfx/sprite_package.h"
#include "gfx/sprites.h"
#include "platform/backend.h"
#include "platform/window.h"
#include "screens/board_choice.h"
#include "screens/game_over_screen.h"
#include "screens/game_screens.h"
#include "screens/screens.h"
#include "sound/sound_bank.h"
#include "sound/sound_playback.h"
#include "stage/hints.h"
#include "stage/input.h"
#include "stage/screen_manager.h"
#include "stage/settings.h"
#include "ui/widgets.h"

namespace br {

void (*registerScreens)() = registerGameScreens;

namespace {

char dataPrefix[PATH_CAPACITY] = "data/";  // in front of each data file's name
char saveFolderText[PATH_CAPACITY] = "data/";
char preferredLanguages[256] = "";
SoundBank soundBank;

// The rules' sounds at the Sound option's volume, and their cross-fade (the
// level-up) as the screen manager's.
void playGameSound(int32_t slot, int32_t flags) { playEffect(slot, uint32_t(flags)); }
void crossFadeGame() { beginTransition(); }

// The catalogs of every language the game has, read now so that the Options
// screen switches at once; a missing one leaves its language in English.
void loadLanguages() {
    for (int language = LANGUAGE_ENGLISH + 1; language < LANGUAGE_COUNT; ++language) {
        char path[PATH_CAPACITY];
        formatText(path, sizeof path, "%slocale/%s.mo", dataPrefix, LANGUAGES[language].code);
        loadCatalogFile(language, path);
    }
    setAutomaticLanguage(languageOfList(preferredLanguages));
    applyLanguageChoice();
}

// Loads one package; names the file and where it was looked for on failure.
bool loadPage(uint32_t slot, const char* name) {
    char path[PATH_CAPACITY];
    formatText(path, sizeof path, "%s%s", dataPrefix, name);
    if (loadPackage(slot, path, SCREEN_DEPTH)) return true;
    char where[PATH_CAPACITY];
    strCopy(where, sizeof where, path);
    resolvePath(where, 0);
    reportStartupFailure("cannot load the picture package %s (looked for %s)", name, where);
    return false;
}

// The installed data folder when there is no data/ beside the program (the
// build tree's): the program's folder followed by the path the build computed
// from the install's bin folder to its data folder, so that a prefix moved
// elsewhere still works. Empty when data/ is there or the program's folder is
// unknown.
std::string installedDataFolder() {
    const std::string program = hostServices().programFolder();
    std::error_code error;
    if (program.empty() || std::filesystem::is_directory(program + "data", error)) return {};
    std::string folder = (std::filesystem::path(program) / BEADRANKS_INSTALLED_DATA_FROM_BIN).lexically_normal();
    if (folder.back() != '/') folder += '/';
    return folder;
}

// The board pages: one for each cell size the rule sets use, Classic's among
// them (the title and the instructions draw its balls). Small, and kept for
// the cuts when the rule set in play or the Balls option changes.
bool loadBoardPages() {
    for (const RuleSet& rules : RULE_SETS) {
        const int32_t cell = boardLayoutOf(rules).cell;
        const SpriteId slot = boardPageSlot(cell);
        if (slot == 0) {
            reportStartupFailure("no sprite slot is left for the board page of cell size %d", int(cell));
            return false;
        }
        if (isSpriteValid(slot)) continue;
        char name[PATH_CAPACITY];
        formatText(name, sizeof name, BOARD_PAGE_NAME, int(cell));
        if (!loadPage(slot, name)) return false;
    }
    return true;
}

}  // namespace

void setDataFolder(const char* folder) {
    const std::string installed = folder && folder[0] ? std::string() : installedDataFolder();
    if (!installed.empty()) folder = installed.c_str();
    setReadFolder(folder ? folder : "");
    strCopy(dataPrefix, sizeof dataPrefix, folder && folder[0] ? "" : "data/");
}

void setSaveFolder(const char* folder) { strCopy(saveFolderText, sizeof saveFolderText, folder); }
void setPreferredLanguages(const char* list) { strCopy(preferredLanguages, sizeof preferredLanguages, list); }
const char* saveFolder() { return saveFolderText; }

void configureGame() {
    setScreenMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH, ORIENTATION_PORTRAIT);
    screenManager.layoutWidth = SCREEN_WIDTH;
    screenManager.layoutHeight = SCREEN_HEIGHT;
    screenManager.layoutScale = 1;
    setStylusArea(SCREEN_WIDTH, SCREEN_HEIGHT);
    uiFlags = UI_ON_SCREEN_KEYBOARD;
    setFrameRate(30);
    setSpriteCount(1100);
    setFontCount(3);
    configureSound(SOUND_WANTED, 16, 22050);
    setWriteFolder(saveFolderText, false);
    setExitHook(gameExitHook);
    // The settings come before the window, so that it opens in the Display option's mode.
    loadSettings();
    platform::windowSystem().setFullscreen(optionValue[OPTION_DISPLAY] == DISPLAY_FULLSCREEN);
}

namespace {

// Every launch deals another game: the generator starts from the back end's
// launch noise, spread over all the generator's starting pairs. A run that
// must repeat (headless, a replay of an older recording) has none and seeds
// from the time start-up took, as the game always did.
void seedForLaunch() {
    uint32_t noise = 0;
    if (platform::systemClock().launchNoise(noise))
        seedRandomPair(int32_t(noise % RANDOM_IJ_COUNT), int32_t(noise / RANDOM_IJ_COUNT % RANDOM_KL_COUNT));
    else
        seedRandom(int32_t(millisecondsSinceStart()));
}

}  // namespace

bool loadStartupData() {
    seedForLaunch();
    loadLanguages();
    resetHintCounts();
    registerGameHints();
    loadHintCounts();
    installWidgetTable();
    // The high-score file's game identifier is fixed in the high-score module.
    if (registerScreens) registerScreens();
    selectTarget(SPRITE_BACK_BUFFER);
    setColourKey(128, 0, 168);

    if (!loadPage(SPRITE_PAGE, "graphics-pda.vtp")) return false;
    cutAll(SPRITE_PAGE, graphicsPageCuts(uiFlags & UI_ON_SCREEN_KEYBOARD));
    if (uiFlags & UI_ON_SCREEN_KEYBOARD) setUiSprite(UI_SPRITE_KEY_CAPS, SPRITE_KEYCAP);
    setUiSprite(UI_SPRITE_BUTTON, SPRITE_BUTTON);
    setUiSprite(UI_SPRITE_TEXT_FIELD, SPRITE_TEXT_FIELD);

    if (!loadPage(SPRITE_PAGE, "logo-pda.vtp")) return false;
    cutAll(SPRITE_PAGE, logoCuts(spriteWidth(SPRITE_PAGE), spriteHeight(SPRITE_PAGE)));

    if (!loadPage(SPRITE_PAGE, "font-pda.vtp")) return false;
    defineGameFont(SPRITE_PAGE);
    freeSprite(SPRITE_PAGE);

    if (!loadPage(SPRITE_DESKTOP, "desktop-pda.vtp") || !loadBoardPages()) return false;
    cutBallSprites(BALLS_PLAIN);
    cutAll(SPRITE_DESKTOP, trayCuts());
    setUiSprite(UI_SPRITE_FADE, SPRITE_FADE);

    char bankPath[PATH_CAPACITY];
    formatText(bankPath, sizeof bankPath, "%s%s", dataPrefix, "sounds.vra");
    openSoundBank(&soundBank, bankPath);
    for (int slot = 0; slot < GAME_SOUND_COUNT; ++slot)
        loadSoundFromBank(&soundBank, slot, GAME_SOUNDS[slot].name);  // a missing sound stays silent
    closeSoundBank(&soundBank);
    const int32_t keyboardSounds[UI_SOUND_COUNT] = {GAME_SOUND_WOBBLE_1, GAME_SOUND_WOBBLE_2, GAME_SOUND_FIRST_PICK,
                                                    GAME_SOUND_WOBBLE_3, GAME_SOUND_WOBBLE_4};
    for (int i = 0; i < UI_SOUND_COUNT; ++i) setUiSound(i, keyboardSounds[i]);

    // The board chosen for new games is in play, with its table and its saved game.
    game.ruleSet = uint8_t(chosenBoard());
    useHighScoresOf(game.ruleSet);

    gameHooks = GameHooks{playGameSound, crossFadeGame, deleteSavedGame};

    ++launchCount;
    cutBallSprites(optionValue[OPTION_BALLS]);
    saveSettings();
    game.firstPlays = launchCount < FIRST_PLAYS_LAUNCHES;
    switchScreen(SCREEN_TITLE);
    return true;
}

void gameExitHook() {
    // The player may have switched with F11 or Alt+Enter: the window knows the mode it is in.
    optionValue[OPTION_DISPLAY] = platform::windowSystem().fullscreen() ? DISPLAY_FULLSCREEN : DISPLAY_WINDOW;
    recordResultOnClose();
    saveRunningGame();
    saveHintCounts();
    saveSettings();
}

namespace {
const ResetHook moduleReset([] {
    strCopy(dataPrefix, sizeof dataPrefix, "data/");
    strCopy(saveFolderText, sizeof saveFolderText, "data/");
    preferredLanguages[0] = 0;
});
}  // namespace

}  // namespace br
