// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's settings and their keys: see settings.h.
#include "stage/settings.h"

#include "base/catalog.h"
#include "base/file_layer.h"
#include "base/run_reset.h"
#include "base/settings_store.h"
#include "base/strings.h"
#include "sound/sound_playback.h"

namespace br {

const char OPTION_NAMES[OPTION_COUNT][OPTION_VALUE_SLOTS][OPTION_NAME_SIZE] = {
    {N_("Window Mode"), N_("Fullscreen"), "", "", ""},
    {N_("Loud"), N_("Normal"), N_("Lower"), N_("Quiet"), N_("Off")},
    {N_("Full"), N_("Reduced"), "", "", ""},
    {N_("Plain"), N_("Shapes"), "", "", ""},
    {N_("Show All"), N_("Auto Hints"), N_("Reset Hints"), N_("Off"), ""},
};

const char* const OPTION_KEYS[OPTION_COUNT] = {"ScreenMode", "SoundVolume", "EffectsLevel", "BallsType", "ShowHints"};

namespace {
constexpr int32_t OPTION_START_VALUES[OPTION_COUNT] = {0, SOUND_NORMAL, 0, BALLS_SHAPES, HINTS_SHOW_ALL};
constexpr char PLAYS_KEY[] = "Plays";
constexpr char NAME_KEY[] = "LastNameEntry";
// Written once a language has been chosen, so that files of players who never chose one stay as they were.
constexpr char LANGUAGE_KEY[] = "Language";
constexpr char BOARD_KEY[] = "Board";
// Volume percent of each Sound option value; the values after Quiet play nothing.
constexpr int32_t OPTION_VOLUMES[] = {100, 80, 60, 40};
}  // namespace

int32_t optionValue[OPTION_COUNT] = {0, SOUND_NORMAL, 0, BALLS_SHAPES, HINTS_SHOW_ALL};
char playerName[PLAYER_NAME_SIZE] = "";
int32_t launchCount = 1;
char languageChoice[LANGUAGE_CODE_SIZE] = "";

const char* storedPlayerName() {
    const char* name = getSetting(NAME_KEY);
    return name ? name : "";
}

const char* storedBoard() {
    const char* key = getSetting(BOARD_KEY);
    return key ? key : "";
}

void storeBoard(const char* key) { setSetting(BOARD_KEY, key); }

void resetSettingsValues() {
    for (int i = 0; i < OPTION_COUNT; ++i) optionValue[i] = OPTION_START_VALUES[i];
    playerName[0] = 0;
    launchCount = 1;
    languageChoice[0] = 0;
}

void loadSettings() {
    clearSettings();
    // The seed order fixes the order of these keys in every file written later.
    // "WindowMode" names no value: without a stored ScreenMode, Display keeps 0.
    setSetting("ScreenMode", "WindowMode");
    setSetting("SoundVolume", "Normal");
    setSetting("EffectsLevel", "Full");
    setSetting("BallsType", "Shapes");
    setSetting(PLAYS_KEY, "1");
    loadSettingsFile(SETTINGS_FILE, OPEN_IN_WRITE_FOLDER);

    for (int i = 0; i < OPTION_COUNT; ++i) {
        const char* value = getSetting(OPTION_KEYS[i]);
        if (!value) continue;
        for (int slot = 0; slot < OPTION_VALUE_SLOTS; ++slot)
            if (strEqual(value, OPTION_NAMES[i][slot], false)) optionValue[i] = slot;
    }
    // A longer stored name (edited by hand, or kept by an older version) is cut to the 20 the name entry allows.
    if (const char* name = getSetting(NAME_KEY)) strCopy(playerName, sizeof playerName, name);
    launchCount = getSettingInt(PLAYS_KEY);
    if (launchCount < 1) launchCount = 1;
    // A code the game has no catalog for (edited by hand, or from a later version) means Automatic.
    const char* language = getSetting(LANGUAGE_KEY);
    strCopy(languageChoice, sizeof languageChoice, languageOfCode(language) >= 0 ? language : "");
}

void applyLanguageChoice() {
    const int chosen = languageOfCode(languageChoice);
    useLanguage(chosen >= 0 ? chosen : automaticLanguage());
}

bool saveSettings() {
    for (int i = 0; i < OPTION_COUNT; ++i) {
        const int32_t v = optionValue[i];
        setSetting(OPTION_KEYS[i], v >= 0 && v < OPTION_VALUE_SLOTS ? OPTION_NAMES[i][v] : "");
    }
    setSettingInt(PLAYS_KEY, launchCount);
    if (playerName[0]) setSetting(NAME_KEY, playerName);
    if (languageChoice[0] || getSetting(LANGUAGE_KEY)) setSetting(LANGUAGE_KEY, languageChoice);
    return saveSettingsFile(SETTINGS_FILE, OPEN_WRITE | OPEN_IN_WRITE_FOLDER);
}

void playEffect(int slot, uint32_t flags) {
    const int32_t option = optionValue[OPTION_SOUND];
    if (option < 0 || option >= int32_t(sizeof OPTION_VOLUMES / sizeof OPTION_VOLUMES[0])) return;
    playSound(slot, flags, OPTION_VOLUMES[option]);
}

namespace {
const ResetHook moduleReset(resetSettingsValues);
}  // namespace

}  // namespace br
